"""The village's keepers. One drawing serves as portrait, title figure and figure on the map.

A keeper stands on the origin, is about 220 units tall and looks a little to the right.
"""

from typing import NamedTuple

from figures import props
from figures.brush import Brush
from figures.colours import (BARK, BLUE, COAL, CREAM, GOLD, GREEN, ICE, INDIGO, INK, LILAC, LIME, ORANGE, PINE, PINK,
                             PLUM, RED, ROSE, SKIN, SLATE, STEEL, STRAW, TEAL, VIOLET, WHITE, WOOD, darker, lighter)
from kit.palette import mix


class Mood(NamedTuple):
    far_eye: str
    near_eye: str
    mouth: str
    frown: int = 0  # how far the inner ends of the brows drop
    tilt: int = 0
    waves: bool = False


#: By face number.
MOODS = {
    1: Mood("open", "open", "smile"),
    2: Mood("open", "open", "grin", tilt=-4, waves=True),
    3: Mood("half", "half", "wobble", frown=-6, tilt=4),
    4: Mood("half", "half", "smirk", frown=3, tilt=-3),
    5: Mood("shut", "open", "grin", tilt=5, waves=True),
    6: Mood("wide", "wide", "gasp", frown=-3),
    7: Mood("open", "open", "pout", frown=8, tilt=2),
    8: Mood("shut", "shut", "grin", frown=-2, tilt=-6, waves=True),
}
SHORT_HEM, LONG_HEM = -8, 70
MOUTH = (140, 44, 62)


def _eye(b, kind, iris):
    """The eye on the right of the face, centred on the origin."""
    if kind == "shut":
        b.limb(INK, "-9,4 0,-4 10,3", 2, 3.5, 2, flat=True)
        return
    if b.scale < 0.3:
        b.oval(INK, 0, 0, 5, 9, flat=True)
        return
    lid = -4 if kind == "half" else -12
    white = b.blob(WHITE, f"-10,{lid + 4}! 0,{lid} 11,{lid + 4}! 10,6 1,11 -8,8", flat=True)
    size = 0.62 if kind == "wide" else 1
    ball = b.oval(darker(darker(iris)), 0, 0, 8 * size, 11.5 * size, flat=True, within=white)
    b.oval(iris, 0, 4, 6.5, 7, flat=True, within=ball)
    b.oval(lighter(lighter(iris)), 0, 8, 4.5, 3, flat=True, within=ball)
    b.oval(INK, 0, -0.5, 3 * size, 5 * size, flat=True, within=ball)
    b.limb(INK, [(-10, lid + 4), (0, lid - 0.5), (10, lid + 3), (14, lid + 2)], 1.5, 4, 4, 1, flat=True)


def _mouth(b, kind):
    if kind == "grin":
        inside = b.blob(MOUTH, "-8,-2! 0,-1 8,-2! 5,6 0,9 -5,6", flat=True)
        b.oval(ROSE, 0, 8, 6, 4.5, flat=True, within=inside)
        b.poly(WHITE, "2,-2 7,-2 4.5,3", flat=True, within=inside)
    elif kind == "gasp":
        b.oval(MOUTH, 0, 3, 4, 5.5, flat=True)
    else:
        b.line(MOUTH, {"smile": "-6,0 0,3 6,0", "wobble": "-7,3 -3,1 0,3 3,1 7,3", "smirk": "-5,2 2,3 8,-2",
                       "pout": "-6,4 0,0 6,4"}[kind], 1.6)


