"""A plot of the farm: the bare bed, the four stages of growth and the harvest. Beds lie 128 wide and 64 high."""

from interface import icons
from kit.canvas import Canvas
from kit.palette import EMBER, GOLD, INK, JADE, LACQUER, MOSS, PAPER, SAKURA, WOOD
from things.sketch import Sketch

_WIDTH, _HEIGHT = 128, 120
_MIDDLE = (64, 85)
_RIDGES = (-0.56, 0, 0.56)
_HARVEST_FRAMES = 7


def _point(along, across):
    """A place on the bed; both run from -1 to 1."""
    return round(_MIDDLE[0] + 29 * (along + across)), round(_MIDDLE[1] + 14.5 * (across - along))


def _diamond(reach, drop=0):
    corners = (_point(along * reach, across * reach) for along, across in ((-1, -1), (1, -1), (1, 1), (-1, 1)))
    return [(x, y + drop) for x, y in corners]


def bed():
    canvas = Canvas(_WIDTH, _HEIGHT)
    for drop in range(4, 0, -1):
        canvas.polygon(_diamond(1, drop), WOOD[2])
    canvas.polygon(_diamond(1), WOOD[4]).polygon(_diamond(0.9), WOOD[0]).polygon(_diamond(0.88, 1), WOOD[1])
    for across in _RIDGES:
        for drop, width, colour in ((2, 6, WOOD[0]), (0, 6, WOOD[2]), (-2, 2, WOOD[3])):
            canvas.line([(x, y + drop) for x, y in (_point(-0.76, across), _point(0.76, across))], colour, width)
    return canvas.speckle(WOOD[1], 0.1, 1, on=WOOD[2]).speckle(WOOD[3], 0.18, 2, on=WOOD[4]).outlined()


def _plant():
    return Sketch(24, 30)


def seedling():
    return _plant().stroke(MOSS[4], 12, 29, 12, 25).orb(MOSS, 7, 23, 5, 3).orb(MOSS, 13, 22, 5, 3)


def shoot():
    return _plant().rod(MOSS, 2, 12, 29, 12, 21).leaf(MOSS, 11, 24, 4, 18, 5).leaf(MOSS, 13, 22, 20, 15, 5)


def bush():
    plant = _plant().rod(MOSS, 2, 12, 29, 12, 14).leaf(JADE, 12, 19, 4, 10, 6).leaf(JADE, 12, 19, 20, 10, 6)
    return plant.leaf(MOSS, 12, 26, 1, 20, 6).leaf(MOSS, 12, 26, 22, 20, 6).leaf(MOSS, 12, 18, 12, 6, 7)


def flowering():
    return bush().orb(SAKURA, 10, 5, 5).orb(SAKURA, 4, 15, 4).dots(GOLD[5], 12, 7, 5, 16)


def fruiting():
    return bush().orb(EMBER, 8, 3, 9).orb(LACQUER, 2, 13, 8).orb(EMBER, 14, 15, 8)


def _spots():
    """Back to front."""
    return sorted((_point(along, across) for along in _RIDGES for across in _RIDGES), key=lambda spot: spot[1])


def planted(plant):
    canvas, picture = bed(), plant.finished()
    for x, y in _spots():
        canvas.ellipse(x - 5, y - 2, 10, 4, WOOD[1]).paste(picture, x - 14, y - 31)
    return canvas


def with_teahouse_sign(canvas):
    sign = Sketch(26, 36).box(WOOD, 11, 16, 4, 20).box(PAPER, 0, 0, 26, 22, 2).finished()
    return canvas.paste(sign.centre(icons.paw().tinted(LACQUER[3]), 0, -7), 4, 50)


def harvest(step):
    """The crop leaps out of the ground, row after row, and turns to sparks."""
    canvas, crop = bed(), fruiting().finished()
    for order, (x, y) in enumerate(_spots()):
        age = step - order // 3
        if age > 0:
            canvas.ellipse(x - 4, y - 2, 8, 4, INK)
        if age <= 2:
            canvas.paste(crop.tinted(GOLD[5], 0.3 * max(age, 0)), x - 14, y - 31 - 11 * max(age, 0))
        elif age <= 4:
            spark = Sketch(7, 7).spark(3, 3, GOLD[5 if age == 3 else 3])
            for right, up in ((0, 44), (-3 * age, 34), (3 * age, 36)):
                canvas.paste(spark, x + right - 3, y - up - 3 * age)
    return canvas


def build(out):
    out.sprite("102/100", {"idle": [bed()], "crop": (0.11, [*map(harvest, range(1, _HARVEST_FRAMES)), bed()])})
    for stage, plant in enumerate((seedling, shoot, flowering, fruiting), start=1):
        out.frame(f"102.100.{stage}.png", planted(plant()))
    out.frame("102.100.1_1.png", with_teahouse_sign(planted(seedling())))
