"""The player's three fairies, each in three stages, and the pedlar cat."""

from figures.anatomy import arms, cheeks, eyes, layered, smile, trunk
from figures.colours import (BARK, BLUE, COAL, CREAM, FLAME, GOLD, GREEN, ICE, INDIGO, INK, LIME, ORANGE, PINE, PINK,
                             RED, STRAW, WHITE, WOOD, darker, lighter)
from figures.props import flame
from kit.palette import mix


def _pointed_head(b, p, fur, tips, ear=24):
    """A fox's or cat's head around the origin; gives its mask."""
    for side in b.both_sides():
        with b.at(8, -6, turn=p.lag * 4 * side):
            shell = b.blob(fur, f"-6,-3! 0,{12 - ear} 5,{6 - ear}! 7,-6 6,3!")
            b.oval(tips, 5, 5 - ear, 6, 5, within=shell, flat=True)
            if not p.back:
                b.poly(PINK, f"-1,-3 4,{12 - ear} 4,0", flat=True)
    return b.blob(fur, "0,-12 12,-8 15,1! 19,4! 15,6! 16,9! 0,12 -16,9! -15,6! -19,4! -15,1! -12,-8", cast=2)


def _muzzle(b, p):
    eyes(b, p, -3, 1, 6.5)
    b.oval(INK, -4, 4.5, 1.4, 1, flat=True)
    smile(b, p, -4, 7)


def fox(b, p, stage):
    fur, brush = ((ORANGE, ORANGE), (mix(ORANGE, RED, 0.3), ORANGE), (WHITE, mix(RED, ORANGE, 0.3)))[stage]
    height = 9 + stage * 2

    def tails():
        for turn in ((52,), (62, -48), (-78, 80, -44, 48, 14))[stage]:
            with b.at(0, -8, 1 + stage * 0.08, turn + p.lag * 7):
                tail = b.limb(brush, "0,0 2,-12 0,-25", 4, 13, 4)
                b.star(GOLD if stage == 2 else CREAM, 0, -25, 9, 6, 0.65, within=tail, flat=True)
                with b.at(0, -24, turn=-turn * 0.7):
                    flame(b, 0, 0, 0.5 + p.sway * 0.05, RED, FLAME, p.sway * 2)

    def body():
        trunk(b, p, fur, CREAM, 9, height, GOLD if stage == 2 else BARK)
        arms(b, p, fur, 7, -height * 2 + 2, 4.5)
        if stage:
            b.poly(RED, [(-10, -height * 2 - 1), (9, -height * 2 - 1), (-2, -height * (1.6 if p.back else 0.8))])
        with b.at(-1, -height * 2 - 10 + p.lag * 0.6):
            head = _pointed_head(b, p, fur, GOLD if stage == 2 else BARK, 23 + stage * 2)
            if p.back:
                return
            b.blob(CREAM, "-20,3! -10,4 -4,2! 3,4 20,3! 10,14 -10,14", within=head, shade=1)
            _muzzle(b, p)
            b.blob(RED if stage == 2 else FLAME, "-3,-10! -1,-6 -3,-4 -5,-6", flat=True)
            for _ in b.both_sides(-3) if stage == 2 else ():
                b.line(RED, "8,-2 12,-4")
                b.line(RED, "9,5 13,4")
            if stage:
                b.oval(GOLD, -1, 15, 2.8)

    layered(p, tails, body)


def _lotus_hat(b, p, size):
    with b.at(2, -12, size, 8 + p.lag * 3):
        leaf = b.blob(GREEN, "-19,1! -10,-6 0,-9 10,-6 19,1! 12,1 6,3 0,1 -8,3", cast=2)
        for x in (-12, -3, 7, 14):
            b.line(LIME, [(0, -9), (x, 1)], within=leaf)
        b.limb(GREEN, "0,-9 1,-13 4,-15", 2)


def frog(b, p, stage):
    hide = (lighter(BLUE), BLUE, mix(BLUE, INDIGO, 0.6))[stage]
    girth = 11 + stage * 1.5
    if stage == 2:
        b.limb(ICE, [(-26, -14), (-16, -22), (16, -24), (27, -16)], 2, 4, 2, shine=True)
    trunk(b, p, hide, CREAM, girth, girth - 1)
    for side in b.both_sides() if stage else ():
        opening = 0 if p.back else 6 + side * -2
        b.poly((STRAW, WHITE)[stage - 1], [(opening, -27), (11, -26), (19 + p.lag, -8), (14, -10), (12, -5), (9, -9),
                                           (opening, -6)], grain=(2, 9) if stage == 1 else None)
    if stage == 1:
        b.limb(LIME, "-19,0 -21,-44", 2)
        b.limb(BARK, "-21,-42 -21.5,-51", 4.5)
    arms(b, p, hide, girth - 1, -girth * 1.6, 4.5)
    with b.at(-1, -girth * 2 - 6 + p.lag * 0.6):
        if not p.back and stage < 2:
            _lotus_hat(b, p, 1.15)
        head = b.blob(hide, "0,-7 4,-9! 9,-14 14,-9 14,-5! 17,2 11,10 0,11 -12,10 -18,2 -15,-5! -15,-9 -10,-14 -5,-9!",
                      cast=2)
        if p.back:
            for x, y in ((-6, 0), (4, 3), (8, -2)):
                b.oval(darker(hide), x, y, 2, flat=True)
            if stage < 2:
                _lotus_hat(b, p, 1.15)
        else:
            b.oval(CREAM, -3, 10, 15, 7 + p.sway, within=head, shade=1)
            for x in (-10.5, 7.5):
                b.oval(WHITE, x, -7.5, 3.7, 4.2, flat=True)
            eyes(b, p, -2, -7, 9)
            cheeks(b, -2, 1, 11)
            smile(b, p, -3, 1.5, 6)
        for _ in b.both_sides(-2) if stage == 2 else ():
            b.limb(WHITE, [(6, -13), (13, -15), (20, -8 + p.lag)], 3, 4, 1)
            b.limb(WHITE, [(9, 2), (16, 6), (17 + p.lag, 17)], 2, 4, 1)
        if stage == 2:
            b.star(PINK, -1, -13, 7, 7, 0.55)
    if stage == 2:
        b.oval(ORANGE, 15, -8, 5.5)
        b.oval(ORANGE, 15, -15, 3.5)
        b.limb(ICE, [(-26, -14), (-14, -6 + p.sway), (14, -6 - p.sway), (27, -16)], 1, 4, 2, shine=True)
        b.oval(WHITE, p.sway * 20, -7 - abs(p.sway) * 3, 2, shine=True)


