"""The animations of folder 008 other than summons: on the floor, after a quest, at the forge, shrine and bath."""

from figures import mobs, props, scenery
from figures.anatomy import Pose
from figures.colours import (BARK, COAL, CREAM, FLAME, GOLD, ICE, INDIGO, LILAC, LIME, ORANGE, PINK, RED, SLATE, STEEL,
                             STONE, STRAW, TEAL, WHITE, WOOD, darker)
from figures.motion import Effect, drawn, headline, shown, swinging
from kit import palette, panels
from kit.animation import flipbook
from kit.canvas import Canvas


def floor_effects():
    """Shown on a character, which the camera enlarges already."""
    e = Effect("ef_000", zoom=1)
    e.begin(0, 30)  # calling a summon, above the head
    e.gather("wisp", 0, 20, 6, 56, ICE, y=-25)
    e.part("ring", colour=LILAC, y=-25, scale=[(0, 1.2, "in"), (20, 0.1)], opacity=shown(0, 20))
    e.flash(19, ICE, 2.4, y=-25, length=10)
    e.burst("spark", 19, 10, 56, y=-25, length=10)

    e.begin(1, 26)  # using an item, at the head
    e.flash(1, LIME, 1.6, y=-20, length=18)
    e.ripple(1, LIME, 0.9, -50)
    e.drift("spark", 0, 25, 10, 26, -45, 60, FLAME, 14, 90, size=0.8)

    e.begin(2, 54)  # revival and evolution, at the feet; the game changes the character while it plays
    e.part("beam", blend="add", colour=FLAME, y=90, scaleY=1.4, scaleX=[(4, 0.1, "out"), (24, 2), (40, 2.4), (52, 0)],
           opacity=shown(4, 52))
    for frame in (1, 12, 24, 36):
        e.ripple(frame, GOLD, 1.5, 8)
    e.drift("spark", 0, 50, 18, 36, 0, 140, FLAME, spin=120)
    e.flash(38, WHITE, 3.6, y=36, length=15)
    e.burst("spark", 38, 14, 90, y=36, length=15)
    return e


