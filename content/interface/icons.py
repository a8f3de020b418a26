"""The small emblems of the interface, in art pixels, each outlined and with room for its outline."""

from kit.canvas import Canvas, sprite
from kit.palette import (CLEAR, EMBER, GOLD, INDIGO, INK, JADE, LACQUER, MOSS, PAPER, PLUM, SAKURA, SNOW, SPIRIT, STONE,
                         WHITE, WOOD)

RETURN_ARROW = """
    .......#..............
    ......##..............
    .....###..............
    ....############......
    ...###############....
    ..#################...
    ...#################..
    ....################..
    .....###.......######.
    ......##........#####.
    .......#.........####.
    .................####.
    ................#####.
    ...............######.
    ......##############..
    ......##############..
    ......#############...
    ......###########.....
"""
PAW = """
    ......###....###......
    .....#####..#####.....
    .....#####..#####.....
    .....#####..#####.....
    .###.#####..#####.###.
    #####.###....###.#####
    #####............#####
    #####....####....#####
    #####..########..#####
    .###..##########..###.
    .....############.....
    ....##############....
    ...################...
    ...################...
    ...################...
    ....######..######....
    .....####....####.....
"""
FLAME = """
    ........b.....
    .......bb.....
    ......bbb.....
    .....bbcb..b..
    ....bbccb..b..
    ...bbcccbbbb..
    ..bbcccccbbbb.
    .bbccddcccbbb.
    .bccddddcccbba
    bbcddddddccbba
    bbcdkdddkdcbba
    bbcdkdddkdcbba
    bbcddddddccbaa
    .bbcddddccbba.
    .abbcccccbbaa.
    ..aabbbbbaaa..
    ....aaaaaa....
"""
HEART = """
    ..###...###..
    .#####.#####.
    #############
    #############
    #############
    .###########.
    ..#########..
    ...#######...
    ....#####....
    .....###.....
    ......#......
"""


def shape(art, ramp, depth=1):
    """A silhouette drawn with "#", shaded and outlined."""
    return sprite(art, {"#": INK}).shaded(ramp, depth).padded(1).outlined()


def return_arrow():
    return shape(RETURN_ARROW, (*PAPER[:2], PAPER[3], PAPER[5], WHITE))


def paw():
    return shape(PAW, SAKURA, 2)


def heart():
    return shape(HEART, SAKURA, 2)


def soul(ramp=SPIRIT):
    return sprite(FLAME, {"abcd": ramp[2:], "k": ramp[0]}).padded(1).outlined()


def coin(size=18):
    """A copper with a square hole."""
    metal = (*WOOD[:2], EMBER[1], EMBER[2], EMBER[3], EMBER[4])
    canvas = Canvas(size, size).ellipse(0, 0, size, size, INK).shaded(metal)
    canvas.ring(2, 2, size - 4, size - 4, EMBER[1]).ellipse(3, 3, size - 6, size - 6, EMBER[3])
    middle = size // 2
    canvas.rect(middle - 3, middle - 3, 6, 6, EMBER[5]).rect(middle - 2, middle - 2, 5, 5, EMBER[2])
    return canvas.rect(middle - 2, middle - 2, 4, 4, INK).padded(1).outlined()


