"""The views behind the hub's screens, the title and the dungeon."""

import numpy as np

from figures import people
from figures import props as p
from figures.colours import (BARK, BLUE, COAL, CREAM, FLAME, GOLD, GREEN, ICE, INDIGO, INK, LILAC, LIME, NIGHT, ORANGE,
                             PINE, PINK, PLUM, RED, ROSE, SLATE, STEEL, STONE, STRAW, TEAL, VIOLET, WHITE, WOOD, darker)
from figures.stage import HEIGHT, TALL_HEIGHT, WIDTH, Stage
from kit.canvas import Canvas
from kit.palette import mix

DUSK = (NIGHT, (72, 52, 120), (160, 82, 134), (240, 134, 112), (255, 204, 136))
EVENING = ((16, 16, 48), (38, 40, 98), (84, 66, 140), (168, 104, 156))
FOG = (196, 142, 176)
TWILIGHT = (0.52, 0.47, 0.68)
INDOORS = (0.5, 0.4, 0.5)


def valley(s, horizon, sky=DUSK, moon=None, fog=FOG):
    """Sky and three ranges of hills, down to the horizon."""
    s.sky(sky, horizon)
    if moon:
        s.moon(*moon)
    s.clouds(horizon * 0.45, horizon * 0.3, sky[1], sky[-2])
    s.ridge(horizon - 26, 46, mix(sky[2], INDIGO, 0.4), fog, 90)
    s.ridge(horizon, 34, mix(sky[1], INDIGO, 0.5), mix(fog, INDIGO, 0.2), 120, wooded=True)
    s.ridge(horizon + 26, 24, mix(NIGHT, INDIGO, 0.5), mix(fog, INDIGO, 0.55), 150, wooded=True)


def far_houses(s, y, size, count, left=0, right=WIDTH):
    """A row of small lit houses among trees, sunk in mist."""
    for index in range(count):
        x = left + (index + s.between(0.25, 0.75)) * (right - left) / count
        p.cedar(s, x + 52 * size, y, size * 1.3)
        p.house(s, x, y + s.between(-8, 8), size, s.pick(26, 34, 44), s.pick(1, 1, 2), s.pick(SLATE, INDIGO, PLUM))
    s.nightfall((0.42, 0.38, 0.62))
    s.mist(y + 8, 24, mix(FOG, INDIGO, 0.3), 0.75)


def lawn(s, y, colour=GREEN):
    s.blob(colour, f"-9,{y + 4}! 140,{y - 3} 330,{y + 3} 577,{y - 3}! 577,329! -9,329!", grain=(26, 5), flat=True)


def street(s, y):
    p.masonry(s, s.y >= y, 0, y, WIDTH, HEIGHT, course=5, growth=1.13)


def rafters(s, posts):
    """The posts and ceiling beams of a room."""
    for x in posts:
        s.box(BARK, x - 6, 0, 12, 226, grain=(2, 40), shade=2, cast=4)
    s.box(darker(BARK), 0, 0, WIDTH, 22, grain=(50, 2), flat=True)
    for x in range(10, WIDTH, 39):
        s.box(BARK, x, 0, 9, 20, shade=2)
    s.box(BARK, -4, 22, WIDTH + 8, 12, grain=(50, 2), shade=2, cast=5)


def village(s):
    valley(s, 135, moon=(400, 52, 22))
    p.house(s, 250, 150, 0.36, 30, 4, PLUM, timber=RED)
    far_houses(s, 160, 0.3, 11)
    far_houses(s, 190, 0.48, 7)
    lawn(s, 214)
    p.tree(s, 176, 222, 1.0, PINK)
    p.tree(s, 410, 222, 0.9, GREEN)
    p.house(s, 86, 230, 1.05, 50, 2, door=RED)
    p.house(s, 492, 230, 1.05, 46, 2, INDIGO, TEAL)
    p.torii(s, 300, 222, 0.8)
    for x in (250, 350):
        p.stone_lantern(s, x, 228, 0.65)
    p.masonry(s, (s.y >= 230) & (s.y < 246), 0, 230, WIDTH, 246, course=5)
    p.lantern_string(s, (132, 124), (450, 124), 22, 11)
    s.nightfall(TWILIGHT)
    s.mirror(s.y >= 246, 240, INDIGO)
    s.mist(250, 14, FOG, 0.4)
    bridge(s, 300, 306)
    for x, y in s.scatter(7, 10, 262, 150, 306) + s.scatter(6, 450, 262, 560, 306):
        s.box(BARK, x - 5, y, 10, 2)
        p.shoji(s, x - 3, y - 7, 6, 7)
    p.foliage(s, 10, 12, 80, 34, PINK)
    p.foliage(s, 560, 4, 60, 26, PINK)
    p.fireflies(s, 26, 0, 170, WIDTH, 310)
    s.nightfall(TWILIGHT)