def _face(b, mood, iris, skin=SKIN, lips=1):
    """Head and features; the origin is the middle of the head."""
    for _ in b.both_sides():
        b.oval(skin, 45, 14, 7, 9)
    head = b.blob(skin, "0,-42 38,-28 46,8 36,33 4,44 -32,35 -46,8 -38,-28", shade=max(1, int(3 * b.scale)), cast=4)
    for side in b.both_sides(4):
        b.oval(ROSE, 28, 26, 8, 4, within=head, opacity=0.45)
        with b.at(21, 11):
            _eye(b, mood.far_eye if side > 0 else mood.near_eye, iris)
    for x, kind in ((22, mood.far_eye), (-20, mood.near_eye)):
        if kind in ("open", "half") and b.scale >= 0.3:
            b.oval(WHITE, x, 11 if kind == "half" else 6, 2.7, flat=True)
    b.oval(darker(skin), 6, 22, 1.3, flat=True)
    with b.at(5, 30, wide=lips):
        _mouth(b, mood.mouth)
    return head


def _brows(b, mood, colour, width=2):
    for _ in b.both_sides(4, -8):
        b.limb(colour, [(12, mood.frown * 0.6), (21, -2), (30, -mood.frown * 0.4)], width * 1.3, width * 0.6, flat=True)
    if mood.mouth == "wobble":
        b.blob(ICE, "46,-24! 52,-10 46,-4 40,-10")
    if mood.mouth == "pout":
        for turn in range(0, 360, 90):
            with b.at(38, -30, turn=turn):
                b.line(RED, "3,-9 4,-4 9,-3", 2.5)


PARTED = "-49,22! -40,-6 -35,-16! -29,-2! -17,-22! -8,-1! 2,-12 6,-24! 16,-3! 27,-21! 36,-3! 41,-12! 49,22!"
STRAIGHT = "-50,26! -40,24! -39,-8! -16,-8! -14,-20! -11,-8! 20,-8! 23,-18! 25,-8! 42,-8! 42,24! 50,26!"
SWEPT = "-49,20! -41,-4 -32,-16! -26,-6! -12,-22! 0,-2 12,18 30,30! 30,22! 46,30! 51,12"
OPEN = "-48,14! -38,-10 -14,-20 4,-32! 20,-20 40,-10 48,14!"


def _hair(b, colour, fringe):
    """The crown with its fringe, strands and shine."""
    hair = b.blob(colour, fringe + " 53,-14 36,-44 0,-54 -36,-44 -53,-14", shade=2, cast=int(5 * b.scale))
    if b.scale < 0.3:
        return
    for x in (-34, -17, 6, 27, 40):
        b.line(darker(colour), [(x * 0.3, -50), (x * 0.85, -36), (x, -18)], within=hair)
    for x in range(-36, 30, 8):
        y = -36 + x * x / 130
        b.limb(lighter(lighter(colour)), [(x * 0.96, y - 2 - x % 3), (x, y), (x * 1.04, y + 3)], 1, 4.5, 1, flat=True,
               within=hair)


def _locks(b, colour, length):
    for _ in b.both_sides():
        b.limb(colour, [(47, -6), (47, length * 0.5), (39, length)], 8, 12, 1, shade=2, cast=2)


def _kimono(b, hem, robe, sash, collar=WHITE, skirt=None, print_colour=None, skin=SKIN):
    for _ in b.both_sides():
        b.oval(WHITE, 13, -5, 11, 6)
    b.box(darker(skin), -8, -114, 20, 22, shade=0)
    flare = 33 + hem / 7
    body = b.blob(robe, f"-12,-108! 2,-92! 15,-108! 30,-98 29,-62 {flare},{hem}! {-flare},{hem}! -28,-62 -29,-98")
    if skirt:
        b.box(skirt, -60, -62, 120, 140, within=body)
        for x in (-18, -6, 8, 20):
            b.line(darker(skirt), [(x, -60), (x * 1.6, 70)], within=body)
    elif print_colour:
        for x, y in ((-16, -36), (14, -24), (-8, -8), (22, 10), (-22, 22), (4, 40), (-20, -86)):
            b.star(print_colour, x, y, 6, 5, 0.55, flat=True, within=body)
    b.limb(collar, "-12,-106 -5,-94 3,-86", 6, shade=1)
    b.limb(collar, "15,-106 5,-88 -8,-73", 6, shade=1)
    b.box(sash, -29, -74, 59, 19, shade=2, cast=2)
    b.line(lighter(lighter(sash)), "-28,-65 0,-63 29,-65", 2)
    b.oval(GOLD, 4, -63, 3.5)


