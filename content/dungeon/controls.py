"""What lies over a floor: the pads, the marker of an attack's reach, and the minimap's cell and dot.

The game shows the fixed pad at a third of its opacity and tints the markers, so these are bright and mostly white.
"""

import math

from kit.canvas import Canvas
from kit.palette import GOLD, INK, LACQUER, NIGHT, SPIRIT, WHITE, alpha

PAD = 88
PURE_WHITE = (255, 255, 255, 255)


def around(centre, radius, count, turn=0.0):
    """Points spread evenly over a circle, the first `turn` of a step past its right."""
    angles = (math.tau * (index + turn) / count for index in range(count))
    return [(centre + radius * math.cos(angle), centre + radius * math.sin(angle)) for angle in angles]


def plate(side, fill):
    """A translucent disc with a bright rim."""
    disc = Canvas(side, side).ellipse(1, 1, side - 2, side - 2, fill)
    return disc.ring(0, 0, side, side, INK).ring(1, 1, side - 2, side - 2, WHITE, 2)


def pad():
    middle = PAD // 2
    return plate(PAD, alpha(NIGHT[2], 120)).ring(middle - 7, middle - 7, 14, 14, WHITE, 2)


def bead_ring():
    """Prayer beads, every fourth one larger."""
    ring = Canvas(PAD, PAD)
    for index, (x, y) in enumerate(around(PAD / 2, 36, 24)):
        side, colour = (6, GOLD[5]) if index % 4 == 0 else (3, GOLD[4])
        ring.ellipse(round(x - side / 2), round(y - side / 2), side, side, colour)
    return ring


def seal_ring():
    """Two squares that make a star, inside a circle."""
    ring = Canvas(PAD, PAD).ring(21, 21, PAD - 42, PAD - 42, alpha(SPIRIT[4], 220))
    for turn in (0, 0.5):
        corners = around((PAD - 1) / 2, 22, 4, turn)
        ring.line([*corners, corners[0]], alpha(SPIRIT[4], 220))
    return ring


def arrow():
    """Points up and to the right, away from the picture's middle, which it is turned around."""
    head = [(41, 6), (30, 8), (34, 11), (30, 15), (32, 17), (36, 13), (39, 17)]
    return Canvas(48, 48).polygon(head, PURE_WHITE).outlined()


def attack_button():
    """A sword on red lacquer."""
    sword = Canvas(56, 56).polygon([(42, 13), (41, 20), (26, 35), (20, 29), (35, 14)], WHITE)
    sword.line([(17, 28), (27, 38)], GOLD[5], 3).line([(21, 34), (14, 41)], GOLD[5], 4)
    return plate(56, LACQUER[3]).paste(sword.outlined().line([(37, 18), (25, 30)], SPIRIT[3]))


def turn_button():
    """Two arrows that chase each other."""
    half = Canvas(48, 48).ring(12, 12, 24, 24, WHITE, 4).masked(Canvas(48, 48).rect(0, 0, 48, 20, WHITE))
    half.polygon([(27, 19), (40, 19), (34, 26)], WHITE)
    return plate(48, SPIRIT[2]).paste(half.copy().paste(half.rotated(180)).outlined())


def diamond(width, inset, colour):
    """The rhombus of a cell, `inset` rows inside its edge."""
    height = width // 2
    shape = Canvas(width, height)
    for row in range(inset, height // 2):
        half = 2 * (row - inset) + 1
        for y in (row, height - 1 - row):
            shape.rect(width // 2 - half, y, 2 * half, 1, colour)
    return shape


def reach_marker():
    marker = diamond(64, 1, alpha(PURE_WHITE, 230))
    inside = diamond(64, 3, alpha(PURE_WHITE, 110))
    marker.image.paste(inside.image, mask=diamond(64, 3, PURE_WHITE).image)
    return marker


def minimap_cell():
    """Dark with a bright edge, so that a room shows as a mesh on any ground."""
    return diamond(16, 0, alpha(SPIRIT[5], 190)).paste(diamond(16, 1, SPIRIT[0])).faded(0.85)


def minimap_dot():
    return Canvas(18, 18).ellipse(0, 0, 18, 18, INK).ellipse(2, 2, 14, 14, PURE_WHITE)


def build(out):
    pictures = {1: pad(), 2: bead_ring(), 3: seal_ring(), 4: attack_button(), 5: turn_button(), 10: arrow()}
    for number, picture in pictures.items():
        out.frame(f"010.500.{number}.png", picture.scaled(2))
    out.texture("010/103.pvr.ccz", reach_marker())
    out.png("010/400.png", minimap_cell())
    out.png("010/401.png", minimap_dot())