def bridge(s, x, y):
    """A red arched bridge seen from the side."""
    with s.at(x, y):
        for _ in s.both_sides():
            s.box(BARK, 66, -16, 7, 34)
            for post in (14, 44, 74, 104):
                s.box(RED, post - 2, -52 + post**2 / 400, 4, 24)
        for height, width, colour in ((-48, 4, RED), (-38, 2, RED), (-27, 6, WOOD), (-21, 6, RED)):
            s.limb(colour, [(u, height + u * u / 400) for u in range(-132, 133, 33)], width, shade=1)
        for _ in s.both_sides():
            s.box(RED, 128, -22, 8, 40)
            p.lantern(s, 132, -40, 1)
            p.lantern(s, 44, -58, 0.6, ORANGE)


def teahouse(s):
    valley(s, 140, moon=(330, 82, 17))
    far_houses(s, 182, 0.3, 5, 150, 430)
    p.tree(s, 196, 222, 1.35, PINK)
    s.nightfall((0.75, 0.62, 0.78))
    p.fence(s, 150, 420, 224, 26, RED, 27)
    for left in (0, 418):
        s.box(p.PLASTER, left, 0, 150, 224, grain=(14, 9), flat=True)
        s.box(WOOD, left, 176, 150, 48, grain=(2, 30), shade=2)
    p.shoji(s, 16, 66, 116, 100, mix(p.WINDOW, ROSE, 0.2), 14)
    p.shelves(s, 436, 70, 120, 4)
    s.box(WOOD, 0, 224, WIDTH, 96, grain=(40, 3), flat=True)
    for plank in range(-22, 23):
        s.line(BARK, [(284 + plank * 15, 224), (284 + plank * 36, 322)])
    s.box(BARK, -4, 221, WIDTH + 8, 5, cast=3)
    for index in range(4):
        p.noren(s, 156 + index * 64, 34, 64, 24, INDIGO)
    rafters(s, (150, 418))
    for index in range(7):
        s.box(CREAM, 440 + index * 16, 40, 11, 25, shade=1, cast=2)
        s.line(s.pick(INK, RED), [(446 + index * 16 + s.between(-2, 2), 44 + row * 3) for row in range(6)])
    s.box(WOOD, 410, 206, 170, 52, grain=(3, 30), shade=3, cast=5)
    s.box(STRAW, 402, 199, 180, 8, grain=(30, 2), cast=4)
    for x, colour in ((430, TEAL), (452, CREAM), (530, RED)):
        p.jar(s, x, 200, 1.3, colour)
    p.parasol(s, 352, 262, 1.75)
    p.bench(s, 300, 282, 1.9)
    p.bench(s, 70, 268, 1.6)
    p.barrel(s, 540, 312, 1.8)
    for x, y in ((40, 34), (150, 66), (418, 66), (250, 56)):
        p.lantern(s, x, y, 1.6)
    s.lamp(290, 250, 190, power=0.7)
    s.lamp(490, 150, 120, power=0.6)
    s.nightfall(INDOORS)
    s.steam(326, 232, 6, 44)


