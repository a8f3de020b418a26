"""The one palette: a village of spirits at dusk.

A ramp holds six shades, [0] darkest to [5] lightest; [3] is the colour itself. Shadows lean to violet and lights
to lantern yellow, so that everything seems lit by the same evening.
"""


def rgb(digits, opacity=255):
    """The colour of six hexadecimal digits."""
    return (*bytes.fromhex(digits), opacity)


def ramp(shades):
    """A ramp from hexadecimal colours parted by spaces."""
    return tuple(rgb(shade) for shade in shades.split())


def alpha(colour, opacity):
    """The colour with another opacity (0 to 255)."""
    return (*colour[:3], opacity)


def mix(first, second, share=0.5):
    """The colour `share` of the way from the first to the second."""
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


CLEAR = (0, 0, 0, 0)
INK = rgb("1f1626")
WHITE = rgb("fffaf0")

NIGHT = ramp("120f24 1c1838 29244f 3a346b 524b8a 756cab")
PLUM = ramp("2e1838 4b2555 6e3674 944c8f bb72ab e0a5cb")
SAKURA = ramp("5c2547 8f3c62 c45c7e e8879c f7b3b9 ffdfd9")
LACQUER = ramp("3d1424 6b1c2b 9c2a30 c9413a e86d4e faa477")
EMBER = ramp("52221f 8a3a22 c25d26 ea8a33 f9b552 ffe08f")
GOLD = ramp("4d3020 7d5224 b07f2c dbad3f f3d568 fff3b3")
PAPER = ramp("75604f a38b6d c9b28a e4d3a9 f2e6c4 fcf6e1")
WOOD = ramp("2b1a1f 472a26 69402e 8f5c3a b58250 d6ad75")
MOSS = ramp("1c2b26 2f472c 4a6833 6f8f3f 9db856 cfdd87")
JADE = ramp("132b36 1b4a4d 267062 3d9a78 6cc496 b0e8bf")
INDIGO = ramp("171c3b 232f5e 334a85 4a6cab 7098cf a9c9e8")
SPIRIT = ramp("17365c 1f5f8a 2b92b3 4cc3d4 8ee8e6 d9fff7")
STONE = ramp("262433 3e3c4f 5c5a6e 82808f aca9b1 d8d4d1")
SKIN = ramp("6b3b3b a05f4f cf8b6a edb58c fad5ae ffeed6")
SNOW = ramp("55557d 7f82a8 a9afcc d0d5e6 ebedf5 ffffff")

#: The evening sky from the zenith to the horizon, for `Canvas.gradient`.
DUSK_SKY = (NIGHT[1], NIGHT[2], NIGHT[3], PLUM[2], PLUM[3], SAKURA[2], LACQUER[4], EMBER[4])
