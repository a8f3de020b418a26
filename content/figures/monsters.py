"""The dungeon's enemies and bosses."""

from figures import props
from figures.anatomy import arms, cheeks, eyes, fangs, feet, layered, smile, trunk
from figures.colours import (BARK, BLUE, COAL, CREAM, FLAME, GOLD, GREEN, ICE, INDIGO, INK, LILAC, LIME, ORANGE, PINE,
                             PINK, PLUM, RED, ROSE, SLATE, STEEL, STONE, STRAW, TEAL, VIOLET, WHITE, WOOD, darker,
                             lighter)
from kit.palette import mix

HAZE = mix(LILAC, STEEL, 0.5)


def _puffs(b, p, colour, spots):
    for index, (x, y, radius) in enumerate(spots):
        b.oval(colour, x + p.sway * (-1)**index * 1.5, y, radius, radius * 0.7)


def mist_dumpling(b, p):
    b.blob(HAZE, f"0,-1 15,-4 19,-14 12,-26 6,-30 {9 + p.lag * 3},-38! -2,-32 -13,-26 -19,-14 -15,-4")
    b.oval(WHITE, -9, -23, 3, 1.8, flat=True)
    _puffs(b, p, lighter(HAZE), ((-17, -3, 5), (16, -3, 6), (9, -1, 4)))
    if not p.back:
        eyes(b, p, -4, -15, 6)
        cheeks(b, -4, -10, 10)


def _cap(b, colour, outline, spots):
    cap = b.blob(colour, outline, cast=3)
    for x, y, radius in spots:
        b.oval(CREAM, x, y, radius, radius * 0.75, within=cap, shade=1)


def mushroom(b, p):
    feet(b, p, STRAW)
    b.blob(CREAM, "-8,-26! 8,-26! 11,-9 0,-3 -11,-9")
    if not p.back:
        eyes(b, p, -3, -14, 4.5, 0.9)
        smile(b, p, -3, -9, 1.5)
    with b.at(0, -22 + p.back * 3, turn=p.lag * 6):
        _cap(b, VIOLET, "-21,-3 -14,-16 0,-22 14,-16 21,-3 0,1", ((-10, -11, 4), (4, -17, 3), (12, -6, 4), (-1, -5, 2)))


def umbrella(b, p):
    b.limb(STRAW, [(0, -18), (1 + p.sway, -10), (0, -4)], 4)
    b.box(WOOD, -7, -4, 12, 3)
    with b.at(0, -16, wide=1 + p.lag * 0.1):
        paper = b.poly(RED, "-3,-36 3,-36 19,-2 13,0 11,-7 7,2 0,0 -6,2 -9,-3 -13,1 -19,-2")
        for x in (-12, -4, 5, 13):
            b.line(darker(RED), [(0, -38), (x, 2)], within=paper)
        b.box(CREAM, -12, -29, 24, 3, within=paper, flat=True)
        b.box(COAL, -3, -41, 6, 6)
        if p.back:
            b.box(CREAM, 1, -16, 6, 7)
            return
        b.oval(WHITE, -2, -18, 5.5, shade=0)
        b.oval(INK, -3 + p.sway, -18, 2.4, 3, flat=True)
        b.limb(PINK, [(-3, -9), (-7, -5), (-8 + p.sway * 2, 3)], 5, 6, 3)


def bat(b, p):
    fur = lighter(INDIGO)
    for _ in b.both_sides(0, -22):
        with b.at(6, 0, turn=p.sway * 28 - 6):
            wing = b.blob(VIOLET, "0,-3! 11,-13! 20,-8 25,3! 18,0 15,7! 10,2 6,8! 0,4!")
            for tip in ("15,7", "6,8"):
                b.line(INDIGO, "11,-13 " + tip, within=wing)
        b.blob(fur, "1,-7! 6,-18 11,-23! 13,-13 9,-4!")
        b.poly(darker(fur) if p.back else PINK, "5,-9 10,-18 9,-8", flat=True)
        b.limb(COAL, "3,9 4,13", 2)
    b.oval(fur, 0, -22, 11, 10.5)
    if not p.back:
        eyes(b, p, -2, -24, 4.5, colour=GOLD)
        fangs(b, -2, -18, 4)