def farm(s):
    valley(s, 62, (DUSK[1], DUSK[2], DUSK[3], DUSK[4]), fog=DUSK[3])
    for step, y in enumerate((84, 96, 110)):
        lawn(s, y - 3, BARK)
        lawn(s, y, mix(LIME, GREEN, step / 3))
    for x in (20, 92, 170, 250, 470, 545):
        p.tree(s, x, s.between(92, 104), s.between(0.55, 0.75), s.pick(PINK, PINK, GREEN), ORANGE)
    p.house(s, 360, 112, 0.95, 40, tiles=STRAW, door=GREEN)
    p.fence(s, 0, 300, 120)
    p.fence(s, 420, 570, 120)
    s.limb(STRAW, "360,120 384,170 372,240 420,330", 16, 46, grain=(8, 3), flat=True)
    # The beds slide across the left half, so it is an open meadow.
    p.grass(s, 70, (0, 140, 340, 250), flowers=(WHITE, GOLD))
    for row in range(7):
        s.limb(BARK, [(440 + row * 3, 150 + row * 22), (580, 146 + row * 22)], 8, shade=2, edge=False, grain=(5, 3))
        for x in range(450 + row * 3, WIDTH, 19):
            s.star(s.pick(LIME, GREEN), x, 145 + row * 22, 7, 6, 0.55)
    p.grass(s, 190, (0, 250, 380, 322), flowers=(WHITE, GOLD, PINK))
    p.grass(s, 30, (0, 124, 70, 146), flowers=(WHITE, GOLD))
    scarecrow(s, 416, 176)
    # The keeper whose talk the screen's bubble holds stands in the grass below it.
    with s.at(206, 300, 0.25):
        people.peach_child(s, people.MOODS[1], people.SHORT_HEM)
    p.stone_lantern(s, 340, 262, 0.9)
    p.barrel(s, 312, 122, 0.8)
    p.rock(s, 290, 290, 1.2)
    p.tree(s, 556, 330, 1.7, PINK, ORANGE)
    p.fireflies(s, 30, 0, 110, WIDTH, 310)
    s.lamp(180, 120, 330, power=0.35)
    s.nightfall((0.72, 0.62, 0.7))
    s.mist(88, 12, DUSK[4], 0.3)


def scarecrow(s, x, y):
    with s.at(x, y, turn=5):
        s.box(BARK, -1, -40, 3, 40)
        s.limb(STRAW, "-21,-30 21,-30", 3)
        s.poly(INDIGO, "-16,-34 16,-34 16,-24 7,-25 8,-11 -8,-11 -7,-25 -16,-24")
        s.oval(CREAM, 0, -40, 7)
        for _ in s.both_sides():
            s.box(INK, 2, -41, 1.5, 2, flat=True)
        s.poly(STRAW, "-15,-43 0,-54 15,-43", cast=2)


def bathhouse(s):
    valley(s, 150, EVENING, (92, 56, 24))
    for x in range(0, WIDTH, 26):
        p.cedar(s, x + s.between(-8, 8), s.between(205, 220), s.between(0.9, 1.5))
    s.nightfall((0.4, 0.42, 0.66))
    s.mist(200, 30, mix(FOG, INDIGO, 0.4))
    lawn(s, 216, PINE)
    s.box(STONE, 398, 40, 13, 130, grain=(6, 3))
    for x in (168, 432):
        p.house(s, x, 226, 0.95, 44, 2, TEAL, timber=RED)
    p.house(s, 300, 230, 1.25, 68, 3, TEAL, RED, RED)
    with s.at(300, 112):
        s.oval(GOLD, 0, 0, 17, cast=3)
        s.oval(CREAM, 0, 0, 14, shine=True)
        hot_spring_mark(s)
    p.tree(s, 52, 236, 1.5, RED)
    p.tree(s, 530, 236, 1.35, ORANGE)
    p.lantern_string(s, (60, 150), (210, 140), 14, 5)
    p.lantern_string(s, (390, 140), (530, 156), 14, 5)
    street(s, 230)
    s.lamp(300, 250, 200, power=0.4)
    s.nightfall(TWILIGHT)
    s.mirror(s.oval(TEAL, 290, 298, 262, 52, flat=True), 236, TEAL)
    for step in range(25):
        u = step / 12 - 1
        p.rock(s, 290 + u * 262, 304 - 54 * (1 - u * u)**0.5, s.between(0.7, 1.1) + u * u)
    p.stone_lantern(s, 500, 282, 1.2)
    p.barrel(s, 350, 292, 0.7)
    s.nightfall(TWILIGHT)
    for x in (130, 230, 330, 420):
        s.steam(x, 310, 24, 110, strength=0.55)
    s.steam(404, 42, 12, 60)


