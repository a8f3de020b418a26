"""The splash, the title and the prologue (folder 900)."""

import math

from figures import mobs, monsters, people, props
from figures.anatomy import Pose
from figures.brush import Brush, border
from figures.colours import (BLUE, CREAM, FLAME, GOLD, ICE, INDIGO, INK, LILAC, NIGHT, ORANGE, PINK, PLUM, RED, VIOLET,
                             WHITE, darker, lighter)
from figures.stage import Stage
from kit import palette, panels
from kit.canvas import Canvas, lettering
from kit.palette import mix

#: The brush strokes of the logo's characters, each in a square of 100, with the width of the brush.
#: A stroke that ends in ">" sweeps out to a point.
LOGO = (
    (6.5, ("26,7 74,4", "12,19 9,33", "12,20 90,16! 84,29", "50,7 50,40", "27,27 39,28", "26,37 39,36", "61,26 73,27",
           "61,35 74,36", "13,50 42,47! 30,57", "21,56 30,62", "5,69 46,65! 40,74", "29,68 29,97! 21,92",
           "26,70 18,82 4,91>",
           "62,44 57,53 49,59>", "61,50 84,48! 70,62 50,70>", "60,55 76,65 98,69>", "54,79 87,77! 85,92 77,98! 73,94",
           "69,71 65,87 48,99>")),
    (10, ("37,6 29,19 14,30>", "62,6 73,14 82,25", "50,24 32,48 2,67>", "50,26 70,47 99,61>", "29,66 31,96",
          "30,67 72,65! 69,95", "32,91 68,90")),
    (9, ("24,6 20,36 11,62! 27,73 39,87", "37,34 29,68 5,94>", "2,38 44,32", "87,8 70,16 51,19>", "47,47 95,43",
         "69,19 68,52 59,77 40,96>", "69,50 79,76 100,94>")),
    (9, ("7,22 9,80", "8,23 46,20! 45,79", "27,23 27,73", "9,49 44,47", "9,75 44,73", "55,20 98,16",
         "79,19 80,60 79,95! 64,86")),
)


def _character(b, width, strokes):
    for stroke in strokes:
        widths = (1.1, 1, 0.9, 0.15) if stroke.endswith(">") else (1.2, 0.85, 0.9, 1.05)
        b.limb(WHITE, stroke.rstrip(">"), *(width * share for share in widths), flat=True)


def logo():
    """霧谷妖町 in two staggered rows, gilt with a double edge."""
    s = Stage("logo", 220, 200)
    places = ((18, 14, 0.92), (112, 26, 0.72), (42, 112, 0.74), (120, 104, 0.8))
    for (x, y, scale), (width, strokes) in zip(places, LOGO):
        with s.at(x, y, scale, -3):
            _character(s, width, strokes)
    letters = s.alpha > 0
    for step, colour in enumerate((WHITE, CREAM, FLAME, GOLD)):
        s.paint(colour, letters & ((s.y - 8) % 96 > step * 23), flat=True)
    for colour in (darker(RED), INK, INK):
        s.paint(colour, border(s.alpha > 0), flat=True)
    return s.canvas().shadowed(1, 2)


def _cloud_bands(b, bands, colour):
    for left, right, y in bands:
        b.limb(colour, [(left, y), (right, y)], 9, shade=2, edge=False)


def emblem():
    """The red moon behind the logo."""
    s = Stage("emblem", 240, 210)
    s.oval(GOLD, 116, 104, 95, flat=True)
    s.oval(PLUM, 116, 104, 93, flat=True)
    s.oval(mix(RED, PLUM, 0.45), 116, 104, 89, grain=(60, 7), flat=True)
    _cloud_bands(s, ((8, 60, 150), (22, 84, 158), (170, 230, 52), (186, 220, 44), (150, 224, 184)), LILAC)
    props.lantern(s, 24, 92, 1.5)
    for x, y in ((200, 24), (216, 108), (42, 184), (30, 34)):
        s.star(PINK, x, y, 6, 5, 0.6)
        s.oval(GOLD, x, y, 1.5, flat=True)
    return s.canvas()


def cloud_bank():
    """The moon and clouds that the title's figures stand on."""
    s = Stage("clouds", 420, 290)
    for radius in range(132, 104, -7):
        s.oval(FLAME, 236, 132, radius, opacity=0.1)
    s.oval(mix(CREAM, FLAME, 0.5), 236, 132, 104, flat=True)
    for left, right, y, colour in ((220, 404, 116, PINK), (64, 130, 128, PINK), (120, 408, 184, LILAC),
                                   (86, 380, 252, mix(LILAC, PLUM, 0.7))):
        props.cloud(s, left, right, y, colour)
    return s.canvas()


def _nudged(figure, right, down):
    """Padded so that the figure stands off the middle, where it would be crowded."""
    return Canvas(figure.width + 2 * abs(right), figure.height + 2 * abs(down)).centre(figure, right, down)


