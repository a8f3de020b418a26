"""Things that stand in scenes. Each is drawn upwards from (x, y), its foot, unless it hangs."""

from figures.colours import (BARK, BLUE, COAL, CREAM, FLAME, GOLD, GREEN, ICE, INDIGO, INK, ORANGE, PINE, PLUM, RED,
                             SLATE, STONE, STRAW, TEAL, WHITE, WOOD, darker, lighter)
from kit.palette import mix

WINDOW = (255, 206, 120)
PLASTER = (222, 204, 180)


def lantern(s, x, y, size=1, colour=RED):
    """A paper lantern that hangs from (x, y)."""
    with s.at(x, y, size):
        s.line(INK, "0,-3 0,3")
        s.box(COAL, -3, 1, 6, 18, flat=True)
        paper = s.oval(colour, 0, 10, 6.5, 7.5, shine=True)
        s.oval(mix(colour, GOLD, 0.55), 0, 10, 4.4, 6, shine=True)
        s.oval(FLAME, 0, 10.5, 2.2, 3.6, shine=True)
        if s.scale > 0.9:
            for rib in (5, 8, 11, 14):
                s.line(darker(colour), [(-7, rib), (0, rib + 1), (7, rib)], within=paper, opacity=0.35)
            s.line(RED, "0,19 0,24", 1.4)
        s.lamp(0, 10, 42, power=0.75)


def lantern_string(s, start, end, sag, count, size=0.6):
    def point(t):
        return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + sag * 4 * t * (1 - t)

    s.line(INK, [point(step / 6) for step in range(7)])
    for index in range(count):
        lantern(s, *point((index + 0.5) / count), size, (RED, ORANGE)[index % 2])


def stone_lantern(s, x, y, size=1):
    with s.at(x, y, size):
        for outline in ("-10,0 -7,-5 7,-5 10,0", "-4,-5 -3,-20 3,-20 4,-5", "-6,-20 -9,-25 9,-25 6,-20",
                        "-6,-25 -6,-36 6,-36 6,-25"):
            s.poly(STONE, outline, grain=(4, 4))
        s.box(FLAME, -3, -34, 6, 7, shine=True)
        s.oval(STONE, 0, -47, 2.5, 3)
        s.blob(STONE, "-14,-38! -6,-41 0,-46! 6,-41 14,-38! 10,-35! -10,-35!", grain=(4, 4))
        s.lamp(0, -30, 60)


def flame(s, x, y, size=1, colour=ORANGE, core=FLAME, lean=0):
    with s.at(x, y, size):
        for tone, scale in ((colour, 1), (mix(colour, core, 0.55), 0.72), (core, 0.42)):
            with s.at(0, -1 + scale, scale):
                s.blob(tone, f"0,0 -6,-4 -6,-11 {lean - 4},-17! -2,-13 {lean * 2 + 1},-24! 4,-15 7,-9 6,-3", shine=True)


def wisp(s, x, y, size=1, lean=1):
    flame(s, x, y, size, BLUE, ICE, lean)
    s.lamp(x, y - 8 * size, 40 * size, (90, 190, 255), 0.8)


def fireflies(s, count, *area):
    for x, y in s.scatter(count, *area):
        s.box(FLAME, int(x), int(y), 1, 1, shine=True)
        s.lamp(x, y, s.between(4, 9), (230, 255, 130))


def cloud(s, left, right, y, colour):
    """A bank of billows along a height, flat underneath."""
    for tone, lift, size in ((lighter(colour), 3, 1), (colour, 0, 1), (mix(colour, darker(colour), 0.6), -4, 0.62)):
        for x in range(left, right + 1, 13):
            radius = (9 + x * 7 % 10) * size * min(1, 0.55 + min(x - left, right - x) / 60)
            s.oval(tone, x, y - lift + 8 - radius * 0.7, radius * 1.3, radius * 0.85, flat=True)