def _confetti(e, frames, colours):
    """Petals that fall without a seam when the clip loops: each jumps back to the top at its own time."""
    top, height = 340, 680
    for index in range(36):
        wrap = int(e.between(1, frames - 1))
        start = top - height + height * wrap / frames
        x = (index * 0.618 % 1 - 0.5) * 1100
        e.part("petal", colour=colours[index % len(colours)], x=swinging(0, frames, frames // 4, x, x + 30),
               y=[(0, start), (wrap, top - height, "step"), (wrap + 1, top), (frames, start)],
               rotation=[(0, index * 50), (frames, index * 50 + 360 * (-1)**index)])


def result_banners():
    """They loop above the cheering character."""
    e, frames = Effect("re_000"), 120
    for number, words, ramp, colours in ((1, "探索成功", palette.LACQUER, (PINK, GOLD, WHITE)),
                                         (3, "救援成功", palette.INDIGO, (ICE, LIME, WHITE))):
        e.begin(number, frames)
        e.part("rays", blend="add", colour=colours[1], y=170, scale=1.5, rotation=[(0, 0), (frames, 60)], opacity=0.7)
        _confetti(e, frames, colours)
        board = e.part(e.cell(words, panels.lacquer.art(236, 70, ramp, 2).centre(headline(words))),
                       y=swinging(0, frames, 30, 170, 180))
        lantern = e.cell("lantern", drawn(30, 56, lambda b: props.lantern(b, 0, -11, 1), 2))
        for side in (-1, 1):
            e.part(lantern, parent=board, x=side * 280, rotation=swinging(0, frames, 20, side * 8, side * -8))
            e.part("spark", parent=board, x=side * 220, y=side * 62,
                   scale=swinging(0, frames, 12, 1 + side / 2, 1 - side / 2))
    return e


def _hammer(b):
    """Its grip is at the origin, so that it swings about the middle of its picture."""
    b.limb(WOOD, "4,0 -74,0", 7)
    b.box(SLATE, -90, -18, 26, 38)
    b.box(STEEL, -92, 14, 30, 8)


def _sword(b, blade):
    b.limb(blade, "-34,1 14,2 62,-4", 7, 7, 1)
    b.limb(INDIGO, "-60,-1 -37,1", 7, grain=(2, 2))
    b.oval(GOLD, -35, 1, 2.5, 9)


def forging():
    """Three blows at the times of the smithy's hammer sounds, then one of two endings."""
    e, blows = Effect("ev_100"), (15, 30, 45)
    anvil = e.cell("anvil", drawn(150, 86, lambda b: props.anvil(b, 2, 0), 2.6, foot=2))
    hot, bright, dull = (e.cell(name, drawn(132, 24, lambda b, blade=blade: _sword(b, blade)))
                         for name, blade in (("hot", ORANGE), ("bright", WHITE), ("dull", STONE)))
    e.begin(0, 75)
    e.part("glow", blend="add", colour=ORANGE, y=-30, scale=[(0, 3), (75, 5)], opacity=[(0, 0), (8, 0.5), (75, 0.9)])
    e.part(anvil, y=[(blow + delay, y) for blow in blows for delay, y in ((0, -110), (1, -117), (4, -110))])
    e.part(hot, y=-26)
    swing = [key for blow in blows for key in ((blow - 4, 70, "in"), (blow, 0, "out"))]
    e.part(e.cell("hammer", drawn(190, 50, _hammer)), x=170, y=24, rotation=[(0, 30, "out"), *swing, (58, 60)],
           opacity=shown(0, 60))
    for blow in blows:
        e.flash(blow, FLAME, 3, 16, -20, 8)
        e.burst("spark", blow, 14, 240, FLAME, 16, -20, 13, size=0.8)
    e.gather("spark", 50, 73, 12, 260, FLAME, -26)

    e.begin(1, 48)
    e.rays(1, 47, GOLD, 1.8, 60)
    e.part(anvil, y=-110)
    e.part(bright, y=[(0, -26, "out"), (14, 60)], rotation=[(0, 0, "out"), (14, -30)], scale=[(0, 1, "out"), (14, 1.4)])
    e.flash(1, WHITE, 9)
    e.burst("spark", 1, 24, 400, FLAME, length=28, size=1.3)
    e.pop(e.cell("success", headline("成功")), 8, 47, 210)

    e.begin(2, 48)
    e.part(anvil, y=-110)
    e.part(dull, y=[(0, -26, "out"), (6, 20, "in"), (13, -26)], rotation=[(0, 0), (6, 9), (13, 0)])
    e.burst("puff", 1, 9, 150, STONE, spin=20)
    e.drift("puff", 4, 47, 9, 90, -10, 170, SLATE, 24, peak=0.8)
    e.pop(e.cell("failure", headline("失敗", palette.INDIGO)), 8, 47, 170)
    return e


def _lot_box(b):
    for left, width, colour in ((-22, 11, RED), (11, 11, darker(RED)), (-11, 22, RED)):
        b.box(colour, left, -36, width, 72, shade=1)
    for y in (-38, 31):
        b.box(GOLD, -23, y, 46, 6)
    b.box(CREAM, -9, -20, 18, 38, shade=1)


def _lot_stick(b):
    b.box(RED, -3, -30, 6, 10, within=b.box(STRAW, -2, -30, 4, 60), flat=True)


def _fortune(words, ramp):
    slip = panels.paper.art(60, 122).border(3, 3, 54, 116, ramp[2])
    for row, word in enumerate(words):
        slip.centre(headline(word, ramp), 0, row * 52 - 26 * (len(words) - 1))
    return slip


def lot_drawing():
    """Fills a window of 544 x 306. The shrine's sounds come as the stick jumps out (frame 60), as the second clip
    begins, and as the fortune opens (its frame 90)."""
    e, opening = Effect("ev_101"), 90
    grounds = e.cell("grounds", scenery.view(scenery.shrine).resized(568, 320).cropped(154, 140, 272, 153))
    edge = Canvas(272, 153).border(0, 0, 272, 153, palette.INK)
    frame = e.cell("frame", edge.border(1, 1, 270, 151, palette.GOLD[3]))
    box = e.cell("box", drawn(52, 82, _lot_box).text(18, 24, "神", palette.INK).text(18, 41, "籤", palette.INK))
    stick = e.cell("stick", drawn(8, 64, _lot_stick))
    e.begin(0, 69)
    e.part(grounds, colour=[(0, WHITE), (69, STONE)])
    e.part(stick, y=[(59, -20, "out"), (68, 70)], opacity=[(58, 0), (59, 1)])
    e.part(box, y=[(0, -240, "out"), *swinging(12, 56, 4, -30, -4), (58, -30)],
           rotation=[(8, 0), *swinging(12, 52, 4, -14, 14), (57, 0)])
    e.burst("spark", 60, 8, 90, FLAME, y=60, length=8)
    e.part(frame)
    fortunes = (("吉", palette.JADE, LIME), ("小吉", palette.SPIRIT, ICE), ("中吉", palette.GOLD, GOLD),
                ("大吉", palette.LACQUER, PINK))
    for number, (words, ramp, colour) in enumerate(fortunes, 1):
        e.begin(number, 126)
        e.part(grounds, colour=[(0, STONE), (opening - 4, SLATE), (opening + 6, WHITE)])
        e.rays(opening, 130, colour, 1 + number * 0.25)
        e.part("glow", blend="add", colour=[(20, WHITE), (70, colour)], scale=[(0, 0), (opening, 2 + number * 0.5)])
        e.part(stick, y=[(0, 70, "inout"), (24, 0)], rotation=[(12, 0, "in"), (opening, 1440)],
               opacity=[(opening - 1, 1), (opening, 0)])
        e.part(box, y=[(0, -30, "in"), (16, -250)])
        for wave in range(3):
            e.gather("wisp", 6 + wave * 24, 40 + wave * 24, 2 + number * 2, 280, colour if wave else ICE)
        e.burst("petal", opening, number * 10, 300, colour, length=34, spin=400)
        e.pop(e.cell(words, _fortune(words, ramp)), opening, 130, 0)
        e.flash(opening, WHITE, 7)
        e.part(frame)
    return e


def _tub_back(b):
    b.oval(WOOD, 0, 0, 112, 27)
    b.oval(TEAL, 0, 2, 104, 22, grain=(16, 2), shade=0)


def _tub_front(b):
    b.blob(TEAL, "-102,6! 102,6! 70,22 0,28 -70,22", grain=(16, 2), flat=True)
    staves = b.blob(WOOD, "-112,0! -80,18 0,25 80,18 112,0! 104,52! 70,70 0,76 -70,70 -104,52!", grain=(3, 40))
    for x in range(-96, 97, 16):
        b.line(BARK, [(x, 0), (x * 0.94, 78)], within=staves)
    for y in (16, 40):
        b.line(COAL, [(-112, y), (-76, y + 18), (0, y + 24), (76, y + 18), (112, y)], 4, within=staves)
    b.limb(STRAW, "-111,1 -80,18 0,25 80,18 111,1", 5)
    with b.at(0, 52, 0.9):
        b.oval(CREAM, 0, 0, 14)
        scenery.hot_spring_mark(b)


def bathing():
    """A soak; the rarer the clip, the larger the company."""
    e, frames = Effect("ev_102"), 96
    back, front = (e.cell(draw.__name__.strip("_"), drawn(232, 160, draw)) for draw in (_tub_back, _tub_front))
    companies = (((15, 0),), ((1, -120), (15, 120), (8, 0)), ((204, 0), (1, -140), (15, 140), (8, 10)))
    for number, (company, words) in enumerate(zip(companies, ("好暖和", "真舒服", "極樂極樂"))):
        e.begin(number, frames)
        tub = e.part(y=-70, opacity=shown(0, frames - 1, 6))
        e.part("glow", parent=tub, blend="add", colour=(ORANGE, PINK, GOLD)[number], y=50, scale=6, opacity=0.6)
        e.part(back, parent=tub)
        for seat, (mob, x) in enumerate(company):
            poses = [e.cell(f"{mob}.{index}", mobs.picture(mob, Pose(index / 2, cheering=True), 1.4))
                     for index in (0, 1)]
            e.part(flipbook(poses * 4, 12, hide=False), parent=tub, x=x,
                   y=swinging(seat * 5, frames, 16, *((120, 132) if mob == 204 else (88, 98))))
        e.part(front, parent=tub)
        e.drift("puff", 0, frames - 1, 16, 220, -60, 280, life=40, peak=0.4, size=1.5)
        e.drift("petal", 0, frames - 1, number * 14, 360, 300, -420, (PINK, PINK, GOLD)[number], 44, 300)
        e.pop(e.cell(words, headline(words, palette.SAKURA)), 24, frames - 2, 190 + number * 30, 0.8)
    return e


def build(out):
    for effect in (floor_effects(), result_banners(), forging(), lot_drawing(), bathing()):
        out.animation(effect.data)
