"""The speech balloon of talk choices and quest plates, and the rename button on the teahouse's sheet."""

from interface import parts
from kit import panels
from kit.canvas import Canvas
from kit.palette import GOLD, INK, JADE, PAPER, WOOD


def balloon():
    """440 x 136. The paper fills the top 104, with its middle 16 above the picture's."""
    canvas = Canvas(220, 68).paste(panels.paper.art(220, 52)).border(1, 1, 218, 50, WOOD[3], 2)
    canvas.polygon([(9, 50), (26, 50), (4, 60)], WOOD[1]).polygon([(12, 48), (26, 48), (8, 56)], PAPER[4])
    return canvas.scaled(panels.PIXEL)


def writing_brush():
    canvas = Canvas(20, 20).line([(17, 2), (9, 10)], WOOD[4], 3).line([(9, 10), (8, 11)], GOLD[4], 4)
    return canvas.polygon([(6, 10), (10, 14), (6, 17), (1, 18), (2, 14)], PAPER[5]).outlined(INK)


def build(out):
    out.texture("101/202", balloon())
    parts.emit(out, {"101.100.20.png": parts.medallion(34, JADE, writing_brush())})