def _bamboo_cane(b, start, end, width=3.5):
    joints = [(start[0] + (end[0] - start[0]) * t / 3, start[1] + (end[1] - start[1]) * t / 3) for t in range(4)]
    for joint, following in zip(joints, joints[1:]):
        b.limb(LIME, [joint, following], width)
    for _ in b.both_sides(*end):
        b.limb(GREEN, "0,1 4,-3 9,-3", 1, 3.5, 1)


def raccoon_dog(b, p, stage):
    fur = WOOD if stage < 2 else mix(WOOD, BARK, 0.4)
    girth = (10, 12, 17)[stage]

    def tail():
        with b.at(3, -7, 1 + stage * 0.15, 62 + p.lag * 9):
            brush = b.limb(fur, "0,0 0,-10 0,-18", 5, 12, 10)
            for y in (-13, -23):
                b.box(BARK, -8, y, 16, 4.5, within=brush, flat=True)

    def body():
        coat = trunk(b, p, fur, CREAM, girth, girth * 0.92, BARK)
        for side in b.both_sides() if stage == 1 else ():
            b.box(GREEN, 0 if p.back else 5 - side * 2, -26, 14, 18, within=coat)
        if stage == 1:
            _bamboo_cane(b, (-17, -1), (-22, -48))
        arms(b, p, BARK, girth - 1, -girth * 1.6, 4.5 + stage)
        for x in (-16, 16, -10, 10, -3, 4) if stage == 2 else ():
            b.limb(PINE if x % 4 else GREEN, [(x * 0.6, -34), (x, -29), (x * 1.25, -12 if p.back else -22)], 4, 9, 1)
        with b.at(-1, -girth * 1.84 - 9 + p.lag * 0.6):
            _raccoon_head(b, p, fur, stage)

    layered(p, tail, body)


def _raccoon_head(b, p, fur, stage):
    for _ in b.both_sides():
        if stage == 2:
            _bamboo_cane(b, (5, -9), (13, -25), 3)
        b.oval(BARK, 11, -9, 4.5)
    head = b.blob(fur, "0,-11 12,-7 18,5! 12,9 0,12 -12,9 -18,5! -12,-7", cast=2)
    if not p.back:
        for _ in b.both_sides(-3):
            b.blob(darker(BARK), "2,0 7,-4 13,3 10,7 4,5", within=head, flat=True)
            b.oval(CREAM, 6.5, 1, 3, 3.6, flat=True)
        b.oval(CREAM, -3.5, 7, 5, 4, flat=True)
        _muzzle(b, p)
    if stage == 0:
        with b.at(0, -8, turn=6 + p.lag * 4):
            b.limb(LIME, "0,-14 1,-19 4,-22", 4, 3, 1)
            for y, half, colour in ((-9, 4, CREAM), (-4.5, 6, STRAW), (0, 8, darker(STRAW))):
                b.blob(colour,
                       f"{-half},{y}! {-half * 0.6},{y - 8}! 1,{y - 4}! {half * 0.6},{y - 7}! {half},{y}! 0,{y + 1}")
    elif stage == 1:
        b.limb(GREEN, "-6,-10 0,-14 8,-14", 1, 7, 1)


def pedlar_cat(b, p):
    def bundle():
        cloth = b.oval(GREEN, 3 if p.back else 9, -25 + p.lag, 18, 17)
        for x, y in ((18, -32), (22, -20), (6, -34), (10, -22), (-4, -24), (2, -14), (14, -13)):
            b.line(CREAM, [(x - 2, y + 1), (x, y - 2), (x + 3, y), (x + 1, y + 2)], within=cloth)

    def body():
        b.box(INDIGO, -12, -13, 24, 9, within=trunk(b, p, WHITE, CREAM, 11, 11))
        arms(b, p, WHITE, 9, -19)
        b.limb(GREEN, "-8,-23 -2,-19 8,-23", 4)
        with b.at(-2, -33 + p.lag * 0.6):
            head = _pointed_head(b, p, WHITE, ORANGE, 19)
            b.oval(ORANGE, -12, -4, 8, 7, within=head, flat=True)
            b.oval(COAL, 13, -6, 7, 6, within=head, flat=True)
            if not p.back:
                _muzzle(b, p)
                cheeks(b, -3, 5, 10)
            b.poly(STRAW, "-17,-9 1,-22 19,-7", grain=(2, 3), cast=2)

    layered(p, bundle, body)
