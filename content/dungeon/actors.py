"""What goes with the characters on a floor: shadow, halo, state icons and balloons. The camera doubles their size."""

import math

from kit.canvas import Canvas, sprite
from kit.palette import EMBER, GOLD, INDIGO, INK, LACQUER, PAPER, PLUM, SAKURA, WHITE, alpha

ICON = 22

BOLT = """
    ....wwy
    ...wyy.
    ..wyy..
    .wyyo..
    wyyyyyo
    ..wyyo.
    ..wyo..
    .wyo...
    .yo....
    yo.....
"""

STAR = """
    ..y..
    .ywy.
    ywwwy
    .ywy.
    ..y..
"""

EXCLAMATION = """
    rRR
    rRR
    rRR
    rRR
    .R.
    .R.
    ...
    rRR
    rRR
"""

DROP = """
    ...b...
    ...b...
    ..bBb..
    .bwBBb.
    .bwBBb.
    bBBBBBb
    bBBBBBb
    .bBBBb.
    ..bbb..
"""


def shadow():
    """Its dark part is much narrower than the picture, which is stretched beyond a character's width."""
    return Canvas(64, 24).ellipse(11, 5, 42, 18, alpha(INK, 70)).ellipse(14, 7, 36, 14, alpha(INK, 130))


def halo():
    ring = Canvas(26, 12).ring(1, 1, 24, 10, GOLD[3], 3).ring(2, 2, 22, 8, GOLD[5], 1)
    return ring.outlined(alpha(GOLD[4], 110))


def paralysis(step):
    """Two sparks that take turns to flash."""
    canvas = Canvas(ICON, ICON)
    for index, (x, y) in enumerate(((2, 3), (12, 9))):
        lit = (step + index) % 2 == 0
        shades = (WHITE, GOLD[4], EMBER[3]) if lit else (GOLD[4], GOLD[3], EMBER[2])
        canvas.paste(sprite(BOLT, {"wyo": shades}), x, y - lit)
    return canvas.outlined()


def pinning(step):
    """A nail driven into a shadow."""
    sunk = (0, 1, 3, 3)[step]
    canvas = Canvas(ICON, ICON).ellipse(1, 13, 20, 8, PLUM[3]).ellipse(3, 14, 16, 6, PLUM[1])
    canvas.rect(10, 3 + sunk, 3, 14 - sunk, INDIGO[4]).rect(10, 3 + sunk, 1, 14 - sunk, WHITE)
    return canvas.block(7, 1 + sunk, 9, 4, INDIGO[1:] + (WHITE,), 1).outlined()


def binding(step):
    """Coils of rope that draw tight around a paper charm."""
    slack = (1, 0, 0, 1)[step]
    canvas = Canvas(ICON, ICON).rect(8, 1, 6, 20, PAPER[5]).rect(10, 2, 2, 18, SAKURA[3])
    for y in (4, 9, 14):
        canvas.column(4 - slack, y, 14 + 2 * slack, 4, LACQUER, lying=True)
    return canvas.outlined()


def confusion(step, steps):
    """Three stars that circle."""
    canvas = Canvas(ICON + 4, ICON)
    for index, ramp in enumerate((GOLD, SAKURA, INDIGO)):
        turn = 2 * math.pi * (step / steps + index / 3)
        star = sprite(STAR, {"y": ramp[4], "w": WHITE}).padded(1).outlined()
        canvas.paste(star, round(9.5 + 9 * math.cos(turn)), round(10 + 4 * math.sin(turn)))
    return canvas


def balloon(mark):
    """The frames of a balloon in which the mark bobs."""
    frames = []
    for lift in (0, 1, 0, 1, 0, 0):
        canvas = Canvas(21, 23).rect(1, 1, 19, 17, WHITE, 4).polygon([(7, 17), (13, 17), (10, 21)], WHITE)
        frames.append(canvas.outlined().centre(mark, down=-2 - lift))
    return frames


def build(out):
    out.texture("010/102.pvr.ccz", shadow())
    out.texture("010/104.pvr.ccz", halo())
    out.sprite("010/110", {"idle_1": [pinning(step) for step in range(4)]})
    out.sprite("010/111", {"idle_1": (0.2, [binding(step) for step in range(4)])})
    out.sprite("010/112", {"idle_1": (0.08, [confusion(step, 12) for step in range(12)])})
    out.sprite("010/113", {"idle_1": [paralysis(step) for step in range(2)]})
    out.sprite("010/150", {"act": (0.1, balloon(sprite(EXCLAMATION, {"Rr": LACQUER[3:5]})))})
    out.sprite("010/151", {"act": (0.15, balloon(sprite(DROP, {"bB": INDIGO[3:5], "w": WHITE})))})