def roof(s, y, half, rise, colour=SLATE):
    """A tiled roof with upturned eaves over x = 0, its eaves at height y."""
    top = max(half - rise * 1.1, half * 0.25)
    with s.at(0, y):
        s.box(BARK, -half + 6, -1, half * 2 - 12, 4, cast=4)
        tiles = s.blob(colour, f"{-half - 4},-6! {-half * 0.6 - top * 0.4},{-rise * 0.4} {-top},{-rise}! "
                       f"{top},{-rise}! {half * 0.6 + top * 0.4},{-rise * 0.4} {half + 4},-6! {half - 4},0! "
                       f"{4 - half},0!", shade=2)
        count = max(2, int(half * s.scale / 4.5))
        for row in range(-count, count + 1):
            t = row / count
            s.line(darker(colour), [(t * top, -rise), (t * (top * 0.6 + half * 0.4), -rise * 0.45), (t * half, 0)],
                   within=tiles)
        for course in (0.3, 0.62):
            s.box(lighter(colour), -half, -rise * course, half * 2, 1 / s.scale, within=tiles, opacity=0.35)
        s.limb(lighter(colour), [(-top - 3, -rise - 3), (-top + 3, -rise), (0, -rise), (top - 3, -rise),
                                 (top + 3, -rise - 3)], 3)


def shoji(s, x, y, width, height, colour=WINDOW, pane=6):
    """A lit paper window with its top left corner at (x, y)."""
    s.box(BARK, x - 1, y - 1, width + 2, height + 2, flat=True)
    s.box(colour, x, y, width, height, shine=True)
    s.box(mix(colour, WHITE, 0.3), x, y + height * 0.4, width, height * 0.6, shine=True)
    lattice, thin = mix(colour, BARK, 0.65), 1 / s.scale
    columns, rows = (max(2, round(length / max(pane, 4 * thin))) for length in (width, height * 0.8))
    for column in range(1, columns):
        s.box(lattice, x + width * column / columns, y, thin, height, shine=True)
    for row in range(1, rows):
        s.box(lattice, x, y + height * row / rows, width, thin, shine=True)
    s.lamp(x + width / 2, y + height * 0.7, max(width, height) * 1.5, power=0.35)


def noren(s, x, y, width, height, colour, strips=3, sway=0):
    """A split shop curtain with its top left corner at (x, y)."""
    step = width / strips
    for index in range(strips):
        left = x + index * step
        s.poly(colour, [(left, y), (left + step, y), (left + step - 1 + sway, y + height), (left + sway, y + height)],
               shade=1)
    for tone, radius in ((CREAM, 0.27), (colour, 0.17), (CREAM, 0.07)):
        s.oval(tone, x + width / 2, y + height / 2, min(height, step * 1.5) * radius, flat=True)


def storey(s, y, half, height, wall=PLASTER, timber=BARK, door=None):
    """A timbered wall with windows, standing on height y; `door` is the colour of a curtain in the middle bay."""
    s.box(wall, -half, y - height, half * 2, height, grain=(9, 5), shade=0)
    s.box(WOOD, -half, y - height * 0.28, half * 2, height * 0.28, grain=(2, 14), shade=0)
    bays = int(half / 22) * 2 + 1
    bay = half * 2 / bays
    for index in range(bays):
        left = -half + index * bay
        if door and index == bays // 2:
            s.box(WINDOW, left, y - height * 0.8, bay, height * 0.8, shine=True)
            noren(s, left, y - height * 0.82, bay, height * 0.42, door)
            s.lamp(0, y, 50, power=0.7)
        else:
            shoji(s, left + 4, y - height * 0.74, bay - 8, height * 0.4)
    for index in range(bays + 1):
        s.box(timber, -half + index * bay - 1.5, y - height, 3, height, edge=False)


def house(s, x, y, size=1, half=34, floors=1, tiles=SLATE, door=INDIGO, timber=BARK):
    with s.at(x, y, size):
        s.box(STONE, -half - 3, -4, half * 2 + 6, 4, grain=(5, 3))
        for floor in reversed(range(floors)):
            narrow, base = half * (1 - 0.2 * floor), -4 - floor * 41
            storey(s, base, narrow, 31, timber=timber, door=None if floor else door)
            roof(s, base - 30, narrow + 11, 22 if floor == floors - 1 else 12, tiles)
        for _ in s.both_sides():
            lantern(s, half + 5, -32, 0.55)