def hot_spring_mark(s):
    s.line(RED, "-8,2 -8,7 0,10 8,7 8,2", 2)
    for x in (-4.5, 0, 4.5):
        s.line(RED, [(x, 5), (x + 1, 1), (x - 1, -4), (x + 1, -9)], 1.8)


def smithy(s):
    valley(s, 130, EVENING, (78, 84, 11))
    wall = (s.y < 226) & ~((abs(s.x - 80) < 48) & (abs(s.y - 100) < 36))
    p.masonry(s, wall, 0, 0, WIDTH, 226, mix(STONE, WOOD, 0.3), 14)
    for x in range(32, 130, 16):
        s.box(BARK, x - 1, 62, 3, 76)
    for y in (60, 135):
        s.box(WOOD, 26, y, 108, 6, cast=3)
    street(s, 226)
    rafters(s, (170, 420))
    furnace = s.poly(RED, "262,34 328,34 338,104 376,140 380,240 210,240 214,140 252,104", cast=5)
    p.masonry(s, furnace, 205, 34, 385, 240, mix(RED, STONE, 0.5), 9)
    s.blob(COAL, "244,226! 246,176 295,146 344,176 346,226!")
    s.blob((150, 40, 40), "252,224! 254,180 295,154 336,180 338,224!", shine=True)
    for x, size in ((268, 1.7), (322, 1.9), (282, 2.2), (306, 2.7), (294, 1.6)):
        p.flame(s, x, 224, size, lean=s.between(-2, 2))
    for x in range(252, 340, 9):
        p.rock(s, x, 228, 0.55, COAL)
    with s.at(295, 0, 1.5):
        p.sacred_rope(s, 40, 76)
    s.box(BARK, 440, 62, 116, 118, grain=(3, 30), shade=2, cast=4)
    for index, grip in enumerate((RED, INDIGO, GOLD, TEAL, PLUM)):
        with s.at(452, 78 + index * 21):
            s.limb(STEEL, "24,1 60,2 94,-3", 4, 4, 1)
            s.limb(grip, "0,-1 22,1", 4)
            s.oval(GOLD, 23, 1, 1.5, 5)
    for x in (186, 200, 392, 404):
        s.limb(WOOD, [(x, 60), (x, 100)], 2)
        s.box(SLATE, x - 5, 94, 10, 8, cast=3)
    p.anvil(s, 330, 298, 1.9)
    s.limb(ORANGE, "300,239 352,238", 5, 3, shine=True)
    s.line(FLAME, "304,238 340,238")
    for x, y, size in ((460, 262, 1.9), (506, 276, 2.1), (40, 262, 1.8)):
        p.barrel(s, x, y, size)
    for x, y in s.scatter(16, 140, 240, 210, 262):
        p.rock(s, x, y, 0.7, COAL)
    for x, y in s.scatter(46, 230, 110, 380, 240):
        s.box(s.pick(FLAME, ORANGE), int(x), int(y), 1, s.pick(1, 2), shine=True)
    p.lantern(s, 170, 70, 1.3, ORANGE)
    p.lantern(s, 420, 70, 1.3, ORANGE)
    s.lamp(295, 210, 270, (255, 130, 50), 1.15)
    s.nightfall((0.36, 0.32, 0.46))