def title_figures():
    """In the order of the title's parts: the teahouse cat, the three fairies, then the village behind them."""
    def creature(number, scale):
        return mobs.picture(number, Pose(0.1), scale).trimmed()

    def keeper(draw, face, right, down):
        return _nudged(people.standing(draw, face, 0.4).flipped(), right, down)

    return (people.standing(people.teahouse_cat, 2, 0.68), creature(1, 1.75), creature(8, 1.3).flipped(),
            creature(15, 1.6), keeper(people.toad_banker, 8, -24, 12), keeper(people.ogre_smith, 1, 22, -24),
            keeper(people.pedlar_girl, 1, 46, -4), keeper(people.bath_mistress, 4, -2, -16),
            keeper(people.peacock_priestess, 5, -12, -14), keeper(people.shrine_fox, 1, -22, -14),
            _nudged(creature(104, 1), -92, -44))


def title_button(words, ramp):
    """A square of two lines, at twice its size on screen: the title halves it. Its foot is left clear for the
    server's name."""
    button = panels.button.art(72, 62, ramp, 10)
    for line, down in zip(words.split(), (-11, 7)):
        button.centre(lettering(line, palette.WHITE).padded(1).outlined(), 0, down)
    return Canvas(72, 72).paste(button).scaled(2)


def dragon(hide, mane):
    """A long dragon that winds in from the right, and stays clear of the story's lines."""
    b = Brush(300, 200)
    spine = [(296 - step * 9.2, 62 + math.sin(step / 3.1) * 34 + step * 1.7) for step in range(25)]
    for x, y in spine[::2]:
        b.star(mane, x + 2, y - 13, 15, 5, 0.45)
    body = b.limb(hide, spine, 14, 30, 32, 26, shade=3)
    b.limb(mane, [(x, y + 11) for x, y in spine], 5, 10, within=body, flat=True)
    for x, y in spine:
        for row in (-9, -2):
            b.line(darker(hide), [(x + row / 2, y + row - 3), (x + row / 2 + 4, y + row), (x + row / 2, y + row + 3)],
                   within=body)
    for x, y in (spine[6], spine[20]):
        b.limb(hide, [(x, y), (x + 8, y + 28), (x - 12, y + 42)], 16, 8, 7)
        b.star(WHITE, x - 16, y + 45, 11, 4, 0.3)
    with b.at(*spine[-1], 2.2, -18):
        monsters.dragon_head(b, Pose(), hide, mane)
    return b.canvas().cropped(0, 0, 200, 200)


def lantern_body():
    b = Brush(72, 96)
    paper = b.oval(RED, 36, 48, 30, 34)
    b.oval(ORANGE, 36, 50, 19, 25, flat=True)
    for y in range(22, 80, 7):
        b.line(darker(RED), [(4, y), (36, y + 3), (68, y)], within=paper, opacity=0.5)
    for y in (10, 79):
        b.box(NIGHT, 22, y, 28, 7)
    b.line(NIGHT, "27,10 36,2 45,10", 2)
    return b.canvas()


def spirit_flame(size, colour, core):
    b = Brush(round(18 * size), round(26 * size))
    props.flame(b, b.width / 2, b.height - 1, size, colour, core, 1)
    with b.at(b.width / 2, b.height, size):
        for _ in b.both_sides():
            b.oval(INK, 2.2, -7, 0.8, 1.4, flat=True)
    return b.canvas()


def splash(out):
    """A will-o'-the-wisp goes out, and lights up again inside a lantern."""
    out.frame("900.100.1.png", spirit_flame(2.6, BLUE, ICE).scaled(2))
    out.frame("900.100.4.png", lantern_body().scaled(2))
    out.frame("900.100.5.png", spirit_flame(1.7, GOLD, WHITE).scaled(2))
    out.frame("900.100.6.png", lettering("霧 谷 妖 町", palette.PLUM[1]).scaled(2))


def build(out):
    splash(out)
    for number, figure in enumerate(title_figures(), 1):
        out.frame(f"900.000.{number}.png", figure.scaled(2))
    out.frame("900.000.20.png", title_button("數據 繼承", palette.LACQUER))
    out.frame("900.000.22.png", title_button("資源 重置", palette.INDIGO))
    out.png("img/zhuye.png", title_button("官方 主頁", palette.JADE))
    out.png("img/taolun.png", title_button("玩家 討論", palette.PLUM))
    out.frame("900.000.21.png", lettering("黃昏的妖怪村物語", palette.PAPER[4]).padded(1).outlined().scaled(2))
    out.texture("900/002", cloud_bank().scaled(2))
    out.texture("900/004", emblem().scaled(2))
    out.texture("900/005", logo().scaled(2))
    out.texture("900/003", Canvas(240, 210).paste(emblem()).centre(logo()).scaled(3))
    out.frame("900.101.1.png", _nudged(dragon(GOLD, CREAM), 0, 40).scaled(2))
    out.frame("900.101.2.png", _nudged(dragon(lighter(VIOLET), lighter(INDIGO)), 0, -27).flipped().scaled(2))
