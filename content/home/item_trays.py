"""The trays on which items gather before they move between bag and storage, and the button that shows a capacity."""

from interface import icons, parts
from kit import panels
from kit.canvas import Canvas
from kit.palette import GOLD, INDIGO, INK, JADE, LACQUER, PAPER, WOOD
from things.sketch import Sketch


def bundle():
    """The bag: a knotted wrapping cloth."""
    cloth = Sketch(24, 22).leaf(JADE, 12, 8, 3, 1, 6).leaf(JADE, 12, 8, 21, 1, 6).orb(JADE, 1, 7, 22, 15)
    return cloth.orb(JADE, 9, 5, 6).dots(PAPER[5], 6, 14, 11, 16, 16, 13, 18, 17, 8, 18).finished()


#: From its place 35 screen pixels beyond the left edge to the right edge, so that nothing of the menu behind shows.
TRAY_WIDTH = 586
#: Down to the item board on a wide screen; the board, which rises 163 from the bottom, covers the rest.
TRAY_HEIGHT = 157
#: How much further it hangs, so that it still meets the board on a 4:3 screen, 852 screen pixels tall.
TRAY_REACH = 110


def tray(ramp, emblem):
    """The heading, and a hint that the start button covers. It hangs off the screen at the left, reaches down behind
    the item board and across to the right edge, under the close and filter buttons. Its two rows of five slots are
    pictures of their own, so that an item's card can leave out of sight those that it would cut."""
    height = TRAY_HEIGHT + TRAY_REACH
    canvas = Canvas(TRAY_WIDTH, height).paste(panels.window.art(TRAY_WIDTH, height + 16, WOOD, parts.DYED, 2), 0, -16)
    canvas.text(340, 57, "點兩下道具", PAPER[3]).text(340, 76, "放上托盤吧", PAPER[3])
    return canvas.paste(parts.signboard(176, 30, ramp), 88, 12).paste(emblem, 70 - emblem.width // 2,
                                                                      27 - emblem.height // 2)


def slot():
    """One place of the tray, under the icon of an item that is chosen."""
    return panels.well.art(48, 46, PAPER)


#: Clear rows under and over the tab: it stands 320 from the bottom, and the tray meets the board at 326, so the tab
#: would straddle their seam. The rows over it keep its caption, which sits a little below the middle, where it was.
TAB_CLEARANCE = 4


def size_button():
    """A tab that stands on the tray just above the item board, with a plus at its right."""
    plus = Canvas(12, 12).rect(4, 0, 4, 12, INK).rect(0, 4, 12, 4, INK).shaded(GOLD).padded(1).outlined()
    tab = panels.wood.art(156, 32, WOOD, 3)
    tab.paste(Canvas(24, 24).block(1, 1, 22, 22, JADE, 4).outlined().centre(plus), 128, 4)
    return Canvas(tab.width, tab.height + 2 * TAB_CLEARANCE).paste(tab, 0, TAB_CLEARANCE)


def build(out):
    parts.emit(out, {
        "101.100.11.png": tray(INDIGO, bundle()),
        "101.100.12.png": tray(LACQUER, icons.chest()),
        "101.100.13.png": size_button(),
        "101.100.14.png": slot(),
    })
