"""The sheet that shows the player's character in detail."""

from dungeon.layouts import CENTRE, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, free, label
from interface import parts
from kit import panels
from kit.canvas import lettering
from kit.palette import GOLD, INDIGO, JADE, LACQUER, MOSS, NIGHT, PAPER, SNOW, SPIRIT, WHITE, WOOD, alpha

_VALUES, _EQUIPMENT = 1, 2  # the groups that are redrawn together
_ELEMENTS = (("火", LACQUER), ("水", INDIGO), ("雷", GOLD), ("土", WOOD), ("木", MOSS))
#: The tops of the rows of charms: the form's own, then those of two worn pieces.
_ROW_TOPS = (310, 414, 518)
_ROW_HEIGHT = 100


def _text(id, text, size, x, y, colour=None, align=LEFT, group=0):
    return label(id, text, size, TOP_LEFT, x, -y, colour, align=align, group=group)


def _parameter(id, name, y):
    return [_text(100 + id, name, 24, 216, y), _text(id, "%d", 24, 312, y, group=_VALUES)]


def _charms(id, row, group=0):
    return free(id, TOP_LEFT, 160, -_ROW_TOPS[row] - 11, scale=0.86, group=group)


def _piece(id, row):
    return free(id, TOP_LEFT, 74, -_ROW_TOPS[row] - _ROW_HEIGHT // 2, scale=0.86, group=_EQUIPMENT)


LAYOUT = [
    free(1, TOP_LEFT, 112, -238, aY=0, scale=2),
    _text(3, "", 28, 216, 42, GOLD[4]),
    _text(2, "", 20, 216, 74, PAPER[2]),
    _text(4, "Lv.%d", 24, 462, 74, align=RIGHT, group=_VALUES),
    free(6, TOP_LEFT, 218, -100, name="010.300.6.png", align=LEFT, group=_VALUES),
    _text(7, "體力上限　%d", 24, 216, 132, group=_VALUES),  # The fairy's room writes a line of its own here.
    *_parameter(8, "攻擊力", 162),
    *_parameter(9, "防禦力", 192),
    free(17, TOP_LEFT, 250, -243, name="010.300.1%d.png", group=_VALUES),
    _text(114, "妖精\n特性", 22, 74, _ROW_TOPS[0] + _ROW_HEIGHT // 2, PAPER[2], CENTRE),
    _charms(14, 0),
    _piece(10, 1),
    _charms(11, 1, _EQUIPMENT),
    _piece(12, 2),
    _charms(13, 2, _EQUIPMENT),
    free(16, TOP_RIGHT, 60, -60, name="100.010.1.png"),
]


def back():
    canvas = parts.dyed_window(250, 320)
    canvas.paste(panels.well.art(88, 94, NIGHT, 2).glow(44, 52, 42, SPIRIT[3], 70), 12, 12)
    canvas.ellipse(32, 92, 48, 10, NIGHT[1]).paste(panels.well.art(130, 8, NIGHT, 1), 108, 46)
    for row, top in enumerate(_ROW_TOPS):
        canvas.wash(12, top // 2, 226, _ROW_HEIGHT // 2, alpha(NIGHT[0], 110))
        canvas.rect(62, top // 2 + 3, 172, 1, GOLD[1])  # The charms hang from this cord.
        if row > 0:
            # An empty slot's caption is quieter than the texts, yet still reads on the dark well.
            canvas.paste(panels.well.art(40, 40, NIGHT, 2).centre(lettering("裝備", SNOW[2])), 17, top // 2 + 5)
    return canvas


def experience_bar():
    return panels.washi.art(128, 5, JADE).rect(0, 0, 128, 1, JADE[5]).rect(0, 4, 128, 1, JADE[3])


def build(out):
    emblems = {f"010.300.1{number}.png": parts.medallion(28, ramp, lettering(character, WHITE))
               for number, (character, ramp) in enumerate(_ELEMENTS, 1)}
    parts.emit(out, {**emblems, "010.300.6.png": experience_bar()})
    out.texture("010/301", back().scaled(panels.PIXEL))
    out.layout("010/300.qvl", ["010/300.plist"], LAYOUT)