def ghost_fire(b, p):
    props.flame(b, 0, -4, 2.1, BLUE, ICE, p.sway * 2)
    for side in (-1, 1):
        props.flame(b, side * 20, -24 + p.lag * side * 4, 0.4, BLUE, ICE)
    if not p.back:
        for _ in b.both_sides(-2):
            b.poly(INK, "2,-19 8,-24 7,-17", flat=True)
        fangs(b, -2, -13, 7)


def purse_mouse(b, p):
    def purse():
        b.poly(GOLD, "-9,-20 -15,-27 -4,-27")
        b.oval(GOLD, -9, -12, 10.5, 9.5)
        b.line(RED, "-13,-21 -6,-21", 2)
        b.box(darker(GOLD), -12, -14, 5, 5, shade=0)
        b.limb(STONE, "7,-17 2,-12 -2,-13", 4)

    def mouse():
        b.limb(PINK, [(6, -6), (17, -7), (20 + p.lag * 2, -18), (24, -22)], 2.5, 1)
        trunk(b, p, STONE, CREAM, paws=PINK)
        for x in (-9, 10):
            b.oval(STONE, x, -41 + p.lag, 7)
            b.oval(darker(STONE) if p.back else PINK, x - 0.5, -41 + p.lag, 4.3, flat=True)
        b.blob(STONE, "0,-40 12,-33 9,-23 -4,-22 -17,-28! -10,-35", cast=2)
        if not p.back:
            eyes(b, p, -3, -31, 5, 0.85)
            b.oval(ROSE, -16, -28, 2)

    layered(p, mouse, purse)


def vine(b, p):
    b.oval(BARK, 0, -2, 13, 4, grain=(3, 2))
    for side in b.both_sides():
        b.limb(PINE, [(3, -3), (15, -9), (20 + p.sway * side * 3, -20), (15, -24 + p.lag * 2)], 4, 3, 1)
        b.limb(LIME, "1,-10 7,-17 14,-16", 1, 7, 1)
    b.limb(GREEN, [(0, -2), (4, -14), (p.sway * 2, -30)], 6, 4)
    with b.at(p.sway * 2 - 2, -36, turn=p.lag * 9):
        for turn in range(0, 360, 60):
            with b.at(turn=turn):
                b.oval(PINK, 0, -10, 6, 6.5)
        if p.back:
            b.star(GREEN, 0, 0, 10, 5, 0.5)
        else:
            b.oval(ROSE, -1, 0, 9)
            with b.at(tall=1.4 + p.sway * 0.4):
                fangs(b, -1, -2, 7)


def crab(b, p):
    shell = mix(SLATE, BLUE, 0.35)
    for side in b.both_sides():
        for leg in range(3):
            lift = p.stride * side * (-1)**leg * 2
            b.limb(shell, [(8, -9), (16 + leg * 3, -10 - leg * 2 + lift), (14 + leg * 5, -leg * 2 + min(lift, 0))],
                   3, 1.5)

    def rock():
        stone = b.poly(STONE, "-15,-11 -16,-24 -7,-36 7,-38 17,-27 18,-11 2,-7", grain=(5, 4))
        b.oval(GREEN, 2, -37, 11, 6, within=stone, grain=(3, 2))
        b.line(COAL, "9,-28 6,-22 10,-16")

    def front():
        b.oval(shell, -2, -10, 13, 7)
        b.oval(ORANGE, 11, -8, 4.5, 3.5)
        for x in (-7, 2):
            b.oval(WHITE, x, -19, 3.2, 3.8, shade=0)
        eyes(b, p, -3, -19, 4.5, 0.75)
        with b.at(-18, -10, turn=p.sway * 12 - 10):
            b.blob(ORANGE, "3,4 -6,3 -10,-7 -6,-17! -3,-7! 3,-14! 6,-5")

    layered(p, rock, front)


