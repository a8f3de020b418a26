"""The speech balloon of talk choices and quest plates, and the rename button on the teahouse's sheet."""

from interface import parts
from kit import panels
from kit.canvas import Canvas
from kit.palette import GOLD, INK, JADE, PAPER, WOOD


def balloon():
    """440 x 160. The paper fills the top 128, with its middle 16 above the picture's."""
    canvas = Canvas(220, 80).paste(panels.paper.art(220, 64)).border(0, 0, 220, 64, WOOD[1], 3)
    canvas.border(1, 1, 218, 62, WOOD[3], 2)
    canvas.polygon([(19, 62), (40, 62), (13, 78)], WOOD[1]).polygon([(23, 60), (38, 60), (18, 72)], PAPER[4])
    return canvas.scaled(panels.PIXEL)


def writing_brush():
    canvas = Canvas(20, 20).line([(17, 2), (9, 10)], WOOD[4], 3).line([(9, 10), (8, 11)], GOLD[4], 4)
    return canvas.polygon([(6, 10), (10, 14), (6, 17), (1, 18), (2, 14)], PAPER[5]).outlined(INK)


def build(out):
    out.texture("101/202", balloon())
    parts.emit(out, {"101.100.20.png": parts.medallion(34, JADE, writing_brush())})
