"""The market's rack, its catalogue tabs and its seal, and the layout of the selling counter."""

from dungeon.layouts import free, label, picture
from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, lettering
from kit.palette import GOLD, INDIGO, LACQUER, NIGHT, PAPER, SNOW, WHITE, WOOD, alpha

_MIDDLE = (0.5, 0.5)
_SELECTION = 1  # the group that is redrawn when the selection changes

COUNTER = [
    picture(10, "105.100.20.png", _MIDDLE, -220, -5),
    picture(11, "105.100.21.png", _MIDDLE, 300, 50),
    label(1, "請選擇要賣的道具（最多10個）", 26, _MIDDLE, -220, 150, outline=NIGHT[0]),
    label(2, "%s 錢", 34, _MIDDLE, 300, 28, GOLD[4], NIGHT[0], group=_SELECTION),
    label(3, "點選已放上的道具即可取回。貨款會存進蛤蟆金庫。", 20, _MIDDLE, -220, -158, PAPER[3]),
    free(4, _MIDDLE, -430, 47, group=_SELECTION),
    free(5, _MIDDLE, 300, -90),
]


def rack():
    """A stall of dark cloth under a striped awning."""
    stall = parts.dyed_window(284, 250)
    for index, x in enumerate(range(2, 282, 14)):
        cloth = LACQUER[1:] if index % 2 else PAPER[1:]
        stall.paste(Canvas(16, 13).rect(1, -5, 14, 16, cloth[2], 4).rect(1, 0, 14, 2, cloth[1]).outlined(), x - 1, 0)
    return stall.rect(1, 0, 282, 1, WOOD[0])


def sword():
    blade = Canvas(20, 20).line([(6, 13), (17, 2)], SNOW[4], 3).line([(7, 14), (17, 4)], SNOW[2])
    return blade.line([(2, 17), (5, 14)], WOOD[3], 3).line([(3, 10), (9, 16)], GOLD[3], 2).outlined()


def catalogue_tab(name, emblem, ramp):
    """Leads to the other catalogue. It is narrow enough to stay clear of an item's card."""
    tab = panels.button.art(36, 68, ramp).centre(emblem, 0, -18)
    for row, character in enumerate(name):
        tab.centre(parts.caption(character), 0, 2 + 17 * row)
    return tab


def sold_seal():
    seal = Canvas(46, 26).rect(0, 0, 46, 26, LACQUER[2], 3).border(2, 2, 42, 22, WHITE, 2)
    return seal.centre(lettering("售完", WHITE)).padded(1).outlined()


def tray():
    """Holds the ten slots."""
    return panels.wood.art(280, 124, WOOD, 2).centre(panels.well.art(270, 114, NIGHT, 1))


def price_plate():
    plate = panels.lacquer.art(170, 66).wash(10, 29, 150, 1, alpha(GOLD[2], 140))
    return plate.centre(parts.caption("賣出總額"), 10, -15).centre(icons.coin(), -36, -15)


def build(out):
    parts.emit(out, {
        "105.100.1.png": catalogue_tab("裝備", sword(), INDIGO),
        "105.100.2.png": catalogue_tab("道具", icons.gourd(), LACQUER),
        "105.100.10.png": sold_seal(),
        "105.100.20.png": tray(),
        "105.100.21.png": price_plate(),
    })
    out.texture("105/201.pvr.ccz", rack().scaled(panels.PIXEL))
    # The shop holds the sheet: a layout would take it along when it goes.
    out.layout("105/101.qvl", [], COUNTER)