def _sleeve(b, robe, raised, skin=SKIN, cuff=WHITE, print_colour=None):
    """The arm on the right: raised, its hand is at (62, -102); lowered, at (20, -64)."""
    if raised:
        b.oval(skin, 62, -102, 8, 9)
        sleeve = b.blob(robe, "25,-101! 40,-92 52,-100! 68,-88! 66,-56 52,-44 36,-60 26,-76", cast=2)
        b.limb(cuff, "52,-98 67,-88", 4, shade=1)
    else:
        b.oval(skin, 20, -64, 8, 7)
        sleeve = b.blob(robe, "26,-102! 40,-90 52,-60 48,-32 32,-28! 25,-56! 27,-74! 29,-80", cast=2)
        b.limb(cuff, "27,-73 26,-56 32,-31", 4, shade=1)
    for x, y in ((44, -48), (40, -76), (58, -68)) if print_colour else ():
        b.star(print_colour, x, y, 6, 5, 0.55, flat=True, within=sleeve)


def _sleeves(b, mood, robe, **look):
    """The far arm is raised to hold something; the near one waves when the mood is high."""
    for side in b.both_sides():
        _sleeve(b, robe, side > 0 or mood.waves, **look)


def _head(b, mood):
    return b.at(0, -148, turn=mood.tilt)


def _pointed_ears(b, fur, inner, height):
    for _ in b.both_sides():
        b.blob(fur, f"12,-48! 28,{-height + 12} 46,{-height}! 52,-48 48,-24!")
        b.blob(inner, f"24,-46! 43,{-height + 10}! 44,-34!", flat=True)
        b.poly(WHITE, "24,-46 34,-54 34,-47 41,-50 39,-42 44,-34", flat=True)


def teahouse_cat(b, mood, hem):
    fur = mix(ORANGE, WOOD, 0.35)
    for path in ("-20,-36 -62,-44 -72,-84 -84,-112", "-20,-30 -66,-24 -88,-48 -92,-76"):
        tail = b.limb(fur, path, 9, 12, 11)
        b.oval(WHITE, *map(float, path.split()[-1].split(",")), 14, within=tail)
    with _head(b, mood):
        b.blob(darker(fur), "0,-46 50,-22 58,22 60,46! 46,44! 40,54! -40,54! -46,44! -60,46! -58,22 -50,-22")
    _kimono(b, hem, RED, GOLD, print_colour=PINK)
    b.blob(WHITE, f"-22,-55! 24,-55! 28,{hem * 0.3 - 16} 0,{hem * 0.3 - 10} -26,{hem * 0.3 - 16}", shade=2)
    _sleeves(b, mood, RED, print_colour=PINK)
    b.oval(BARK, 68, -112, 22, 4)
    b.blob(LIME, "60,-130! 78,-130! 76,-118 69,-114 62,-118")
    b.line(WHITE, "69,-135 66,-141 71,-147 68,-153", 2)
    with _head(b, mood):
        _face(b, mood, GREEN)
        _hair(b, fur, PARTED)
        _locks(b, fur, 46)
        _pointed_ears(b, fur, PINK, 78)
        b.limb(fur, "0,-52 4,-66 16,-68", 5, 4, 1)
        b.star(PINK, -40, -22, 11, 5, 0.6)
        b.oval(GOLD, -40, -22, 3, flat=True)
        _brows(b, mood, BARK)
    b.oval(GOLD, 3, -94, 6.5)
    b.line(BARK, "3,-93 3,-88")


