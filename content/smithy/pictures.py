"""The smithy's furniture: the rack of equipment with its lanterns, the tray of materials and the capacity plate."""

from interface import parts
from kit import panels
from kit.canvas import Canvas
from kit.palette import EMBER, GOLD, INK, JADE, LACQUER, NIGHT, STONE, WHITE, WOOD, alpha


def _iron_strap(height):
    strap = Canvas(9, height).block(0, 0, 9, height, STONE[:1] + STONE[:5]).border(0, 0, 9, height, INK)
    for y in range(24, height - 4, 22):
        strap.rect(3, y, 3, 3, STONE[1]).rect(3, y, 2, 2, STONE[4])
    return strap


def rack():
    """Dark planks between iron-bound posts, under a beam. It is open at the foot, where the icons scroll away."""
    width, height, plank = 290, 254, 34
    canvas = panels.grain.art(height, width, WOOD, 1).rotated(90)
    for x in range(9 + plank, width - plank, plank):
        canvas.rect(x, 0, 1, height, WOOD[0]).wash(x + 1, 0, 1, height, alpha(WOOD[3], 50))
    canvas.wash(0, 15, width, 4, alpha(INK, 110))
    canvas.paste(_iron_strap(height), 0, 0).paste(_iron_strap(height), width - 9, 0)
    return canvas.paste(panels.wood.art(width, 15, WOOD, 3), 0, 0)


def lantern(flame):
    """An iron lantern whose flame is `flame` pixels high. It stands left of the middle, as the rack's right post is
    off the screen."""
    body = Canvas(18, 26).rect(4, 7, 10, 13, EMBER[2]).ellipse(4, 19 - flame - 1, 10, flame + 2, EMBER[3])
    body.ellipse(6, 19 - flame, 6, flame, EMBER[4]).ellipse(8, 21 - flame, 2, flame - 3, EMBER[5])
    body.rect(3, 7, 1, 13, STONE[3]).rect(14, 7, 1, 13, STONE[2]).block(2, 19, 14, 3, STONE)
    body.solid([(1, 7), (6, 3), (11, 3), (16, 7)], STONE).rect(8, 1, 2, 2, GOLD[3])
    return Canvas(52, 40).glow(20, 20, 11 + flame, EMBER[4], 90).centre(body.outlined(), -6)


def tray():
    """Large enough to hide the talk box, with room for five icons in a row."""
    width, height = 288, 84
    canvas = panels.wood.art(width + 6, height + 4, WOOD, 2)
    canvas.paste(panels.well.art(width + 6, height - 6, NIGHT, 1), -4, 4)
    return canvas.cropped(6, 0, width, height)


def header():
    """A ribbon with a swallowtail, long enough to hide the talk box's name plate."""
    outline = [(-2, 1), (157, 1), (150, 11), (157, 21), (-2, 21)]
    canvas = Canvas(160, 23).solid(outline, LACQUER[:1] + LACQUER[:5])
    return canvas.rect(0, 2, 154, 1, GOLD[3]).rect(0, 20, 154, 1, GOLD[2]).outlined()


def capacity_plate():
    """Its text stands left of a round button with a plus."""
    plus = Canvas(14, 14).rect(5, 1, 4, 12, WHITE).rect(1, 5, 12, 4, WHITE).outlined(JADE[1])
    canvas = Canvas(160, 30).paste(panels.wood.art(146, 26, WOOD, 3), 0, 2)
    return canvas.paste(parts.medallion(30, JADE, plus), 130, 0)


def build(out):
    for number, picture in ((201, rack()), (204, tray()), (205, header()), (210, capacity_plate())):
        out.texture(f"104/{number}.pvr.ccz", picture.scaled(panels.PIXEL))
    out.sprite("104/202", {"idle": [lantern(flame) for flame in (7, 9, 8, 6)]})
