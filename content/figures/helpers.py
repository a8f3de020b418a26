"""The helper spirits (folder 002), each hovering around the origin."""

from figures.anatomy import Pose, cheeks, eyes, smile
from figures.brush import Brush
from figures.colours import (BARK, BLUE, COAL, CREAM, FLAME, GOLD, GREEN, ICE, INK, LILAC, LIME, ORANGE, PINK, RED,
                             STRAW, WHITE, WOOD, lighter)
from figures.monsters import stray_spirit
from tables import cast

SIZE = 52
FRAMES = 6


def _face(b, p, x, y, colour=INK):
    eyes(b, p, x, y, 4, 0.8, colour)
    cheeks(b, x, y + 3.5, 6.5)
    smile(b, p, x, y + 3.5, 1.3)


def firefly(b, p):
    b.oval(LIME, 7, 9, 12 + p.sway, opacity=0.3)
    b.oval(LIME, 7, 9, 8, shine=True)
    b.oval(FLAME, 7, 9, 5 + p.sway, shine=True)
    for turn in (35, 70):
        with b.at(2, -2, turn=turn + p.lag * 14):
            b.oval(ICE, 0, -11, 4, 9)
    b.oval(COAL, 0, 3, 6)
    for _ in b.both_sides(-5):
        b.limb(COAL, "3,-12 5,-18 8,-19", 1)
    b.oval(RED, -5, -6, 10, 9)
    b.oval(CREAM, -6, -4, 8, 6, flat=True)
    _face(b, p, -6, -5)


def teacup(b, p):
    b.oval(WOOD, 0, 16, 15, 3)
    cup = b.blob(GREEN, "-13,-5! 13,-5! 12,8 6,15! -6,15! -12,8")
    b.oval(LIME, 0, 3, 14, 8, within=cup, flat=True)
    b.oval(CREAM, 0, -5, 13, 3.5)
    b.oval(GREEN, 0, -4.5, 10, 2, flat=True)
    b.limb(WHITE, [(0, -8), (p.sway * 3, -13), (-p.sway * 3, -18), (4, -21)], 2, 4, 1)
    _face(b, p, -1, 4)


def wind_chime(b, p):
    b.line(RED, "0,-22 0,8")
    with b.at(0, 5, turn=p.sway * 22):
        b.box(PINK, -3, 0, 7, 16)
        b.line(RED, "0.5,4 0.5,12")
    glass = b.blob(ICE, "-11,2! -13,-8 -7,-16 7,-16 13,-8 11,2!")
    b.box(BLUE, -14, 0, 28, 3, within=glass, flat=True)
    b.line(WHITE, "-9,-9 -7,-13 -4,-14", 1.5)
    _face(b, p, 0, -7)


def ink_drop(b, p):
    b.blob(COAL, f"{p.sway * 3 - 3},-17! 4,-6 9,6 4,15 -10,15 -15,6 -10,-6")
    b.line(LILAC, "-11,2 -9,-3 -6,-6", 1.5)
    _face(b, p, -4, 5, WHITE)
    with b.at(12, 6, turn=14 + p.lag * 8):
        b.limb(STRAW, "0,11 0,-12", 3)
        b.oval(INK, 0, -24, 5, within=b.limb(WHITE, "0,-12 0,-17 1,-24", 4, 7, 1), flat=True)
        b.oval(COAL, -1, 2, 3)


def lucky_cat(b, p):
    b.oval(WHITE, 0, 10, 11, 10)
    b.limb(WHITE, [(-9, 6), (-15, 1), (-16, -6 + p.sway * 3)], 6)
    b.limb(RED, "-8,2 0,4 8,2", 3)
    for _ in b.both_sides(1):
        b.poly(WHITE, "2,-13 10,-20 11,-8")
        b.poly(RED, "6,-13 9,-17 9,-12", flat=True)
    b.oval(ORANGE, 9, -13, 6, within=b.oval(WHITE, 1, -6, 12, 9.5), flat=True)
    _face(b, p, 0, -6)
    b.oval(GOLD, 3, 12, 5, 7)
    b.line(BARK, "3,8 3,15")
    b.oval(WHITE, 8, 9, 3)


def goldfish(b, p):
    for turn in (-35, 30, 0):
        with b.at(4, 1, turn=turn + p.sway * 14):
            b.limb(lighter(RED) if turn else PINK, "0,0 9,-1 18,2", 3, 10, 2)
    b.blob(RED, "-10,-8! -2,-16! 4,-5!")
    b.oval(RED, -5, -7, 11, 7, within=b.oval(WHITE, -7, 1, 13, 10.5))
    b.limb(RED, [(-4, 7), (0, 11 + p.lag), (3, 14)], 2, 5, 1)
    _face(b, p, -11, 1)
    b.oval(ICE, -20, -10 - p.phase * 9, 2)


def moon_rabbit(b, p):
    with b.at(7, 7, turn=28 + p.sway * 16):
        b.limb(WOOD, "0,0 0,-16", 2)
        b.box(STRAW, -6, -22, 12, 7)
    b.oval(WHITE, -2, 8, 8, 7)
    for side in b.both_sides(-4):
        b.limb(WHITE, [(3, -8), (5, -14), (6 + p.lag * side, -20)], 4, 6, 4)
        b.line(PINK, "4,-11 5.5,-18", 1.5)
    b.oval(WHITE, -4, -2, 10, 8)
    _face(b, p, -5, -2, RED)
    for x, y in ((-12, 16), (11, 16), (0, 17)):
        b.oval(LILAC, x, y, 8, 4.5)


def phoenix_chick(b, p):
    for rise, colour in ((-12, RED), (12, RED), (0, ORANGE)):
        b.limb(colour, [(2, 7), (12, 8 + rise * 0.4), (20, 3 + rise + p.lag * 2)], 2, 3, 6)
        b.oval(FLAME, 20, 3 + rise + p.lag * 2, 1.5, flat=True)
    for x in (-5, 0, 5):
        b.limb(RED, [(-6, -8), (x - 6, -14), (x * 1.3 - 3, -19)], 2, 4, 1)
    b.oval(CREAM, -8, 10, 7, 6, within=b.oval(GOLD, -6, 2, 12, 12.5), flat=True)
    b.limb(RED, [(2, 3), (7, 2 - p.sway * 3), (11, 2 - p.sway * 7)], 5, 7, 1)
    eyes(b, p, -8, -2, 4.5, 0.8)
    b.poly(ORANGE, "-11,1 -6,1 -9,5", shade=0)


def unknown(b, p):
    with b.at(0, 19, 0.9):
        stray_spirit(b, p)


HELPERS = {0: unknown, 1: firefly, 2: teacup, 3: wind_chime, 4: ink_drop, 5: lucky_cat, 6: goldfish, 7: moon_rabbit,
           8: phoenix_chick}


def _picture(draw, pose):
    b = Brush(SIZE, SIZE)
    with b.at(SIZE / 2, SIZE / 2 + round(pose.lag * 1.4)):
        draw(b, pose)
    return b.canvas(inked=True)


def build(out):
    for number in (0, *(helper.id for helper in cast.HELPERS)):
        out.sprite(f"002/{number}", {"idle_1": [_picture(HELPERS[number], Pose(i / FRAMES)) for i in range(FRAMES)]})