def market(s):
    valley(s, 120, moon=(150, 42, 15))
    far_houses(s, 156, 0.42, 8)
    lawn(s, 196, PINE)
    p.house(s, 60, 214, 1.1, 52, 2, PLUM)
    p.house(s, 510, 214, 1.1, 52, 2, SLATE)
    p.house(s, 290, 218, 1.4, 70, 2, INDIGO, ORANGE)
    with s.at(290, 118):
        s.oval(GOLD, 0, 0, 19, cast=3)
        s.oval(darker(GOLD), 0, 0, 14, flat=True)
        s.oval(GOLD, 0, 0, 13, flat=True)
        s.box(BARK, -5, -5, 10, 10, shade=0)
    street(s, 216)
    for x, colour in ((178, RED), (402, TEAL)):
        s.box(BARK, x - 12, 130, 2, 100)
        p.noren(s, x - 10, 134, 18, 66, colour, 1)
    p.stall(s, 84, 272, 1.3, RED)
    p.stall(s, 484, 272, 1.3, INDIGO)
    for x, y in ((232, 238), (352, 240), (372, 250)):
        p.barrel(s, x, y, 1.1)
    s.poly(PLUM, "226,270 350,270 372,304 204,304", grain=(4, 2), shade=2)
    for x, y in s.scatter(10, 228, 278, 350, 300):
        p.jar(s, x, y, s.between(0.9, 1.4), s.pick(TEAL, CREAM, BLUE, GOLD))
    p.lantern_string(s, (-10, 30), (290, 20), 34, 7, 0.95)
    p.lantern_string(s, (290, 20), (580, 34), 32, 7, 0.95)
    s.lamp(290, 270, 170, power=0.6)
    s.nightfall(TWILIGHT)


def shrine(s):
    valley(s, 150, EVENING, (400, 48, 27))
    for x in range(0, WIDTH, 24):
        p.cedar(s, x, s.between(190, 205), s.between(1, 1.7))
    s.nightfall((0.36, 0.4, 0.66))
    s.mist(180, 36, mix(FOG, INDIGO, 0.4))
    lawn(s, 192, PINE)
    with s.at(290, 194, 1.15):
        shrine_hall(s)
    for left in (40, 370):
        p.fence(s, left, left + 170, 204, 20, RED, 10)
    for step in range(8):
        s.box(STONE, 246 - step * 4, 194 + step * 6, 88 + step * 8, 6, grain=(9, 3), shade=2, edge=False)
    p.masonry(s, s.poly(STONE, "216,242 364,242 440,322 140,322"), 130, 242, 450, HEIGHT, course=6, growth=1.13)
    p.grass(s, 70, (0, 216, 160, 320), PINE, (RED,))
    p.grass(s, 70, (420, 216, WIDTH, 320), PINE, (RED,))
    p.tree(s, 50, 250, 2.3, RED)
    p.tree(s, 530, 250, 2.2, mix(RED, ORANGE, 0.5))
    p.torii(s, 290, 274, 3.05)
    with s.at(290, 274, 1.6):
        p.sacred_rope(s, 38, -84, 5)
    for side in (1, -1):
        p.fox_statue(s, 290 - side * 122, 284, 1.45, side)
        p.stone_lantern(s, 290 - side * 190, 306, 1.5)
    for x, y in ((176, 150), (410, 160), (130, 190), (452, 120)):
        p.wisp(s, x, y, 0.7)
    for x, y in s.scatter(36, 0, 60, WIDTH, 316):
        s.star(s.pick(RED, ORANGE), x, y, 3, 5, 0.5, flat=True)
    s.lamp(290, 200, 170, power=0.5)
    s.nightfall(TWILIGHT)
    s.mist(300, 22, FOG, 0.3)


def shrine_hall(s):
    p.storey(s, 0, 46, 36, WHITE, RED, VIOLET)
    p.roof(s, -35, 62, 26, TEAL)
    s.blob(darker(TEAL), "-28,-36! -12,-48 0,-64! 12,-48 28,-36!")
    s.poly(CREAM, "-14,-38 0,-53 14,-38", shade=1)
    s.oval(GOLD, 0, -43, 3)
    s.box(WOOD, -10, -8, 20, 8, grain=(2, 8))


