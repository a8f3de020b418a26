"""The palette's colours by the names that figures and scenery use, and how they turn in light and shade."""

from kit import palette


def _tone(first, second=None):
    """A colour of the palette, or the one half way between two, without its opacity."""
    return palette.mix(first, second or first)[:3]


INK = _tone(palette.INK)
NIGHT = _tone(palette.NIGHT[1])
INDIGO = _tone(palette.INDIGO[2])
VIOLET = _tone(palette.NIGHT[5], palette.PLUM[3])
LILAC = _tone(palette.PLUM[5], palette.SNOW[2])
PLUM = _tone(palette.PLUM[2])
PINK = _tone(palette.SAKURA[4], palette.SAKURA[3])
ROSE = _tone(palette.SAKURA[3], palette.SAKURA[2])
RED = _tone(palette.LACQUER[3])
ORANGE = _tone(palette.EMBER[3])
GOLD = _tone(palette.GOLD[4], palette.EMBER[4])
FLAME = _tone(palette.EMBER[5])
CREAM = _tone(palette.PAPER[4])
WHITE = _tone(palette.WHITE)
SKIN = _tone(palette.SKIN[4], palette.SKIN[5])
STRAW = _tone(palette.WOOD[5])
WOOD = _tone(palette.WOOD[3], palette.WOOD[4])
BARK = _tone(palette.WOOD[2])
LIME = _tone(palette.MOSS[4])
GREEN = _tone(palette.MOSS[3], palette.JADE[3])
PINE = _tone(palette.JADE[2])
TEAL = _tone(palette.JADE[3], palette.SPIRIT[2])
ICE = _tone(palette.SPIRIT[4], palette.SNOW[3])
BLUE = _tone(palette.INDIGO[4], palette.SPIRIT[2])
SLATE = _tone(palette.SNOW[0])
STONE = _tone(palette.STONE[3], palette.STONE[4])
STEEL = _tone(palette.SNOW[3])
COAL = _tone(palette.STONE[1])


def darker(colour):
    """The colour in shade, which leans to violet."""
    return colour[0] * 0.78, colour[1] * 0.7, colour[2] * 0.76 + 10


def lighter(colour):
    """The colour in light, which leans to yellow."""
    return min(255, colour[0] * 1.1 + 22), min(255, colour[1] * 1.1 + 20), min(255, colour[2] * 1.04 + 12)