def paper_doll(b, p):
    with b.at(0, -3, turn=p.sway * 5, wide=0.92 + p.lag * 0.08):
        lift = p.lag * 3
        b.poly(WHITE, f"-4,-33 -21,{-31 + lift} -19,{-19 + lift} -7,-22 -11,0 0,-9 11,0 7,-22 19,{-19 - lift} "
               f"21,{-31 - lift} 4,-33", shade=1)
        b.oval(WHITE, 0, -40, 9, shade=1)
        b.line(STEEL, "0,-48 0,-10")
        b.line(RED, "-7,-20 7,-20", 2)
        if not p.back:
            b.oval(RED, -1, -40, 6, flat=True)
            b.line(WHITE, "-1,-40 1,-40 0,-37 -4,-39 -3,-43 2,-44")
            b.line(INK, "-5,-32 0,-26 5,-32")


def imp(b, p):
    with b.at(-15, -14, turn=-14 + p.lag * 8):
        b.limb(COAL, "0,3 0,-28", 3, 10)
        for x, y in ((-3, -26), (2, -22), (-2, -17), (2, -29)):
            b.oval(STEEL, x, y, 1.2, flat=True)
    body = trunk(b, p, RED, lighter(RED), 13, 11)
    b.box(GOLD, -14, -11, 28, 9, within=body)
    for x in (-8, -1, 6):
        b.poly(COAL, [(x, -11), (x + 3, -11), (x + 1, -5)], flat=True)
    arms(b, p, RED, 11, -20, 6.5)
    b.star(COAL, 1, -36, 15, 9, 0.75)
    b.oval(COAL if p.back else RED, -1, -31, 13, 10, cast=2)
    b.limb(CREAM, "-1,-41 -2,-47 0,-54", 7, 4, 1)
    if not p.back:
        eyes(b, p, -3, -32, 5.5, 0.9, FLAME)
        for _ in b.both_sides(-3):
            b.line(INK, "2,-34 8,-37", 1.5)
        fangs(b, -3, -26, 5)


def haunted_lantern(b, p):
    stone = mix(STONE, PINE, 0.15)
    for outline in ("-15,0 -11,-7 11,-7 15,0", "-6,-7 -5,-17 5,-17 6,-7", "-9,-17 -14,-23 14,-23 9,-17",
                    "-11,-23 -11,-40 11,-40 11,-23"):
        b.poly(stone, outline, grain=(4, 4))
    b.oval(GREEN, -7, -5, 6, 3, grain=(2, 2), edge=False)
    b.box(mix(ORANGE, FLAME, 0.5 + p.sway * 0.5), -8, -37, 13, 11, shine=True)
    if p.back:
        b.box(stone, -2.5, -37, 2, 11, flat=True)
    else:
        b.oval(WHITE, -1.5, -31.5, 5.5, 3.5, shine=True)
        b.oval(INK, -1.5 + p.sway * 2.5, -31.5, 1.8, 3.2, flat=True)
    with b.at(0, -39 - max(p.lag, 0) * 2):
        b.oval(stone, 0, -15, 3.5, 4)
        hood = b.blob(stone, "-21,-4! -9,-7 0,-13! 9,-7 21,-4! 15,0! -15,0!", grain=(4, 4))
        b.oval(GREEN, 7, -9, 10, 5, within=hood, grain=(3, 2))


def sealed_jar(b, p):
    with b.at(turn=p.sway * 4):
        clay = b.blob(WOOD, "-9,0! -17,-14 -16,-27 -8,-34! 8,-34! 16,-27 17,-14 9,0!")
        b.blob(BARK, "-20,-36! 20,-36! 18,-22 11,-25 6,-19 0,-25 -9,-21 -18,-24", within=clay)
        b.limb(STRAW, "-17,-17 0,-13 17,-17", 3.5, grain=(2, 2))
        b.box(INK, -8, -39, 16, 5, flat=True)
        for x in () if p.back else (-5, 2):
            b.box(FLAME, x, -37.5, 2.5, 2, shine=True)
        b.oval(STRAW, 0, -38 - max(p.lag, 0) * 4, 11, 3)
        if not p.back:
            b.poly(CREAM, [(-8, -30), (1, -30), (1 + p.lag, -7), (-8 + p.lag, -7)], shade=1)
            b.line(RED, "-4,-27 -2,-24 -6,-21 -1,-18 -5,-15 -3,-10")