def torii(s, x, y, size=1, colour=RED):
    with s.at(x, y, size):
        for _ in s.both_sides():
            s.poly(colour, "21,0 19,-62 25,-62 28,0", grain=(2, 20))
            s.box(COAL, 20, -7, 9, 7)
        s.box(colour, -35, -50, 70, 5, cast=2)
        s.blob(colour, "-39,-67! 0,-64 39,-67! 37,-61! 0,-59 -37,-61!", cast=2)
        s.blob(COAL, "-45,-74! 0,-69 45,-74! 41,-67! 0,-64 -41,-67!")
        s.box(GOLD, -4, -62, 8, 12)
        s.box(COAL, -2, -60, 4, 8, flat=True)


def sacred_rope(s, half, y, sag=6):
    s.limb(STRAW, [(-half, y), (0, y + sag), (half, y)], 2, 4, 2, grain=(2, 3))
    for t in (-0.6, -0.2, 0.2, 0.6):
        with s.at(t * half, y + sag * (1 - t * t) + 1):
            s.poly(WHITE, "-1,0 2,0 1,3 3,3 2,7 4,7 2,11 -1,9 0,6 -2,6", flat=True)


def foliage(s, x, y, rx, ry, colour):
    """A crown of leaves centred on (x, y): dark clumps below, bright ones on top."""
    leaf = max(3 / s.scale, min(rx, ry) * 0.3)
    s.oval(darker(darker(colour)), x, y + ry * 0.1, rx * 0.85, ry * 0.8, flat=True)
    for tone, reach, lift in ((darker(colour), 1, 0), (colour, 0.8, 0.22), (lighter(colour), 0.5, 0.45)):
        for u, v in s.scatter(int(min(46, 4.5 * rx * ry / leaf**2) * reach), -1, -1, 1, 1):
            if u * u + v * v < 1.05:
                with s.at(x + (u * reach - lift * 0.4) * rx, y + (v * reach - lift) * ry, turn=u * 90, tall=0.75):
                    s.star(tone, 0, 0, leaf * s.between(0.8, 1.3) * (0.5 + reach / 2), 7, 0.68, flat=True, grain=(3, 2))


def tree(s, x, y, size=1, colour=GREEN, fruit=None):
    with s.at(x, y, size, wide=s.pick(1, -1)):
        for path, width in (("0,-22 -12,-36 -24,-44", 5), ("2,-28 14,-40 24,-46", 5), ("0,-2 3,-18 -1,-34 2,-56", 9)):
            s.limb(BARK, path, width, width * 0.6, 2, grain=(2, 9))
    with s.at(x, y, size):
        for crown in ((0, -66, 24, 14), (-24, -51, 19, 11), (24, -52, 19, 11)):
            foliage(s, *crown, colour)
        for u, v in s.scatter(9 if fruit else 0, -34, -66, 34, -44):
            s.oval(fruit, u, v, 2.4)


def cedar(s, x, y, size=1, colour=PINE):
    with s.at(x, y, size):
        s.box(BARK, -2, -14, 4, 14, edge=False)
        for tier in range(5):
            with s.at(0, -9 - tier * 11, 1 - tier * 0.16):
                s.poly(colour, "0,-24 8,-11 19,-1 12,-2 9,2 4,-1 0,3 -5,-1 -10,2 -12,-2 -19,-1 -8,-11", edge=False,
                       grain=(3, 3), cast=2)


def bamboo(s, x, y, height, colour=GREEN):
    lean = s.between(-0.08, 0.08)
    for up in range(0, height, 24):
        s.limb(colour, [(x + lean * up, y - up), (x + lean * (up + 22), y - up - 22)], 4, shade=1)
        for _ in range(3 if up > height * 0.4 else 0):
            with s.at(x + lean * up, y - up, turn=s.between(-25, 50), wide=s.pick(1, -1)):
                s.limb(s.pick(colour, darker(colour)), "2,0 12,-2 24,2", 0, 4, 0, flat=True)


