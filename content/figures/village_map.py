"""The village map (folder 190): land, sky, a building for each destination and its keeper."""

import math

import numpy as np

from figures import people, props, scenery
from figures.colours import (BARK, BLUE, COAL, CREAM, GOLD, GREEN, ICE, INDIGO, LILAC, LIME, ORANGE, PINE, PINK, PLUM,
                             RED, SLATE, STEEL, STONE, STRAW, TEAL, WHITE)
from figures.stage import HEIGHT, TALL_HEIGHT, WIDTH, Stage
from kit import palette, panels
from kit.palette import mix

HORIZON = TALL_HEIGHT - 120
LAND_LIGHT = (0.56, 0.54, 0.72)
BUILDING_LIGHT = (0.88, 0.82, 0.9)


def _terrace(s, outline, drop, colour):
    """A lawn on top of a cliff."""
    with s.at(0, drop):
        s.blob(mix(STONE, PLUM, 0.3), outline, grain=(4, 16), shade=3, cast=6)
    with s.at(0, drop / 2):
        s.blob(mix(STONE, PLUM, 0.2), outline, grain=(4, 16), flat=True)
    s.blob(colour, outline, grain=(18, 4), shade=2, cast=3)


def _stairs(s, x, y, count):
    for step in range(count):
        s.box(STEEL, x - 10, y + step * 4, 20, 4, shade=1, edge=False)


def land():
    s = Stage("land")
    s.blob(PINE, "160,200! 200,150 290,112 370,70 470,52 590,40! 590,240! 160,240!", grain=(9, 5))
    for x, y in s.scatter(420, 160, 40, 580, 200):
        if y > max(242 - x * 0.45, 48):
            props.cedar(s, x, y, s.between(0.35, 0.55), mix(PINE, INDIGO, s.between(0, 0.6)))
    s.blob(GREEN, "-20,262! 70,246 160,206 300,196 590,190! 590,340! -20,340!", grain=(20, 4), shade=2)
    for x in range(0, 170, 12):
        props.foliage(s, x, 258 - x * 0.29, 11, 7, PINE)
    _terrace(s, "366,140 400,112 500,104 600,120 600,156 500,164 400,162", 16, GREEN)
    _terrace(s, "186,186 220,156 310,150 356,176 340,202 270,208 206,204", 16, mix(GREEN, LIME, 0.3))
    for path in ("60,312 170,304 250,286 330,300 420,290 470,300", "278,228 268,256 250,286",
                 "278,236 350,244 420,240 500,236", "426,186 430,210 420,240", "420,240 410,266 420,290"):
        s.limb(STRAW, path, 11, flat=True, grain=(5, 2))
    _stairs(s, 278, 204, 6)
    _stairs(s, 426, 162, 6)
    s.limb(BLUE, "352,104 358,150 366,196 378,230 384,270 398,330", 6, 12, 14, 18, grain=(3, 9), shade=0)
    s.oval(ICE, 366, 196, 10, 4, flat=True, grain=(2, 2))
    for x, y in ((380, 250), (389, 304)):
        with s.at(x, y, 0.17):
            scenery.bridge(s, 0, 0)
    props.grass(s, 50, (0, 262, 110, 320), flowers=(WHITE, PINK))
    for x, y, colour in ((200, 184, RED), (338, 176, RED), (548, 140, ORANGE), (168, 232, PINK), (556, 226, PINK),
                         (222, 250, GREEN), (328, 236, PINK), (24, 286, PINK), (70, 272, GREEN), (556, 310, PINK),
                         (250, 326, GREEN)):
        props.tree(s, x, y, 0.48, colour)
    for x, y in ((258, 238), (298, 234), (408, 196), (446, 194), (232, 284), (404, 282), (84, 306)):
        props.stone_lantern(s, x, y, 0.38)
    props.fireflies(s, 40, 0, 200, WIDTH, HEIGHT)
    s.nightfall(LAND_LIGHT)
    s.mist(84, 36, scenery.FOG, 0.45)
    s.mist(236, 16, scenery.FOG, 0.2)
    return s.canvas()


def valley():
    """The land before its hills. The hub shows through the drifting sky behind, so this one lets little of it by."""
    s = Stage("valley", WIDTH, TALL_HEIGHT)
    scenery.valley(s, HORIZON, moon=(190, HORIZON - 148, 20))
    s.mist(HORIZON + 56, 26, scenery.FOG)
    s.alpha *= np.interp(s.y, (0, HORIZON - 100), (0.85, 1))
    return s.canvas().paste(land(), 0, TALL_HEIGHT - HEIGHT)


def sky():
    s = Stage("sky", WIDTH + 10, TALL_HEIGHT)
    s.sky(scenery.DUSK, HORIZON)
    return s.canvas()


# A building stands on the origin; `phase` runs from 0 to 1 through its animation.

def _smoke(s, x, y, phase, colour=WHITE):
    for puff in range(3):
        age = (puff + phase) / 3
        s.oval(colour, x + math.sin(age * 6) * 3, y - age * 22, 2.5 + age * 5, opacity=0.8 - age * 0.7)