def mushroom_elder(b, p):
    feet(b, p, STRAW, 11, 1.6)
    b.blob(CREAM, "-15,-52! 15,-52! 22,-18 14,-4 -14,-4 -22,-18")
    b.limb(BARK, "-31,0 -30,-30 -34,-38 -28,-40", 3, 4)
    b.limb(CREAM, "-18,-30 -29,-27", 7)
    b.limb(CREAM, [(18, -30), (25, -24), (24 + p.lag, -17)], 7)
    if not p.back:
        b.blob(WHITE, f"-17,-32! -4,-33 10,-32! 7,-16 {p.lag * 2 - 4},-2! -14,-16", grain=(2, 12))
        eyes(b, p, -4, -38, 7, 0.8)
        for _ in b.both_sides(-4):
            b.limb(WHITE, "3,-43 9,-43 15,-37", 3, 5, 1)
            b.limb(WHITE, "0,-31 8,-29 14,-23", 4, 6, 1)
        b.oval(ROSE, -4, -34, 3.5, 3)
    with b.at(0, -50 + p.back * 6, turn=p.lag * 3):
        _cap(b, RED, "-38,8! -35,-10 -20,-27 2,-33 22,-26 36,-9 39,9! 24,1 0,-1 -22,1",
             ((-22, -13, 7), (0, -24, 6), (22, -12, 8), (-3, -8, 4), (-33, 1, 3)))
        with b.at(20, -25, 0.3, 25):
            mushroom(b, p._replace(back=True))


