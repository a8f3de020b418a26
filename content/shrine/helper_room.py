"""The shelf of the helper spirits, and the altar where they are strengthened."""

from dungeon.layouts import LEFT, RIGHT, free, label, picture
from figures import props
from figures.colours import BARK, GOLD as BRASS, PLUM as PURPLE, RED
from figures.stage import Stage
from interface import parts
from kit import panels
from kit.canvas import Canvas
from kit.palette import GOLD, JADE, LACQUER, NIGHT, PAPER, SPIRIT, WOOD

MIDDLE = (0.5, 0.5)
#: The elements that the screen refreshes when the offering changes.
OFFERING = 1
BAR_WIDTH = 170


def shelf():
    canvas = parts.dyed_window(285, 255, LACQUER)
    rope = Stage(0, 285, 30)
    with rope.at(142.5, 0):
        props.sacred_rope(rope, 126, 6, 1)
    return canvas.paste(rope.canvas())


def cushion(s, half):
    s.blob(PURPLE, [(-half, 3), (-half + 4, -4), (0, -5), (half - 4, -4), (half, 3), (0, 6)], shade=2)
    for _ in s.both_sides():
        s.oval(BRASS, half - 1, 4, 2, 3)


def niche():
    s = Stage(0, 56, 56)
    with s.at(28, 44):
        cushion(s, 21)
    return panels.wood.art(56, 56).paste(panels.well.art(50, 50, PAPER, 3), 3, 3).paste(s.canvas(inked=True))


def altar():
    s = Stage(0, 180, 130)
    with s.at(90, 106):
        s.box(BARK, -46, 10, 92, 12, grain=(12, 2))
        s.box(RED, -56, 5, 112, 7)
        cushion(s, 42)
        for side in (-1, 1):
            props.stone_lantern(s, side * 72, 22, 0.95)
    return Canvas(180, 130).glow(90, 60, 60, SPIRIT[3], 110).paste(s.canvas(inked=True))


def layout():
    left, right = -300, 215
    return [
        picture(20, "106.102.1.png", MIDDLE, left, 68),
        free(1, MIDDLE, left, 76, scale=4),
        label(2, "", 32, MIDDLE, left, -92, outline=WOOD[0][:3]),
        label(3, "Lv %d", 30, MIDDLE, left - BAR_WIDTH, -138, align=LEFT, group=OFFERING),
        label(4, "最高 Lv %d", 24, MIDDLE, left + BAR_WIDTH, -140, colour=PAPER[2][:3], align=RIGHT),
        picture(6, "106.102.2.png", MIDDLE, left, -174),
        free(7, MIDDLE, left, -174, name="106.102.3.png", group=OFFERING),
        label(8, "點選空格，供奉倉庫裡的道具", 26, MIDDLE, right - 20, 164),
        picture(21, "106.102.4.png", MIDDLE, right, 18),
        free(9, MIDDLE, right - 210, 70, group=OFFERING),
        label(5, "獲得經驗值 +%d", 28, MIDDLE, right - 270, -150, colour=GOLD[4][:3], align=LEFT, group=OFFERING),
        free(10, MIDDLE, right + 170, -154),
    ]


def build(out):
    out.texture("106/201", shelf().scaled(panels.PIXEL))
    out.texture("106/202", niche().scaled(panels.PIXEL))
    parts.emit(out, {
        "106.102.1.png": altar(),
        "106.102.2.png": panels.lacquer.art(BAR_WIDTH + 6, 13, NIGHT, 0),
        "106.102.3.png": Canvas(BAR_WIDTH, 7).column(0, 0, BAR_WIDTH, 7, JADE, lying=True),
        "106.102.4.png": panels.lacquer.art(280, 120, LACQUER, 1),
    })
    out.layout("106/102.qvl", ["106/102.plist"], layout())
