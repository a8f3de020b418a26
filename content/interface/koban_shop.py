"""The rows and tags of the shop that sells koban, and the page of its welcome offer."""

from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, chance
from kit.palette import EMBER, GOLD, INDIGO, JADE, LACQUER, PAPER, PLUM, SAKURA, WOOD, alpha
from tables import items

#: In art pixels. A tag hangs over the row's right end, and both must fit the list.
ROW_WIDTH, ROW_HEIGHT, LARGE_HEIGHT = 290, 50, 76
TAG_SIZE = 48

WELCOME_PAGE = """
<h2>新村長賀禮</h2>
<p>恭喜就任！每位村長限購一次。</p>
<ul><li>小判 60 枚</li><li>{gift} 2 個</li></ul>
<p>小判立即到賬，道具請到「禮包」領取。</p>
"""


def row(height, ramp):
    """The amount is written beside the koban, and the price on the sunken plate."""
    middle = height // 2
    canvas = panels.lacquer.art(ROW_WIDTH, height, ramp, 2)
    pattern = parts.waves(ROW_WIDTH - 8, height - 8, 28, 8, alpha(ramp[4], 0), alpha(ramp[4], 36))
    canvas.paste(pattern, 4, 4).glow(23, middle, 18, GOLD[4], 90)
    koban = icons.koban(28)
    canvas.paste(koban, 23 - koban.width // 2, middle - koban.height // 2)
    return canvas.paste(panels.well.art(108, 26, ramp, 1), ROW_WIDTH - 128, middle - 13)


def welcome_row():
    canvas = row(LARGE_HEIGHT, LACQUER)
    dice = chance("welcome")
    for x in range(176, ROW_WIDTH - 24, 18):
        canvas.paste(icons.blossom(SAKURA, GOLD[4]), x, dice.randint(5, 11))
    return canvas


def tag(ramp):
    return panels.button.art(TAG_SIZE, TAG_SIZE, ramp)


def gift_tag():
    return tag(EMBER).centre(panels.well.art(36, 34, PAPER, 4), 0, -2)


def extra_tag():
    """The count is written above the word."""
    return tag(PLUM).centre(parts.caption("加贈"), 0, 9)


def advert_tag():
    screen = Canvas(26, 18).block(1, 1, 24, 16, WOOD).rect(3, 3, 20, 12, PAPER[5])
    screen.polygon([(10, 5), (17, 8), (17, 9), (10, 12)], LACQUER[3])
    return tag(JADE).centre(screen.outlined(), 0, -10).centre(parts.caption("廣告"), 0, 9)


def build(out):
    parts.emit(out, {
        "120.100.1.png": row(ROW_HEIGHT, INDIGO),
        "120.100.2.png": row(LARGE_HEIGHT, PLUM),
        "120.100.10.png": gift_tag(),
        "120.100.11.png": extra_tag(),
        "120.100.12.png": advert_tag(),
    })
    out.texture("120/p1b.pvr.ccz", welcome_row().scaled(panels.PIXEL))
    out.page("koban_welcome", "購入特典★", WELCOME_PAGE.format(gift=items.PANACEA.name))