def altar(s):
    s.sky(((12, 12, 44), NIGHT, (44, 62, 128), (70, 130, 160), LILAC), 300, 300)
    s.moon(290, 112, 62, mix(ICE, WHITE, 0.5))
    s.clouds(150, 70, INDIGO, LILAC)
    for x, y, size in ((50, 90, 0.45), (170, 50, 0.25), (420, 70, 0.3), (520, 130, 0.55), (130, 190, 0.35)):
        p.floating_island(s, x, y, size)
        p.tree(s, x - 16 * size, y, size * 0.8, LILAC)
        p.torii(s, x + 20 * size, y + 1, size * 0.55)
    s.nightfall((0.45, 0.5, 0.78))
    for y, colour in ((250, VIOLET), (280, LILAC), (312, mix(LILAC, WHITE, 0.5))):
        with s.at(0, y, 1.7):
            p.cloud(s, -y // 5, 380, 0, mix(colour, INDIGO, 0.25))
        s.nightfall((0.9, 0.9, 1))
        s.mist(y + 18, 22, colour, 0.9)
    p.floating_island(s, 290, 206, 2.3)
    p.torii(s, 290, 198, 1.6)
    for step in range(3):
        s.box(STONE, 236 + step * 12, 207 - step * 7, 108 - step * 24, 7, grain=(8, 3), shade=2)
    s.poly(BLUE, "290,134 303,158 290,184 277,158", shine=True)
    s.poly(ICE, "290,134 293,159 290,184 277,158", shine=True)
    s.poly(WHITE, "290,134 293,159 277,158", shine=True)
    s.lamp(290, 160, 110, (90, 190, 255))
    for side in (1, -1):
        p.stone_lantern(s, 290 + side * 84, 210, 0.95)
        p.wisp(s, 290 + side * 128, 160, 0.8, side)
    for x, y in s.scatter(14, 0, 130, 160, 280) + s.scatter(14, 420, 150, WIDTH, 280):
        p.lantern(s, x, y, s.between(0.25, 0.6), ORANGE)
    s.nightfall((0.58, 0.6, 0.82))


def title_valley(s):
    valley(s, 205)
    p.house(s, 60, 236, 0.5, 30, 4, PLUM, timber=RED)
    far_houses(s, 244, 0.3, 12)
    far_houses(s, 282, 0.5, 7)
    s.ridge(322, 12, INK, NIGHT, wooded=True)
    for x, y in s.scatter(22, 0, 110, WIDTH, 240):
        p.lantern(s, x, y, s.between(0.2, 0.42), ORANGE)
    p.foliage(s, 0, 0, 70, 26, PINK)
    s.nightfall(TWILIGHT)


def deep_mist(s):
    """Dark and quiet, since floors and pale text are drawn over it."""
    s.sky(((10, 8, 24), (18, 16, 42), (28, 24, 58)), 260, 50)
    for y, colour in ((210, (24, 21, 52)), (258, (18, 16, 42)), (306, (12, 11, 30))):
        s.ridge(y, 36, colour, (38, 32, 72), wooded=True)
        s.mist(y + 14, 26, (52, 44, 92), 0.35)


def view(paint):
    """The finished picture of one of the functions above."""
    stage = Stage(paint.__name__)
    paint(stage)
    stage.vignette()
    return stage.canvas().scaled(2)


def tall_view(paint):
    """For the screens without bands above and below: the sky is mirrored upwards, and the ground runs on downwards."""
    margin = TALL_HEIGHT - HEIGHT
    pixels = np.pad(view(paint).array(), ((margin, 0), (0, 0), (0, 0)), "symmetric")
    ground = np.median(pixels[-1], axis=0)
    fade = np.minimum(np.arange(margin) // 2 / 4, 1)[:, None, None]
    return Canvas.of(np.vstack([pixels, pixels[-1] + (ground - pixels[-1]) * fade]))


HUB_VIEWS = {101: teahouse, 102: farm, 103: bathhouse, 104: smithy, 105: market, 106: shrine, 107: altar, 110: village}


def build(out):
    for folder, paint in HUB_VIEWS.items():
        out.texture(f"{folder}/000", view(paint))
    out.texture("900/001", tall_view(title_valley))
    out.texture("010/000", tall_view(deep_mist))