def rock(s, x, y, size=1, colour=STONE):
    with s.at(x, y, size, wide=s.pick(1, -1) * s.between(0.9, 1.3)):
        s.blob(colour, f"-12,0! -11,-7 -4,{s.between(-14, -10):.0f}! 6,-11 12,-4 11,1! 0,2", grain=(6, 4))


def grass(s, count, area, colour=GREEN, flowers=()):
    for x, y in s.scatter(count, *area):
        with s.at(x, y, s.between(0.6, 1.2)):
            s.poly(s.pick(darker(colour), lighter(colour)), "-3,0 -5,-6 -1,-2 0,-8 1,-2 5,-6 3,0", flat=True)
            if flowers and s.between(0, 1) < 0.25:
                s.star(s.pick(*flowers), 0, -8, 2.8, 5, 0.6, flat=True)


def masonry(s, area, left, top, right, bottom, colour=STONE, course=10, growth=1):
    """Fills the mask with stones; with `growth` above 1 they get larger towards the viewer, as paving."""
    s.paint(darker(darker(colour)), area, flat=True)
    y = top
    while y < bottom:
        x = left - s.between(0, course * 2)
        while x < right:
            length = course * s.between(1.6, 3) * growth**4
            s.poly(mix(colour, darker(colour), s.between(0, 0.7)),
                   [(x + 2, y), (x + length - 2, y), (x + length - 1, y + course / 2), (x + length - 2, y + course - 1),
                    (x + 1, y + course - 1), (x, y + course / 2)], within=area, shade=1, grain=(7, 4))
            x += length
        y, course = y + course, course * growth


def fence(s, left, right, y, height=16, colour=WOOD, gap=18):
    for rail in (0.8, 0.4):
        s.box(colour, left, y - height * rail, right - left, max(2, height / 9))
    for x in range(left, right + 1, gap):
        s.box(colour, x - 1, y - height, max(3, height / 7), height)


def jar(s, x, y, size=1, colour=TEAL):
    with s.at(x, y, size):
        body = s.blob(colour, "-4,0! -7,-7 -6,-12 -3,-14! 3,-14! 6,-12 7,-7 4,0!")
        s.box(CREAM, -2, -10, 4, 6, within=body, flat=True)
        s.box(s.pick(RED, STRAW, COAL), -4, -16, 8, 2.5)


def barrel(s, x, y, size=1):
    with s.at(x, y, size):
        body = s.blob(WOOD, "-9,0! -11,-11 -9,-22! 9,-22! 11,-11 9,0!", grain=(2, 16))
        for hoop in (-18, -6):
            s.box(COAL, -12, hoop, 24, 2, within=body, flat=True)
        s.oval(STRAW, 0, -22, 9, 2.5)


def shelves(s, left, top, width, rows):
    """A cabinet crowded with jars, boxes and scrolls."""
    s.box(darker(BARK), left, top, width, rows * 26, grain=(3, 30), shade=0)
    for row in range(1, rows + 1):
        y = top + row * 26
        for x in range(left + 11, left + width - 6, 16):
            colour, kind = s.pick(TEAL, RED, CREAM, BLUE, GOLD, PLUM, GREEN), s.between(0, 1)
            if kind < 0.55:
                jar(s, x, y - 2, s.between(0.75, 1.1), colour)
            elif kind < 0.8:
                s.box(colour, x - 6, y - 13, 12, 11)
                s.box(CREAM, x - 1, y - 13, 2, 11, flat=True)
            else:
                for u, v in ((-3, -5), (4, -5), (0, -11)):
                    s.oval(CREAM, x + u, y + v, 3)
                    s.oval(colour, x + u, y + v, 1.3, flat=True)
        s.box(WOOD, left, y - 2, width, 3, cast=3)
    for x in (left - 2, left + width - 2):
        s.box(WOOD, x, top, 4, rows * 26)


