"""Miniatures and stamps (folder 007)."""

import math

from kit.canvas import Canvas, lettering
from kit.palette import (CLEAR, DUSK_SKY, EMBER, GOLD, INDIGO, INK, JADE, LACQUER, MOSS, NIGHT, PAPER, PLUM, SAKURA,
                         SNOW, SPIRIT, STONE, WHITE, WOOD)
from tables import collectibles

from .sketch import Sketch

# A miniature is a round window on a place, with a stand on which the player's figure is put.
_SIZE = 62
_HORIZON = 38


def _sky(*colours):
    return Sketch(_SIZE, _SIZE).gradient(0, 0, _SIZE, _HORIZON + 4, colours)


def _village():
    it = _sky(*DUSK_SKY[2:]).ellipse(34, 20, 16, 16, EMBER[5])
    it.polygon([(0, 40), (0, 26), (14, 18), (34, 34), (50, 28), (62, 34), (62, 42)], PLUM[2])
    for x in (3, 42):
        it.box(WOOD, x, 30, 17, 11).rect(x + 5, 33, 7, 5, EMBER[5])
        it.shape(INDIGO, x - 3, 30, x + 4, 23, x + 12, 23, x + 19, 30)
    return it, MOSS


def _grove():
    it = _sky(JADE[1], JADE[3], MOSS[5], GOLD[5])
    for x, width in ((22, 2), (38, 2), (5, 5), (13, 4), (45, 4), (52, 5)):
        it.column(x, 0, width, 44, JADE)
        for y in range(x % 7, 44, 9):
            it.rect(x, y, width, 1, JADE[5])
    return it.leaf(MOSS, 15, 12, 28, 7, 4).leaf(MOSS, 46, 17, 35, 13, 4), MOSS


def _waterway():
    it = _sky(NIGHT[1], INDIGO[1], SPIRIT[1]).rect(0, 33, _SIZE, 10, SPIRIT[2]).hoop(STONE, 4, 5, 54, 70, 6)
    it.tube(SPIRIT, 13, 20, 4, 16).tube(SPIRIT, 45, 20, 4, 16)
    return it.dots(WHITE, 12, 35, 18, 36, 44, 36, 50, 35), INDIGO


def _peak():
    it = _sky(NIGHT[3], PLUM[3], PLUM[5]).shape(SNOW, 2, 42, 31, 6, 60, 42)
    it.tube(LACQUER, 11, 17, 4, 25).tube(LACQUER, 47, 17, 4, 25).box(LACQUER, 8, 21, 46, 3)
    return it.shape(LACQUER, 4, 12, 57, 12, 54, 16, 7, 16), SNOW


def _blossom():
    it = _sky(NIGHT[2], PLUM[2], SAKURA[2]).rod(WOOD, 5, 10, 44, 12, 26, 22, 12)
    for x, y in ((30, 0), (12, -2), (42, 8), (-2, 10), (18, 7)):
        it.orb((*SAKURA[1:], WHITE), x, y, 22, 15)
    return it.dots(SAKURA[5], 48, 28, 54, 33, 40, 31, 22, 30), SAKURA


def _festival():
    it = _sky(NIGHT[0], NIGHT[2], PLUM[2], LACQUER[2])
    for x, y, ramp in ((19, 12, GOLD), (42, 10, SPIRIT)):
        for angle in (turn * math.tau / 12 for turn in range(12)):
            for radius in (3, 5, 7):
                it.dot(x + radius * math.cos(angle), y + radius * math.sin(angle), ramp[4])
    it.stroke(PAPER[2], 0, 20, 15, 25, 31, 27, 46, 25, 62, 20)
    for x, y in ((3, 22), (13, 25), (42, 25), (52, 22)):
        it.orb(EMBER, x, y, 7, 9)
    return it, LACQUER


def _moon():
    it = _sky(NIGHT[0], NIGHT[2], INDIGO[2]).glow(31, 21, 28, GOLD[5], 120).ellipse(15, 5, 32, 32, GOLD[5])
    it.ellipse(21, 11, 7, 6, GOLD[4]).ellipse(35, 20, 6, 6, GOLD[4])
    return it.orb(PLUM, -2, 28, 24, 9).orb(PLUM, 40, 24, 24, 9).dots(WHITE, 8, 17, 52, 14, 55, 20), GOLD


_SCENES = {"village": _village, "grove": _grove, "waterway": _waterway, "peak": _peak, "blossom": _blossom,
           "festival": _festival, "moon": _moon}


def _miniature(scene):
    view, ground = scene()
    window = view.masked(Canvas(_SIZE, _SIZE).ellipse(2, 2, 58, 58, INK).rect(0, 44, _SIZE, 18, CLEAR))
    frame = Sketch(_SIZE, _SIZE).hoop(WOOD, 1, 1, 60, 60).cropped(0, 0, _SIZE, 44)
    stand = Sketch(_SIZE, _SIZE).disc(WOOD, 1, 38, 60, 21).disc(ground, 1, 34, 60, 19)
    return window.paste(frame).paste(stand.speckle(ground[4], 0.05, 1, on=ground[3])).outlined().scaled(2)


# A stamp's outline is its radius at an angle, in a unit circle.
_OUTLINES = [
    lambda angle: 1,
    lambda angle: 0.88 + 0.12 * abs(math.cos(2.5 * (angle + math.pi / 2))),
    lambda angle: 0.86 / (math.cos(angle) ** 6 + math.sin(angle) ** 6) ** (1 / 6),
    lambda angle: 0.93 + 0.07 * math.cos(12 * angle),
    lambda angle: 0.87 / math.cos((angle + math.pi / 6) % (math.pi / 3) - math.pi / 6),
]
_INKS = (LACQUER, INDIGO, JADE, EMBER, PLUM, SAKURA, SPIRIT)
_FIRST_RARE_STAMP = 23


def _stamp(number, words):
    outline = _OUTLINES[number % len(_OUTLINES)]
    ink = _INKS[number % len(_INKS)]
    paper = GOLD[4] if number >= _FIRST_RARE_STAMP else PAPER[5]
    canvas = Canvas(56, 56)
    angles = [step * math.tau / 120 for step in range(120)]
    for radius, colour in ((26, ink[3]), (23, paper)):
        canvas.polygon([(round(27.5 + radius * outline(angle) * math.cos(angle)),
                         round(27.5 + radius * outline(angle) * math.sin(angle))) for angle in angles], colour)
    for y in (12, 39):
        canvas.ellipse(26, y, 5, 5, ink[3]).rect(19, y + 2, 4, 1, ink[3]).rect(34, y + 2, 4, 1, ink[3])
    return canvas.centre(lettering(words, ink[1])).outlined().scaled(2)


def build(out):
    for number, scene in collectibles.MINIATURES.items():
        out.texture(f"007/{collectibles.MINIATURE}.{number}.pvr.ccz", _miniature(_SCENES[scene]))
    for number, words in collectibles.STAMPS.items():
        out.texture(f"007/{collectibles.STAMP}.{number}.pvr.ccz", _stamp(number, words))