def toad_banker(b, mood, hem):
    hide = mix(GREEN, STRAW, 0.35)
    with b.at(wide=1.55):
        _kimono(b, hem, CREAM, PLUM, GOLD, SLATE, skin=hide)
    with b.at(wide=1.2):
        for _ in b.both_sides():
            b.poly(INDIGO, [(16, -108), (38, -100), (46, hem * 0.4 - 14), (22, hem * 0.4 - 14)])
        _sleeves(b, mood, INDIGO, skin=hide, cuff=GOLD)
    coin = b.oval(GOLD, 80, -126, 14, 21)
    for y in range(-140, -108, 7):
        b.line(darker(GOLD), [(70, y), (90, y)], within=coin)
    with b.at(0, -136, turn=mood.tilt):
        head = b.blob(hide, "0,-36 18,-40! 34,-56 52,-40 54,-22! 64,6 46,32 0,38 -44,32 -62,6 -52,-22! -48,-42 -28,-56 "
                      "-12,-40!", shade=max(1, int(5 * b.scale)), cast=4)
        b.oval(CREAM, 2, 34, 54, 26, within=head, shade=3)
        for x, y in ((-48, -8), (-41, -14), (-52, 0), (52, -10), (46, -4)):
            b.oval(darker(hide), x, y, 3, flat=True)
        for side in b.both_sides(3):
            b.oval(INK, 6, -10, 1.5, flat=True)
            with b.at(29, -35, 1.15):
                _eye(b, mood.far_eye if side > 0 else mood.near_eye, GOLD)
        with b.at(3, 7, wide=5, tall=2):
            if mood.mouth == "grin":
                b.oval(ROSE, 0, 9, 5, 4, flat=True, within=b.blob(MOUTH, "-9,-2! 0,0 9,-2! 5,7 0,9 -5,7", flat=True))
            else:
                with b.at(wide=0.4 if mood.mouth == "gasp" else 1.4, scale=0.8):
                    _mouth(b, mood.mouth)
        b.blob(COAL, "-13,-38! -11,-58 3,-66 17,-58 19,-38!")
        b.oval(GOLD, 3, -50, 5)
        with b.at(0, -38, wide=1.3):
            _brows(b, mood, darker(darker(hide)), 3)


def pedlar_girl(b, mood, hem):
    hair = mix(INDIGO, TEAL, 0.35)
    b.box(WOOD, -68, -176, 64, 140, grain=(3, 30))
    for y in range(-170, -50, 26):
        b.box(STRAW, -63, y, 50, 21)
        b.oval(COAL, -54, y + 10, 2.5, flat=True)
    b.limb(CREAM, "-74,-184 -24,-184", 13)
    b.box(RED, -56, -191, 6, 14)
    with _head(b, mood):
        b.blob(darker(hair), "0,-46 50,-22 56,24 44,46! -44,46! -56,24 -50,-22")
    _kimono(b, hem, GOLD, PINE, print_colour=CREAM)
    _sleeves(b, mood, GOLD, cuff=PINE, print_colour=CREAM)
    b.limb(TEAL, "-22,-104 2,-97 24,-104", 14)
    with b.at(68, -120, turn=-65):
        b.box(BARK, -24, -12, 48, 24, shade=1)
        for x in range(-18, 19, 9):
            for y in (-7, 1, 7):
                b.oval(RED if y < 0 else CREAM, x, y, 3.4, 2.4, flat=True)
    with _head(b, mood):
        _face(b, mood, ORANGE)
        _hair(b, hair, SWEPT)
        for step in range(4):
            b.oval(hair, -43 + step, 28 + step * 12, 9 - step, 8)
        b.box(RED, -46, 69, 13, 5)
        with b.at(-30, -36, turn=20):
            b.box(WHITE, -10, -10, 20, 20)
            for x in (-5, 0, 5):
                b.oval(RED if x == 0 else INK, x, x, 2.2, flat=True)
        _brows(b, mood, darker(hair))


