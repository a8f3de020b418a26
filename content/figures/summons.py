"""The effect of each summon (folder 008), played in the middle of the screen."""

from figures import props
from figures.anatomy import Pose, cheeks, eyes, fangs
from figures.colours import (BARK, BLUE, COAL, CREAM, FLAME, GOLD, GREEN, ICE, INDIGO, INK, LILAC, LIME, ORANGE, PINK,
                             RED, ROSE, SLATE, STEEL, VIOLET, WHITE, WOOD)
from figures.motion import Effect, drawn, shown, swinging
from tables import cast

FRAMES = 66
#: When the blow lands; its sound swells just before.
STRIKE = 30


def _wheel(b):
    for turn in range(0, 360, 30):
        with b.at(turn=turn):
            props.flame(b, 0, -34, 1.25, RED, FLAME, -3)
    for turn in range(0, 360, 45):
        with b.at(turn=turn):
            b.box(WOOD, -2.5, -34, 5, 30)
            b.limb(BARK, "-13,-32 0,-35 13,-32", 8)
            b.oval(GOLD, 0, -35, 2, flat=True)


def _mask(b, colour):
    for _ in b.both_sides():
        b.limb(GOLD, "8,-12 13,-19 12,-27", 6, 4, 1)
    b.blob(colour, "0,-17 15,-10 15,7 0,19 -15,7 -15,-10")
    for _ in b.both_sides():
        b.poly(INK, "2,-1 13,-9 11,1", flat=True)
        b.oval(FLAME, 8.5, -2.5, 1.6, flat=True)
    fangs(b, 0, 7, 9)


def fire_wheel(e):
    hub = e.part(x=[(0, 640, "out"), (STRIKE - 4, 0)], y=50, opacity=shown(0, STRIKE + 12),
                 scale=[(STRIKE - 4, 1.3, "in"), (STRIKE + 12, 2)])
    e.part(e.cell("wheel", drawn(136, 136, _wheel)), parent=hub, rotation=[(0, 0), (STRIKE + 12, -900)])
    e.part(e.cell("hub", drawn(40, 58, lambda b: _mask(b, RED))), parent=hub)
    e.flash(STRIKE, ORANGE, 8, length=24)
    for wave in range(3):
        e.ripple(STRIKE + wave * 6, (FLAME, ORANGE, RED)[wave], 4.4, -30)
        e.burst("flame", STRIKE + wave * 6, 16, 420 - wave * 80, length=22, squash=0.5, spin=10, size=1.5)


def _whale(b):
    b.blob(BLUE, "42,-8! 50,-28 66,-32! 60,-16! 72,-6! 54,-4")
    body = b.blob(BLUE, "-62,0 -50,-24 -14,-28 22,-10 48,-14! 40,8 4,26 -44,22", grain=(12, 5))
    belly = b.oval(CREAM, -26, 26, 52, 20, within=body)
    for y in (11, 16, 21):
        b.line(STEEL, [(-62, y - 3), (-24, y), (20, y + 2)], within=belly)
    b.limb(INDIGO, "-10,10 0,22 12,28", 8, 12, 2)
    eyes(b, Pose(), -36, -3, 0, 1.5)
    cheeks(b, -29, 3, 0)
    for x in (-44, -30):
        b.limb(ICE, [(-37, -28), ((x - 37) / 2, -39), (x * 2 + 37, -38)], 2, 5, 1)


