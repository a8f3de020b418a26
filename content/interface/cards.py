"""The frames of the equipment and helper cards."""

from interface import parts
from kit import panels
from kit.canvas import Canvas
from kit.palette import GOLD, INK, JADE, LACQUER, NIGHT, PLUM, STONE, WOOD, alpha

#: In art pixels. The foot is left free for the button that a screen adds.
WIDTH, HEIGHT = 200, 224


def card(frame, banner):
    """A niche for the picture, a banner for the name, and a rail from which the charms hang."""
    canvas = parts.dyed_window(WIDTH, HEIGHT, frame)
    canvas.paste(panels.well.art(54, 54, NIGHT, 1), 13, 13).glow(40, 40, 24, banner[4], 70)
    canvas.rect(69, 15, 119, 20, INK, 2).rect(70, 16, 117, 18, banner[1], 2).rect(71, 16, 115, 1, banner[3])
    canvas.wash(10, 96, WIDTH - 20, 56, alpha(INK, 90))
    canvas.rect(6, 91, WIDTH - 12, 5, INK).column(6, 92, WIDTH - 12, 3, frame, lying=True)
    return canvas.block(6, 90, 4, 7, GOLD).block(WIDTH - 10, 90, 4, 7, GOLD)


def padlock():
    """Marks a charm that cannot leave its piece."""
    canvas = Canvas(13, 16).ring(3, 1, 7, 10, STONE[5], 2).block(1, 7, 11, 8, GOLD)
    return canvas.rect(6, 9, 1, 4, INK).rect(5, 9, 3, 2, INK).outlined()


def build(out):
    out.texture("104/200.pvr.ccz", card(WOOD, LACQUER).scaled(panels.PIXEL))
    out.texture("106/200.pvr.ccz", card(PLUM, JADE).scaled(panels.PIXEL))
    out.texture("104/220.pvr.ccz", padlock().scaled(panels.PIXEL))