def koban(height=20):
    """The oval gold piece."""
    width = height * 7 // 10
    canvas = Canvas(width, height).rect(0, 0, width, height, INK, width // 2).shaded((*GOLD[:3], GOLD[4], GOLD[5]))
    for y in range(4, height - 3, 2):
        canvas.rect(2, y, width - 4, 1, GOLD[3])
    left = width // 2 - 2
    canvas.rect(left, 2, 4, 2, GOLD[2]).rect(left, height - 4, 4, 2, GOLD[2])
    canvas.rect(left, 6, 4, height - 12, GOLD[1]).rect(left + 1, 7, 2, height - 14, GOLD[3])
    return canvas.padded(1).outlined()


def coins():
    return Canvas(24, 24).paste(coin(14), 8, 0).paste(coin(16), 0, 6)


def rising_arrow():
    canvas = Canvas(24, 24).solid([(11, 1), (12, 1), (21, 11), (16, 11), (16, 21), (7, 21), (7, 11), (2, 11)], JADE, 2)
    return canvas.rect(10, 9, 2, 8, JADE[5]).outlined()


def gift():
    canvas = Canvas(28, 28).block(3, 13, 22, 13, LACQUER).block(1, 8, 26, 6, LACQUER).rect(3, 14, 22, 1, LACQUER[1])
    canvas.column(12, 8, 5, 18, GOLD)
    for x in (5, 15):
        canvas.ring(x, 1, 9, 8, GOLD[4], 2)
    return canvas.ball(12, 4, 5, 5, GOLD).outlined()


def checklist():
    canvas = Canvas(28, 30).rect(4, 3, 20, 24, PAPER[5]).rect(22, 3, 2, 24, PAPER[3])
    for y in (9, 15, 21):
        canvas.rect(13, y, 8, 1, WOOD[2]).line([(6, y - 1), (8, y + 1), (11, y - 2)], LACQUER[3])
    for y in (1, 25):
        canvas.rect(1, y + 1, 26, 2, GOLD[3]).column(3, y, 22, 4, JADE, lying=True)
    return canvas.outlined()


def notice_board():
    canvas = Canvas(30, 30).column(13, 20, 4, 9, WOOD).block(3, 6, 24, 17, WOOD).rect(5, 8, 20, 13, PAPER[5])
    canvas.solid([(1, 7), (14, 1), (15, 1), (28, 7)], INDIGO)
    for x in (7, 20):
        canvas.rect(x, 10, 1, 9, PAPER[1]).rect(x + 2, 10, 1, 6, PAPER[1])
    return canvas.rect(13, 9, 4, 7, LACQUER[3]).rect(13, 18, 4, 2, LACQUER[3]).outlined()


def village_map():
    """A folded map with a road, a pond and a shrine gate."""
    canvas = Canvas(36, 28)
    for fold, colour in enumerate((PAPER[5], PAPER[3], PAPER[4])):
        x, (near, far) = 1 + fold * 11, (1, 4) if fold == 1 else (4, 1)
        canvas.polygon([(x, near), (x + 11, far), (x + 11, far + 22), (x, near + 22)], colour)
    canvas.polygon([(3, 12), (7, 6), (11, 12)], MOSS[3]).polygon([(9, 13), (13, 7), (17, 13)], MOSS[2])
    canvas.ellipse(24, 17, 8, 5, SPIRIT[3])
    for x, y in ((4, 21), (8, 19), (12, 18), (16, 19), (20, 17)):
        canvas.rect(x, y, 2, 1, WOOD[2])
    canvas.rect(22, 6, 10, 2, LACQUER[3]).rect(23, 9, 8, 1, LACQUER[3])
    return canvas.rect(24, 8, 2, 7, LACQUER[2]).rect(28, 8, 2, 7, LACQUER[2]).outlined()


def funnel():
    return Canvas(11, 15).solid([(1, 1), (9, 1), (9, 3), (6, 7), (6, 13), (4, 12), (4, 7), (1, 3)], SNOW).outlined()


def gourd():
    canvas = Canvas(24, 26).block(10, 1, 4, 4, WOOD).ball(7, 4, 10, 9, EMBER).ball(4, 11, 16, 14, EMBER)
    canvas.rect(8, 11, 8, 2, LACQUER[3]).line([(16, 12), (20, 12), (21, 16)], LACQUER[3])
    return canvas.rect(11, 16, 2, 6, WHITE).rect(9, 18, 6, 2, WHITE).outlined()


def rice_ball():
    corners = [(10, 3), (13, 3), (16, 6), (22, 16), (22, 19), (19, 22), (4, 22), (1, 19), (1, 16), (7, 6)]
    canvas = Canvas(24, 26).solid(corners, (*SNOW[:2], SNOW[3], SNOW[4], SNOW[5]), 2)
    return canvas.rect(8, 14, 8, 9, MOSS[1]).ball(10, 8, 4, 4, LACQUER).outlined()


def talisman():
    canvas = Canvas(24, 26).block(6, 1, 12, 24, PAPER).rect(7, 2, 10, 22, PAPER[5]).ring(8, 4, 8, 8, PLUM[3])
    canvas.rect(11, 7, 2, 2, LACQUER[3]).rect(11, 13, 2, 9, LACQUER[3])
    return canvas.rect(9, 15, 6, 1, LACQUER[3]).rect(9, 18, 6, 1, LACQUER[3]).outlined()


def bell():
    canvas = Canvas(24, 26).ring(8, 1, 8, 8, LACQUER[3], 2).ball(3, 6, 18, 18, GOLD).rect(3, 14, 18, 1, GOLD[1])
    return canvas.ellipse(10, 17, 4, 3, GOLD[0]).rect(11, 19, 2, 5, GOLD[0]).outlined()


def ore():
    canvas = Canvas(24, 26).solid([(1, 22), (4, 13), (12, 11), (20, 14), (22, 22)], STONE, 2)
    canvas.solid([(8, 17), (7, 7), (11, 2), (14, 7), (13, 17)], SPIRIT, 2)
    return canvas.solid([(14, 18), (16, 10), (20, 8), (20, 13), (17, 19)], SPIRIT).outlined()


def sprout():
    canvas = Canvas(24, 26).ball(4, 17, 16, 14, WOOD).rect(0, 24, 24, 2, CLEAR).rect(11, 8, 2, 11, MOSS[3])
    canvas.solid([(11, 12), (5, 11), (2, 5), (8, 6)], MOSS).solid([(12, 9), (15, 3), (21, 2), (19, 8)], MOSS)
    return canvas.outlined()


def chest():
    canvas = Canvas(24, 26).block(1, 5, 22, 12, LACQUER, 4).block(1, 12, 22, 10, LACQUER).rect(1, 12, 22, 1, INK)
    canvas.column(4, 5, 2, 17, GOLD).column(18, 5, 2, 17, GOLD).block(9, 10, 6, 7, GOLD)
    return canvas.rect(11, 12, 2, 3, INK).outlined()


def blossom(ramp, heart_colour):
    """A five-petalled crest, 11 wide."""
    return sprite("""
        ....aaa....
        ...aaaaa...
        .aa.aaa.aa.
        aaaa.a.aaaa
        aaaaahaaaaa
        .aa.hhh.aa.
        ...aahaa...
        ..aaa.aaa..
        .aaaa.aaaa.
        ..aa...aa..
    """, {"a": ramp[3], "h": heart_colour})
