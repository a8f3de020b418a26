"""The lottery's stand with its twin foxes, the draw buttons, and the board that shows what was drawn."""

from figures import people, props
from figures.anatomy import Pose
from figures.brush import Brush
from figures.colours import BARK, BLUE, COAL, GOLD as BRASS, ICE, INK as LINE, RED, ROSE, TEAL, WHITE
from figures.stage import Stage
from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, lettering
from kit.palette import GOLD, INDIGO, INK, JADE, LACQUER, NIGHT, PLUM, alpha

FOX_FRAMES = 6

#: The keeper, her face and the fortune of each picture on the result board, the luckiest first.
FORTUNES = {
    1: (people.shrine_fox, 8, "大大吉", LACQUER),
    2: (people.peacock_priestess, 8, "大吉", LACQUER),
    3: (people.peacock_priestess, 5, "中吉", PLUM),
    4: (people.peacock_priestess, 1, "吉", JADE),
    5: (people.shrine_fox, 3, "末吉", INDIGO),
}


def stand():
    """A roofed notice board. The poster hangs on it, and the buttons stand at its foot."""
    s = Stage(0, 304, 256)
    with s.at(152, 0):
        s.box(BARK, -134, 48, 268, 166, grain=(30, 2), shade=1)
        for _ in s.both_sides():
            s.box(RED, 130, 36, 10, 214, shade=2)
            s.box(COAL, 127, 242, 16, 12)
        s.box(RED, -144, 38, 288, 9, shade=2, cast=3)
        s.box(RED, -140, 211, 280, 7, shade=2)
        props.roof(s, 36, 146, 28, TEAL)
        props.sacred_rope(s, 128, 41, 4)
        s.oval(BRASS, 0, 22, 11)
    return s.canvas(inked=True).centre(icons.blossom(LACQUER, GOLD[5]), 0, -106)


def fox(pose):
    """One of the twins, sitting and looking to the right."""
    b = Brush(44, 64)
    with b.at(24, 62):
        tip = (-12 + pose.lag * 4, -37)
        tail = b.limb(WHITE, [(-6, -6), (-14, -14), (-14 + pose.sway * 2, -27), tip], 5, 11, 10, 1)
        b.star(ICE, *tip, 11, 6, 0.7, within=tail)
        b.blob(WHITE, "-10,0! -9,-13 -2,-28 7,-27 10,-14 10,0!")
        b.line(LINE, "4,-9 4,-1", opacity=0.4)
        with b.at(2, -32 + round(pose.sway * 0.7)):
            b.poly(RED, "-8,4 10,4 4,17")
            b.oval(BRASS, 3, 10, 2.4)
            for x in (-6, 5):
                b.poly(WHITE, [(x - 4, -5), (x, -21), (x + 5, -6)])
                b.poly(ROSE, [(x - 1.5, -8), (x, -16), (x + 2.5, -8)], flat=True)
            b.blob(WHITE, "-12,3! -9,-7 1,-10 10,-6 16,1! 8,6 -3,7")
            b.line(RED, "-4,-1 -1,-3 2,-1")
            b.line(RED, "7,-2 9,-3 11,-2")
            b.oval(LINE, 15, 1, 1.3, flat=True)
            props.flame(b, 1, -4, 0.25, BLUE, ICE)
    return b.canvas(inked=True)


def tray():
    """The rewards lie on it in two rows; its right end is left for a fortune."""
    canvas = Canvas(520, 170)
    cloth = panels.lacquer.art(384, 150, NIGHT, 0)
    cloth.paste(parts.waves(376, 142, 28, 8, alpha(GOLD[2], 0), alpha(GOLD[2], 30)), 4, 4)
    return canvas.centre(panels.on_corners(cloth, Canvas(8, 8).rect(0, 0, 8, 2, GOLD[3]).rect(0, 0, 2, 8, GOLD[3]), 5))


def fortune(keeper, face, words, ramp):
    canvas = Canvas(96, 160).centre(people.standing(keeper, face, 0.46), 0, -16)
    slip = panels.paper.art(60, 26).border(2, 2, 56, 21, ramp[3]).centre(lettering(words, ramp[2]), 0, -1)
    return canvas.centre(slip.padded(1).shadowed(colour=alpha(INK, 120)), 0, 58)


def build(out):
    parts.emit(out, {
        "106.100.2.png": stand(),
        "106.100.3_1.png": panels.button.art(116, 50, INDIGO),
        "106.100.3_10.png": panels.button.art(116, 50, LACQUER),
        "106.100.10.png": tray(),
        **{f"106.100.11.{number}.png": fortune(*look) for number, look in FORTUNES.items()},
    })
    out.sprite("106/101", {"idle": [fox(Pose(index / FOX_FRAMES)) for index in range(FOX_FRAMES)]}, delay=0.18)