def _swinging_lantern(s, x, y, phase):
    with s.at(x, y, turn=math.sin(phase * math.tau) * 12):
        props.lantern(s, 0, 0, 0.6)


def teahouse(s, phase):
    props.house(s, 0, -2, 0.7, 44, 2, mix(RED, PLUM, 0.4), RED)
    _smoke(s, 30, -40, phase)
    _swinging_lantern(s, -46, -26, phase)
    s.limb(BARK, "-53,-1 -53,-27 -44,-28", 1.5)


def farm(s, _phase):
    props.tree(s, 28, -16, 0.55, PINK, ORANGE)
    props.house(s, -16, -18, 0.72, 32, tiles=STRAW, door=GREEN)
    s.poly(BARK, "-46,-17 46,-17 54,-2 -54,-2", grain=(8, 2))
    for x in range(-42, 46, 9):
        for y in (-14, -7):
            s.star(LIME, x - y / 4, y, 3.5, 6, 0.55, flat=True)


def bathhouse(s, phase):
    s.box(STONE, 36, -72, 7, 60)
    _smoke(s, 40, -74, phase)
    props.house(s, 0, -3, 0.68, 66, 3, TEAL, RED, RED)
    with s.at(0, -46, 0.8):
        s.oval(CREAM, 0, 0, 13)
        scenery.hot_spring_mark(s)
    _smoke(s, -48, -8, phase)


def smithy(s, phase):
    s.poly(mix(RED, STONE, 0.5), "12,-30 15,-60 29,-60 32,-30", grain=(4, 3))
    _smoke(s, 22, -62, phase, STONE)
    props.house(s, 0, -2, 0.92, 42, tiles=SLATE, door=COAL)
    s.blob(COAL, "-12,-3! -11,-20 0,-27 11,-20 12,-3!")
    props.flame(s, 0, -4, 0.9 + math.sin(phase * math.tau * 2) * 0.1, lean=math.sin(phase * math.tau) * 2)
    props.anvil(s, -24, -1, 0.42)


def exchange(s, phase):
    props.house(s, 0, -3, 0.74, 52, 2, mix(INDIGO, BLUE, 0.4), ORANGE)
    props.stall(s, -38, -1, 0.36, RED)
    with s.at(0, -66, wide=max(0.25, abs(math.cos(phase * math.pi)))):
        s.oval(GOLD, 0, 0, 9)
        s.box(BARK, -2.5, -2.5, 5, 5, flat=True)


def shrine(s, phase):
    with s.at(0, -16, 0.82):
        scenery.shrine_hall(s)
    s.box(STONE, -42, -16, 84, 6, grain=(5, 3))
    props.torii(s, -4, -1, 0.55)
    for side in (1, -1):
        swing = math.sin(phase * math.tau) * side
        props.wisp(s, side * 46, -58 + swing * 3, 0.5, swing * 2)


def altar(s, phase):
    props.floating_island(s, 0, -52, 0.92)
    props.tree(s, -32, -53, 0.4, LILAC)
    props.torii(s, 4, -52, 0.68)
    with s.at(4, -70 + math.sin(phase * math.tau) * 2, wide=0.65):
        s.star(BLUE, 0, 0, 12, 4, 0.7, shine=True)
        s.star(ICE, 0, 0, 8, 4, 0.7, shine=True)
    s.lamp(4, -70, 36, (90, 190, 255))


#: By hub screen: drawing, frames, height, sign and where the sign's middle lies (clear of the keeper), keeper.
DESTINATIONS = {
    1: (teahouse, 4, 76, "茶屋", 34, people.teahouse_cat),
    2: (farm, 1, 66, "農園", -34, people.peach_child),
    3: (bathhouse, 6, 104, "澡堂", 34, people.bath_mistress),
    4: (smithy, 6, 92, "鍛冶", 36, people.ogre_smith),
    5: (exchange, 6, 80, "交換", 36, people.pedlar_girl),
    6: (shrine, 6, 80, "神社", 38, people.peacock_priestess),
    7: (altar, 6, 108, "祭壇", 34, None),
}


def building(draw, height, phase, name, sign_x):
    s = Stage(name, 120, height)
    with s.at(s.width / 2, height):
        draw(s, phase)
    s.nightfall(BUILDING_LIGHT)
    sign = panels.paper.art(40, 20).text(4, 2, name, palette.INK)
    return s.canvas(inked=True).paste(sign, s.width // 2 + sign_x - 20, height - 20)


def build(out):
    out.texture("190/000", valley())
    out.texture("190/001", sky())
    for screen, (draw, frames, height, name, sign_x, keeper) in DESTINATIONS.items():
        for index in range(frames):
            picture = building(draw, height, index / frames, name, sign_x)
            out.frame(f"190.{100 + screen}_{index + 1}.png", picture, "190/100")
        if keeper:
            poses = ((1, 1), (1, 0.96), (2, 1.02), (2, 0.97))
            idle = [people.standing(keeper, face, 0.2, stretch) for face, stretch in poses]
            out.sprite(f"190/{screen}", {"idle_1": idle}, delay=0.25)
