"""Portraits and talk boxes (folder 090). The frame of face 2 on sheet 1 is "090.102.png"."""

from figures import mobs, people
from figures.brush import Brush
from kit import panels
from kit.canvas import Canvas
from kit.palette import INDIGO

#: By sheet: the mobs that appear in talks, as (mob, scale), one to a face number.
CREATURES = {10: [(301, 2.6)], 11: [(203, 1.9), (204, 1.8)], 12: [(201, 1.9), (202, 1.9)],
             13: [(1, 2.6), (8, 2.6), (15, 2.6)]}
#: How much of a portrait's foot lies below the screen or behind the talk box.
HIDDEN_HEIGHT = 104


def keeper_portrait(keeper, mood):
    b = Brush(216, 312)
    with b.at(b.width / 2, b.height - 66):
        keeper(b, mood, people.LONG_HEM)
    return b.canvas(inked=True)


def creature_portrait(number, scale):
    figure = mobs.picture(number, scale=scale).trimmed().flipped()
    return Canvas(figure.width, figure.height + HIDDEN_HEIGHT).paste(figure)


def talk_box(width, height, plate_x, plate_y):
    """Paper under a name plate whose middle is `plate_x` from the left and `plate_y` from the top."""
    box = Canvas(width, height).paste(panels.window(width, height - plate_y - 6), 0, plate_y + 6)
    return box.paste(panels.lacquer(220, 44, INDIGO), plate_x - 110, plate_y - 22)


def build(out):
    for sheet, keeper in people.KEEPERS.items():
        for face, mood in people.MOODS.items():
            out.frame(f"090.{sheet}{face:02}.png", keeper_portrait(keeper, mood), f"090/{sheet}")
    for sheet, creatures in CREATURES.items():
        for face, (number, scale) in enumerate(creatures, 1):
            out.frame(f"090.{sheet}{face:02}.png", creature_portrait(number, scale), f"090/{sheet}")
    out.texture("090/100", talk_box(548, 178, 160, 23))
    out.texture("090/101", talk_box(860, 200, 150, 32))
    out.bundle("090/*")  # The prologue talks before anything is downloaded.