def parasol(s, x, y, size=1, colour=RED):
    with s.at(x, y, size, turn=-6):
        s.box(BARK, -1, -56, 2, 56, edge=False)
        canopy = s.blob(colour, "-34,-48! -18,-59 0,-65! 18,-59 34,-48! 0,-45", grain=(9, 3))
        for rib in range(-30, 31, 10):
            s.line(darker(colour), [(0, -65), (rib, -45)], within=canopy)
        s.line(CREAM, "-20,-57 0,-54 20,-57", 1.5, within=canopy)


def bench(s, x, y, size=1):
    """A tea bench under red felt, with dumplings and a pot."""
    with s.at(x, y, size):
        for _ in s.both_sides():
            s.box(BARK, 22, -10, 4, 10)
        s.box(darker(RED), -30, -14, 60, 7, shade=0)
        s.poly(RED, "-30,-14 -26,-20 26,-20 30,-14", shade=1)
        s.oval(CREAM, -10, -17, 9, 2)
        for index, colour in enumerate((GREEN, WHITE, (246, 160, 184))):
            s.oval(colour, -15 + index * 4.5, -20, 2.3)
        s.limb(TEAL, "12,-20 7,-22 5,-25", 2)
        s.oval(TEAL, 14, -21, 5, 4.2)
        s.line(STRAW, "10,-24 14,-30 18,-24")


def anvil(s, x, y, size=1):
    with s.at(x, y, size):
        s.box(WOOD, -15, -12, 30, 12, grain=(2, 12))
        s.blob(SLATE, "-13,-12! -7,-17 -9,-22! -20,-24 -28,-30! 20,-30! 20,-24! 9,-22 7,-17 13,-12!")
        s.box(lighter(STONE), -22, -30, 42, 1.5, flat=True)


def fox_statue(s, x, y, size=1, facing=1):
    with s.at(x, y, size, wide=facing):
        s.box(STONE, -14, -14, 28, 14, grain=(5, 4))
        s.box(STONE, -17, -18, 34, 4)
        s.limb(WHITE, "-8,-22 -16,-32 -13,-50", 5, 11, 1)
        s.blob(WHITE, "-11,-19! -9,-31 -1,-44 7,-43 9,-32 9,-19!")
        s.poly(WHITE, "-3,-46 -3,-62 3,-54 7,-62 9,-52 18,-47 8,-42 1,-42")
        s.poly(RED, "-2,-43 10,-42 7,-31")
        s.line(RED, "6,-51 9,-49")


def floating_island(s, x, y, size=1):
    """A crag adrift in the sky, with its lawn at height y."""
    with s.at(x, y, size):
        crag = s.poly(mix(STONE, PLUM, 0.35),
                      "-50,0 50,0 44,13 35,16 29,31 20,27 10,45 2,54 -8,36 -17,39 -26,22 -40,17", grain=(5, 14))
        for crack in ("-26,4 -21,16 -17,37", "4,6 8,22 2,50", "30,4 25,15 21,27"):
            s.line(COAL, crack, within=crag)
        for root in (-42, -30, -9, 17, 38):
            s.line(PINE, [(root, 2), (root + 2, 11), (root, s.between(16, 30))])
        s.oval(GREEN, 0, 0, 52, 7, grain=(6, 2), shade=2, cast=3)


def stall(s, x, y, size=1, colour=INDIGO):
    """A market stall under a striped awning."""
    with s.at(x, y, size):
        shelves(s, -38, -72, 76, 2)
        s.box(WOOD, -42, -20, 84, 20, grain=(2, 18), shade=2)
        for u in (-28, 0, 28):
            goods = s.pick(ORANGE, RED, GOLD, GREEN)
            for du, dv in ((-6, 0), (0, 0), (6, 0), (-3, -4), (3, -4)):
                s.oval(goods, u + du, -25 + dv, 3)
            s.poly(STRAW, [(u - 11, -24), (u + 11, -24), (u + 8, -17), (u - 8, -17)], grain=(2, 2))
        for index in range(8):
            low, high = -48 + index * 12, -38 + index * 9.5
            s.blob((colour, CREAM)[index % 2],
                   f"{high},-88! {high + 9.5},-88! {low + 12},-70! {low + 6},-64 {low},-70!", shade=1, cast=3)
        for _ in s.both_sides():
            lantern(s, 45, -64, 0.8)
