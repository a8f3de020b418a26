"""The sheet that every scene has loaded: buttons, the alert's scroll, equipment backs, charms and reward icons."""

from interface import icons, parts
from kit import panels
from kit.canvas import Canvas
from kit.palette import (EMBER, GOLD, INDIGO, INK, JADE, LACQUER, MOSS, NIGHT, PAPER, PLUM, SNOW, STONE, WHITE, WOOD,
                         alpha, mix)

#: Lighter than their ramps, so that the mid-toned outlines of the captions stand out on them.
VERMILION, SKY, CELADON = ([mix(shade, lighter, 0.65) for shade, lighter in zip(ramp, (*ramp[1:], WHITE))]
                           for ramp in (LACQUER, INDIGO, JADE))
#: Frame number to width, height and colour. The wide one stands in columns 100 apart, and leaves a gap between.
BUTTONS = {2: (172, 92, VERMILION), 3: (172, 92, SKY), 4: (200, 104, VERMILION), 5: (200, 104, SKY),
           6: (256, 96, CELADON), 7: (180, 62, EMBER), 8: (220, 80, PLUM), 9: (140, 64, PLUM)}
ROLLER_WIDTH = 340
KNOB = 13


def roller(width=ROLLER_WIDTH):
    """The scroll's rod, wrapped in green brocade. The alert's title stands on it."""
    half = Canvas(width // 2, 30).column(4, 9, KNOB, 12, WOOD, lying=True).column(1, 6, 7, 18, GOLD, lying=True)
    half.column(KNOB, 1, width // 2, 28, (MOSS[0], MOSS[0], *MOSS[1:4]), lying=True)
    half.column(KNOB, 1, 4, 28, GOLD, lying=True).column(KNOB + 6, 1, 1, 28, GOLD, lying=True)
    return half.mirrored().outlined()


def roller_pattern():
    """Crests that slide over the rod as it turns, clear of the title."""
    half = Canvas(ROLLER_WIDTH // 2, 125)
    crest = icons.blossom(GOLD, GOLD[5]).faded(0.75)
    for step in range(5):
        half.paste(crest, 27, step * 25 + 7).paste(crest, 43, step * 25 - 5).paste(crest, 43, step * 25 + 20)
    return half.mirrored()


def scroll_paper():
    """One row of the scroll's paper, which the alert stretches."""
    half = Canvas(153, 1, PAPER[4])
    edge = (INK, MOSS[1], MOSS[2], GOLD[3], *[MOSS[2]] * 5, MOSS[1], GOLD[3], PAPER[2], PAPER[3], mix(*PAPER[3:5]))
    for x, colour in enumerate(edge):
        half.dot(x, 0, colour)
    return half.mirrored().resized(612, 1)


#: Tall enough that a description of two lines stays clear of the tallest button that a screen stands on the card's
#: foot.
ITEM_CARD = (246, 120)


def item_card():
    canvas = parts.dyed_window(*ITEM_CARD).paste(panels.well.art(54, 54, NIGHT, 1), 16, 11)
    return canvas.rect(84, 37, 148, 1, GOLD[2])


def equipment_back(ramp, rim):
    canvas = Canvas(48, 48).rect(0, 0, 48, 48, INK, 5).block(1, 1, 46, 46, rim, 4).rect(3, 3, 42, 42, ramp[0], 3)
    return canvas.rect(4, 4, 40, 40, ramp[1], 2).ellipse(7, 7, 34, 34, mix(ramp[1], ramp[2], 0.6))


def check_mark():
    """White, because each screen tints it."""
    points = [(5, 25), (11, 19), (19, 27), (37, 7), (43, 13), (19, 40)]
    return Canvas(48, 48).solid(points, (*SNOW[:2], SNOW[3], WHITE, WHITE), 2).outlined().outlined()


def charm(ramp, shade):
    """A hanging paper charm with room for three characters."""
    corners = [(1, 4), (5, 1), (20, 1), (24, 4), (24, 52), (1, 52)]
    canvas = Canvas(26, 54).polygon(corners, ramp[shade + 1]).rect(3, 5, 20, 46, ramp[shade])
    return canvas.outlined()


def build(out):
    for number, (width, height, ramp) in BUTTONS.items():
        out.frame(f"100.010.{number}.png", panels.button(width, height, ramp))
    out.frame("100.010.23.png", scroll_paper())
    parts.emit(out, {
        "100.010.1.png": parts.medallion(46, LACQUER, icons.return_arrow()),
        "100.010.10.png": Canvas(9, 9).ball(1, 1, 7, 7, GOLD).outlined(),
        "100.010.11.png": item_card(),
        "100.010.21.png": roller(),
        "100.010.22.png": roller_pattern(),
        "100.010.30.png": equipment_back(STONE[1:], WOOD),
        "100.010.31.png": equipment_back(LACQUER[1:], GOLD),
        "100.010.32.png": equipment_back(INDIGO[1:], GOLD),
        "100.010.33.png": check_mark(),
        "100.010.35.png": charm(JADE, 2).rect(11, 0, 4, 4, LACQUER[3]),
        "100.010.36.png": charm(STONE, 1).border(6, 10, 14, 36, alpha(STONE[3], 200)).faded(0.7),
        "100.010.41.png": icons.rising_arrow(),
        "100.010.42.png": icons.coins(),
        "100.010.46.png": Canvas(24, 24).centre(icons.koban(22)),
    })
    upright = {"001_1.png": Canvas(306, 220, WHITE), "001_2.png": panels.washi.art(306, 220),
               "001_3.png": roller(246).rotated(90)}
    for name, art in upright.items():
        out.frame(name, art.scaled(panels.PIXEL), "200/001")