def whale(e):
    e.ripple(1, ICE, 2, -120)
    e.part(e.cell("whale", drawn(152, 90, _whale)), scale=1.4, x=[(0, 420), (STRIKE + 2, -20)],
           y=[(0, -140, "out"), (STRIKE // 2 + 1, 190, "in"), (STRIKE + 2, -30)], rotation=[(0, 55), (STRIKE + 2, -70)],
           opacity=shown(0, STRIKE + 4))
    e.flash(STRIKE, BLUE, 8, length=20)
    for wave in range(4):
        e.ripple(STRIKE + wave * 5, (WHITE, ICE, BLUE, ICE)[wave], 4.8, -30, 20)
    e.burst("puff", STRIKE, 16, 380, ICE, y=-20, length=26, squash=0.45, spin=20, size=1.3)
    e.drift("drop", STRIKE, FRAMES - 4, 30, 300, -40, 300, ICE, 18, size=1.4)


def _weasel(b):
    b.limb(LIME, "20,0 40,-4 58,-20", 8, 18, 1)
    b.limb(CREAM, "-26,4 0,8 22,4", 12, within=b.limb(GREEN, "-28,-4 -4,2 22,-2", 18, 20, 12), flat=True)
    for x in (-18, 16):
        b.limb(GREEN, [(x, 4), (x - 4, 16)], 7, 5)
        b.limb(STEEL, [(x - 4, 16), (x - 16, 25), (x - 32, 20)], 4, 7, 1)
    for x in (-42, -27):
        b.oval(LIME, x, -21, 5)
    b.oval(CREAM, -42, 0, 15, 8, within=b.blob(GREEN, "-34,-21 -21,-10 -30,2 -52,-5! -46,-16"), flat=True)
    eyes(b, Pose(), -39, -11, 5)
    b.oval(INK, -51, -6, 2, flat=True)


def weasel(e):
    slash = e.cell("slash", drawn(170, 44, lambda b: b.limb(WHITE, "-82,18 -36,-10 36,-10 82,18", 1, 12, 1, flat=True)))
    e.part(e.cell("weasel", drawn(128, 64, _weasel)), scaleY=1.4, scaleX=[(0, 1.4, "step"), (STRIKE, -1.4)],
           x=[(0, 620, "out"), (14, 60, "in"), (STRIKE, -520), (STRIKE + 16, 640)],
           y=[(0, 140), (STRIKE, 0), (STRIKE + 16, 80)],
           opacity=shown(0, STRIKE + 16))
    for cut in range(6):
        frame = STRIKE + cut * 3
        e.part(slash, colour=(WHITE, LIME)[cut % 2], x=e.between(-130, 130), y=e.between(-50, 90), rotation=cut * 133,
               scale=[(frame, 0.6, "out"), (frame + 9, 1.8)], opacity=shown(frame, frame + 9, 2))
    e.gather("leaf", 4, STRIKE, 14, 380, LIME)
    e.ripple(STRIKE, LIME, 4.4, -30)
    e.burst("leaf", STRIKE + 6, 28, 440, GREEN, length=28, squash=0.6, spin=540, size=1.3)


def _thunder_beast(b):
    for turn in range(-90, 91, 36):
        with b.at(0, 4, turn=turn):
            b.line(GOLD, "-15,-44 0,-46 15,-44", 2)
            b.oval(RED, 0, -46, 10)
            b.oval(CREAM, 0, -46, 7, flat=True)
            b.star(INK, 0, -46, 5.5, 3, 0.4, flat=True)
    b.star(GOLD, 0, -8, 26, 11, 0.68)
    with b.at(0, -6):
        _mask(b, BLUE)
    for x, y in ((-46, 20), (46, 20), (-22, 22), (22, 22), (0, 27)):
        b.oval(SLATE, x, y, 20, 11)


def thunder(e):
    bolt = e.cell("bolt", drawn(44, 130, lambda b: b.poly(
        FLAME, "-2,-64 16,-64 4,-26 18,-28 0,14 11,12 -10,64 -3,22 -14,24 -2,-16 -16,-14", shine=True)))
    for index, x in enumerate((0, -220, 200, -100, 320, -330, 110)):
        frame = STRIKE + index * 3
        e.part(bolt, x=x, y=60, scaleX=(-1)**index * 1.3, scaleY=1.3, opacity=shown(frame - 1, frame + 7, 1))
        e.flash(frame, GOLD, 4, x, -90)
        e.burst("spark", frame, 5, 110, FLAME, x, -100, 12)
    e.part(e.cell("beast", drawn(140, 116, _thunder_beast)), y=[(0, 420, "out"), (14, 170)],
           scale=swinging(14, STRIKE + 20, 3, 1.3, 1.38), opacity=shown(0, FRAMES - 2, 8))


def _deer(b):
    for x in (-14, -6, 16, 24):
        b.box(GOLD, x - 6, 48, 12, 8, within=b.limb(WHITE, [(x, 14), (x + 2, 34), (x, 52)], 9, 4, 4), flat=True)
    b.limb(WHITE, "26,4 35,-4", 8, 2)
    b.blob(WHITE, "-24,-22! -10,-20! -4,0 24,0 29,16 6,24 -19,18")
    for x, y in ((6, 7), (15, 10), (21, 5)):
        b.star(PINK, x, y, 3.4, 5, 0.55, flat=True)
    for _ in b.both_sides(-19, -26):
        b.limb(GOLD, "3,-8 10,-22 22,-30", 3, 2)
        b.limb(GOLD, "9,-20 6,-33", 2)
        b.limb(WHITE, "8,-4 19,-10", 7, 2)
        for x, y in ((22, -30), (6, -34), (16, -22)):
            b.star(PINK, x, y, 6, 5, 0.6)
            b.oval(ROSE, x, y, 1.5, flat=True)
    b.blob(WHITE, "-19,-36 -8,-28 -14,-17 -33,-16 -30,-28", cast=2)
    eyes(b, Pose(cheering=True), -21, -26, 5)
    b.oval(INK, -32, -19, 1.6, flat=True)


def blossom_deer(e):
    e.rays(6, FRAMES - 4, PINK, 2, 110)
    e.part(e.cell("deer", drawn(96, 136, _deer)), y=[(0, 170, "out"), (STRIKE, 110)], scale=1.3,
           opacity=shown(0, FRAMES - 4, 12))
    e.drift("petal", 4, FRAMES - 1, 44, 400, 300, -420, PINK, 30, 400, size=1.3)
    for wave in range(2):
        e.ripple(STRIKE + wave * 10, PINK, 3, -40, 22)
    e.drift("spark", STRIKE, FRAMES - 1, 14, 120, -60, 200, FLAME)


def _eye(b):
    white = b.blob(CREAM, "-20,0! 0,-10 20,0! 0,10")
    b.oval(RED, 0, 0, 8, within=white, flat=True)
    b.oval(INK, 0, 0, 2.5, 7, flat=True)


def haunted_mist(e):
    for index in range(26):
        side, y = (-1)**index, e.between(-240, 260)
        e.part("puff", colour=(VIOLET, COAL, LILAC)[index % 3], scale=e.between(3, 4.5), y=y,
               x=[(0, side * 760, "out"), (STRIKE + 10, side * e.between(60, 440))],
               opacity=shown(0, FRAMES - 2, 14, 0.7))
    eye = e.cell("eye", drawn(44, 24, _eye))
    for index in range(12):
        e.part(eye, x=(index * 0.618 % 1 - 0.5) * 900, y=e.between(-220, 240), opacity=shown(8, FRAMES - 8),
               scaleY=[(10 + index, 0, "out"), (16 + index, 1), (FRAMES - 16, 1), (FRAMES - 12, 0)])
    masks = [e.cell(f"mask{index}", drawn(40, 58, lambda b, tone=tone: _mask(b, tone)))
             for index, tone in enumerate((WHITE, RED, BLUE))]
    for index, (x, y) in enumerate(((-380, 150), (380, 150), (0, 260), (-300, -150), (300, -150))):
        e.part(masks[index % 3], x=[(14, x, "in"), (STRIKE + 12, x / 5)], y=[(14, y, "in"), (STRIKE + 12, y / 5)],
               scale=[(14, 1, "in"), (STRIKE + 12, 2.2)], opacity=shown(10, STRIKE + 16))
    e.flash(STRIKE + 12, VIOLET, 9, length=20)
    e.burst("wisp", STRIKE + 12, 16, 400, spin=10, size=1.6)


EFFECTS = {1: fire_wheel, 2: whale, 3: weasel, 4: thunder, 5: blossom_deer, 6: haunted_mist}


def build(out):
    for summon in cast.SUMMONS:
        effect = Effect(summon.effect)
        effect.begin(0, FRAMES)
        EFFECTS[summon.id](effect)
        for sound in summon.sounds:
            effect.sound(STRIKE - 4, sound)
        out.animation(effect.data)
