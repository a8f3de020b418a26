"""The layout of the bank's two dialogs, and the strongbox that stands in them."""

from dungeon.layouts import TOP_RIGHT, free, label, picture
from interface import icons
from kit.canvas import Canvas
from kit.palette import EMBER, GOLD, INK, STONE, WOOD
from things.sketch import Sketch

_TOP, _MIDDLE, _BOTTOM = (0.5, 1), (0.5, 0.5), (0.5, 0)
_STRONGBOX = "101.100.strongbox.png"


def strongbox():
    box = Sketch(64, 56).box(WOOD, 4, 6, 56, 14, 3)
    for x, y in ((8, 15), (42, 14), (17, 11), (33, 9), (25, 13), (38, 17), (14, 18)):
        box.paste(icons.koban(16), x, y - 2)
    box.box(WOOD, 2, 26, 60, 28, 2).stroke(WOOD[1], 3, 35, 60, 35).stroke(WOOD[1], 3, 45, 60, 45)
    for x in (6, 52):
        box.box(STONE, x, 26, 6, 28).dots(GOLD[4], x + 2, 30, x + 2, 39, x + 2, 49)
    box.disc(GOLD, 23, 31, 18).rect(29, 37, 6, 6, GOLD[1]).rect(30, 38, 4, 4, INK).spark(50, 12).spark(12, 9)
    return Canvas(84, 84).glow(42, 42, 42, EMBER[4], 90).centre(box.finished())


def build(out):
    out.frame(_STRONGBOX, strongbox().scaled(3), "101/100")
    # The teahouse keeps that sheet loaded, so the layout names none.
    out.layout("101/100.qvl", [], [
        picture(1, _STRONGBOX, _MIDDLE, -400, -10),
        label(3, "金庫裡存著 %s 錢。\n%s", 28, _TOP, 0, -66, outline=INK),
        label(4, "身上的錢　%s 錢", 26, _BOTTOM, 0, 46, colour=GOLD[4], outline=INK),
        free(5, _MIDDLE, 190, -12),
        free(6, _MIDDLE, 390, -12, name="100.010.4.png"),
        free(7, TOP_RIGHT, -70, -66, name="100.010.1.png"),
    ])