def _peacock_feather(b):
    b.limb(PINE, "0,0 0,-70 0,-128", 4, 18, 34, 26, grain=(2, 6))
    for colour, radius in ((LIME, 12), (GOLD, 9), (TEAL, 6.5), (INDIGO, 4)):
        b.oval(colour, 0, -120 + radius / -4, radius, radius * 1.2, flat=True)


def peacock_priestess(b, mood, hem):
    hair = mix(VIOLET, INDIGO, 0.45)
    for turn in (-72, 72, -50, 50, -28, 28):
        with b.at(0, -84, turn=turn, scale=0.68 + (72 - abs(turn)) / 150):
            _peacock_feather(b)
    b.blob(darker(hair), "0,-196 52,-170 56,-110 60,-40! 40,-50! -40,-50! -60,-40! -56,-110 -52,-170")
    _kimono(b, hem, WHITE, RED, RED, RED)
    _sleeves(b, mood, WHITE, cuff=RED)
    for turn in range(-40, 61, 20):
        with b.at(62, -104, turn=turn):
            b.poly(GOLD if turn % 40 else RED, "0,0 -6,-34 6,-34", shade=1)
    with _head(b, mood):
        _face(b, mood, TEAL)
        _hair(b, hair, STRAIGHT)
        _locks(b, hair, 72)
        for turn in (-28, 0, 28):
            with b.at(2, -44, turn=turn):
                b.limb(GOLD, "0,0 0,-24", 3)
                b.oval(TEAL, 0, -26, 5, 6)
        b.blob(GOLD, "-22,-44! 2,-58! 26,-44! 2,-42")
        b.oval(INK, 32, 27, 1, flat=True)
        _brows(b, mood, LILAC)


def bath_mistress(b, mood, hem):
    hair = mix(STEEL, LILAC, 0.3)
    with b.at(wide=1.2):
        _kimono(b, hem, PLUM, TEAL, CREAM, print_colour=LILAC)
    _sleeves(b, mood, PLUM, cuff=CREAM, print_colour=LILAC)
    for _ in b.both_sides(2):
        towel = b.limb(WHITE, "22,-106 20,-90 19,-72", 13)
        b.box(BLUE, 8, -78, 24, 4, within=towel, flat=True)
    b.limb(BARK, "52,-108 86,-122", 3)
    b.limb(GOLD, "84,-121 92,-124 93,-131", 4, 7)
    b.line(STEEL, "93,-139 89,-148 96,-158 91,-170", 2.5)
    with _head(b, mood):
        b.limb(GOLD, "-44,-78 40,-56", 3)
        b.oval(RED, -44, -78, 6)
        b.oval(hair, 0, -62, 26, 20)
        b.oval(hair, 0, -6, 60, 36)
        _face(b, mood._replace(**{eye: "half" for eye in ("far_eye", "near_eye") if getattr(mood, eye) == "open"}),
              VIOLET, lips=1.4)
        _hair(b, hair, OPEN)
        b.limb(RED, "-18,-50 0,-54 18,-50", 7)
        for _ in b.both_sides(5):
            b.line(darker(SKIN), "12,24 17,30 17,36")
            b.line(darker(SKIN), "16,24 24,25 31,22")
            b.oval(TEAL, 42, 29, 4)
        b.line(darker(SKIN), "-6,-15 4,-17 14,-15")
        _brows(b, mood, SLATE, 3)