def bell_catfish(b, p):
    hide = mix(SLATE, INDIGO, 0.5)

    def tail():
        b.limb(hide, [(8, -16), (28, -20), (34 + p.lag * 3, -40)], 28, 16, 6)
        with b.at(34 + p.lag * 3, -40, turn=p.lag * 14):
            b.blob(TEAL, "0,4! -11,-8 -9,-17! 0,-11 10,-16! 10,-6")

    def head():
        for _ in b.both_sides(-6):
            b.limb(TEAL, [(22, -12), (31, -8 + p.sway * 2), (36, -3)], 5, 10, 2)
        body = b.blob(hide, "-6,-46 17,-38 24,-18 14,-3 -8,-1 -29,-5 -36,-20 -27,-39", grain=(6, 4))
        if not p.back:
            b.oval(CREAM, -10, -3, 27, 13, within=body)
            b.limb(INK, "-29,-15 -11,-20 10,-14", 1, 4 + p.sway * 2, 1, flat=True)
            for x in (-24, 5):
                b.oval(GOLD, x, -30, 4.5)
            eyes(b, p, -10, -30, 14.5, 0.9)
        for _ in b.both_sides(-9):
            b.limb(STEEL, [(16, -22), (27, -29), (33, -22 + p.lag * 3), (32, -12 + p.lag * 3)], 3, 1)
        with b.at(-5, -41, turn=8 + p.lag * 4):
            bronze = mix(GOLD, PINE, 0.5)
            b.limb(bronze, "-4,-27 0,-35 4,-27", 3)
            bell = b.blob(bronze, "-17,0! -14,-6 -12,-23 0,-29 12,-23 14,-6 17,0! 0,2", grain=(4, 6), cast=3)
            b.box(darker(bronze), -18, -8, 36, 2, within=bell, flat=True)
            for stud in range(8):
                b.oval(GOLD, stud % 4 * 5 - 7.5, stud // 4 * 5 - 20, 1.3, flat=True)

    layered(p, tail, head)


def faceless_lord(b, p):
    _puffs(b, p, LILAC, ((-22, -8, 10), (23, -9, 10)))
    drift = p.lag * 3
    robe = b.blob(VIOLET, f"0,-88 13,-80 16,-62 21,-30 {27 + drift},-4! 14,-9 {8 + drift},0! 0,-8 "
                  f"{drift - 10},0! -15,-9 {drift - 25},-4! -20,-30 -16,-62 -13,-80", grain=(4, 26))
    b.poly(PLUM, "-3,-58 3,-58 9,0 -11,0", within=robe, shade=0)
    b.box(GOLD, -22, -42, 44, 3, within=robe, flat=True)
    for side in b.both_sides():
        with b.at(13, -60, turn=p.sway * side * 6):
            b.blob(darker(VIOLET), "0,-2! 12,4 23,15! 20,28 14,38! 8,24 2,18")
            props.flame(b, 24, 8, 0.55, VIOLET, WHITE, p.sway)
        b.limb(GOLD, "7,-84 14,-90 13,-99", 4, 3, 1)
    if not p.back:
        b.oval(INK, -2, -71, 11.5, 14, flat=True)
        b.blob(WHITE, "-3,-83 6,-77 5,-65 -3,-58 -11,-65 -12,-77")
    _puffs(b, p, HAZE, ((-12, -3, 8), (12, -3, 9)))


def dragon_head(b, p, hide, mane):
    """A dragon's head around the origin, its snout to the left."""
    b.star(mane, 6, 0, 17, 8, 0.62)
    for x in (0, 7):
        b.limb(GOLD, [(x, -7), (x + 4, -17), (x + 13, -23)], 4, 3, 1)
        b.limb(GOLD, [(x + 4, -16), (x + 1, -23)], 2, 1)
    b.limb(darker(hide), [(2, 6), (-8, 10), (-17, 11 + p.sway)], 8, 4)
    b.blob(hide, "10,-2 2,-10 -8,-7 -14,-4 -21,-5 -23,2 -12,5 2,9")
    if not p.back:
        for x in (-18, -12):
            b.poly(WHITE, [(x - 1.5, 4), (x + 1.5, 4), (x, 8)], flat=True)
        b.poly(FLAME, "-8,-2 0,-6 -1,0", shine=True)
        b.line(INK, "-3,-4 -3,-1")
        b.line(INK, "-9,-3 1,-7", 1.2)
    b.line(WHITE, [(-19, 0), (-27, 3), (-26 + p.lag * 2, 13), (-30, 19)], 0.8, shine=True)


def moon_dragon(b, p):
    coil = [(-34, -26 + p.lag * 3), (-24, -9), (6, -8), (28, -20), (24, -38), (10, -48), (14, -64), (0, -72 + p.lag)]
    b.star(LILAC, *coil[0], 10, 6, 0.5)
    for x, y in coil[3:7]:
        b.star(LILAC, x + 6, y - 2, 9, 5, 0.5)
    body = b.limb(VIOLET, coil, 3, 14, 19, 16, 13, grain=(3, 3))
    b.limb(LILAC if p.back else CREAM, [(x - 4, y + 2) for x, y in coil], 1, 5, 6, 5, within=body,
           grain=(9, 2), flat=True)
    b.oval(FLAME, -10, -33, 13, shine=True)
    b.oval(CREAM, -12, -35, 9.5, shine=True)
    for y in (-45, -22):
        b.limb(VIOLET, [(16, -40), (6, y), (-3, y)], 6, 4)
        b.star(WHITE, -5, y, 4, 3, 0.45)
    _puffs(b, p, HAZE, ((-18, -3, 9), (24, -5, 10), (4, -1, 7)))
    with b.at(-4, -71 + p.lag, 1.1):
        dragon_head(b, p, VIOLET, LILAC)


def stray_spirit(b, p):
    """Stands in for a creature that has no picture."""
    b.blob(WHITE, f"0,-36 12,-30 14,-14 {19 + p.lag * 2},-3! 2,-4 -12,-12 -12,-30")
    arms(b, p, WHITE, 11, -19, 4)
    b.poly(ICE, "-7,-32 -2,-41 4,-32")
    if not p.back:
        eyes(b, p, -3, -24, 4.5)
        smile(b, p, -3, -18)