def ogre_smith(b, mood, hem):
    hide = mix(RED, ROSE, 0.45)
    with b.at(wide=1.55):
        _kimono(b, hem, COAL, STRAW, SLATE, GOLD, skin=hide)
    for y in range(-44, int(hem) - 6, 16):
        for _ in b.both_sides():
            b.poly(COAL, [(46, y), (18, y + 5), (46, y + 8)], flat=True)
    b.limb(hide, "-44,-96 -68,-78 -72,-112" if mood.waves else "-44,-96 -66,-72 -46,-54", 28, 24, 18, 22)
    b.limb(WOOD, "70,-70 80,-170", 7)
    with b.at(80, -170, turn=6):
        b.box(SLATE, -21, -16, 42, 30)
        b.box(STEEL, -23, -18, 8, 34)
    b.limb(hide, "44,-96 64,-74 74,-100", 28, 24, 18, 22)
    with _head(b, mood):
        b.star(CREAM, 0, -10, 68, 13, 0.76)
        _face(b, mood, GOLD, hide, 2)
        _hair(b, CREAM, "-50,14! -40,-18! -30,-14! -22,-28! -10,-18! 2,-30! 14,-18! 24,-28! 34,-14! 42,-18! 50,14!")
        b.limb(INDIGO, "-48,-20 0,-33 50,-20", 9, cast=2)
        for _ in b.both_sides(3):
            b.limb(GOLD, "24,-42 33,-60 31,-80", 17, 11, 1)
            b.poly(WHITE, "11,37 15,25 19,35", shade=0)
        b.poly(CREAM, "-8,41 18,41 12,52 6,49 2,56", shade=1)
        _brows(b, mood._replace(frown=mood.frown + 4), CREAM, 6)


def peach_child(b, mood, hem):
    with _head(b, mood):
        b.oval(STRAW, 0, -24, 80, 44, grain=(5, 2))
        for _ in b.both_sides():
            b.limb(PINK, "46,20 62,38 58,64", 14, 22, 2)
            b.oval(GREEN, 50, 24, 6)
    _kimono(b, hem, LIME, CREAM, skirt=INDIGO)
    _sleeves(b, mood, LIME)
    b.blob(PINK, "68,-142! 83,-128 80,-112 66,-108 53,-114 54,-130")
    b.line(ROSE, "68,-140 72,-126 67,-110")
    b.limb(GREEN, "68,-109 80,-106 90,-112", 2, 8, 1)
    with _head(b, mood):
        _face(b, mood, WOOD)
        _hair(b, PINK, PARTED)
        b.line(GREEN, "0,-53 1,-68", 3)
        for _ in b.both_sides(1):
            b.limb(GREEN, "0,-68 10,-76 22,-74", 2, 11, 1)
        _brows(b, mood, ROSE)


def shrine_fox(b, mood, hem):
    fur = mix(WHITE, STEEL, 0.4)
    tail = b.limb(fur, "-14,-26 -58,-46 -74,-96 -66,-140", 18, 46, 40, 1)
    b.star(ICE, -68, -134, 32, 7, 0.7, within=tail)
    b.blob(darker(fur), "0,-196 52,-170 56,-120 50,-84! -50,-84! -56,-120 -52,-170")
    _kimono(b, hem, WHITE, INDIGO, BLUE, BLUE)
    _sleeves(b, mood, WHITE, cuff=BLUE)
    props.flame(b, 68, -116, 1.6, BLUE, ICE, 1)
    with _head(b, mood):
        _face(b, mood, RED)
        _hair(b, fur, PARTED)
        _locks(b, fur, 60)
        _pointed_ears(b, fur, ROSE, 88)
        for _ in b.both_sides(4):
            b.line(RED, "26,27 37,24", 2)
            b.box(RED, 36, 32, 12, 5)
        _brows(b, mood, RED, 3)


#: By the number of the portrait sheet.
KEEPERS = {1: teahouse_cat, 2: toad_banker, 3: pedlar_girl, 4: peacock_priestess, 5: bath_mistress, 6: ogre_smith,
           8: peach_child, 9: shrine_fox}


def standing(keeper, face, scale, stretch=1):
    """A whole keeper, with the feet at the bottom middle."""
    b = Brush(2 * round(108 * scale), round(250 * scale))
    with b.at(b.width / 2, b.height - 2, scale, tall=stretch):
        keeper(b, MOODS[face], SHORT_HEM)
    return b.canvas(inked=True)
