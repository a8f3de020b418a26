"""The heads-up display of a floor: its layout, and the sheet that it shares with the equipment and pause menus."""

from dungeon.layouts import BOTTOM_RIGHT, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, animated, free, label, picture
from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, lettering, sprite
from kit.palette import (CLEAR, EMBER, GOLD, INDIGO, INK, JADE, LACQUER, NIGHT, PAPER, SNOW, SPIRIT, STONE, WHITE,
                         WOOD, alpha, mix)

_MOB, _SPIRIT, _EQUIPMENT, _BAG, _TALK = 1, 2, 3, 4, 5  # the groups that are redrawn together
_ORB_SIZE = 48
#: The middle of the row of vital numbers, from the top of the screen.
_VITALS_Y = -36

LAYOUT = [
    # Top left: the orb of spirit, and the vital numbers in one row, clear of the floor shop's speech balloon, which
    # rises to 62 below the top of the screen.
    picture(2, "010.200.3.png", TOP_LEFT, 96, _VITALS_Y, align=LEFT),
    free(1, TOP_LEFT, 74, -72, name="010.200.1.png"),
    free(3, TOP_LEFT, 74, -70, name="010.200.2.png", z=2, group=_SPIRIT),
    animated(4, "010/201", TOP_LEFT, 74, -68, z=3, scale=2, group=_MOB),
    label(5, "%d", 32, TOP_LEFT, 184, _VITALS_Y + 1, WHITE[:3], INK, align=LEFT, group=_MOB),
    label(6, " / %d", 22, TOP_LEFT, 184, _VITALS_Y - 2, PAPER[2], align=LEFT, group=_MOB),
    label(8, "%d", 26, TOP_LEFT, 356, _VITALS_Y, EMBER[5], INK, align=LEFT, group=_MOB),
    label(9, " / %d", 22, TOP_LEFT, 356, _VITALS_Y - 2, PAPER[2], align=LEFT, group=_MOB),
    free(23, TOP_LEFT, 176, -148, group=_MOB),
    # Top right: money, floor and the pause menu, with the helper beneath.
    picture(16, "010.200.5.png", TOP_RIGHT, -238, -44, align=RIGHT),
    label(17, "", 26, TOP_RIGHT, -256, -44, GOLD[5], align=RIGHT, group=_MOB),
    picture(14, "010.200.4.png", TOP_RIGHT, -168, -44),
    label(15, "%d層", 28, TOP_RIGHT, -168, -44, WHITE[:3], LACQUER[0]),
    free(10, TOP_RIGHT, -54, -48, name="010.200.10.png"),
    free(13, TOP_RIGHT, -168, -132),
    free(22, TOP_RIGHT, -218, -128, name="010.200.22.png", z=6, group=_TALK),
    # Down the right edge: the worn pieces and the bag.
    free(11, TOP_RIGHT, -54, -126, name="010.200.11.png"),
    free(18, TOP_RIGHT, -54, -200, name="010.200.18.png", scale=0.8, group=_EQUIPMENT),
    free(19, BOTTOM_RIGHT, -70, 86, name="010.200.19.png"),
    picture(20, "010.200.20.png", BOTTOM_RIGHT, -70, 28, z=2),
    label(21, "%d/%d", 22, BOTTOM_RIGHT, -70, 28, group=_BAG),
]


def orb_socket():
    """The status button: a gold ring around the empty orb."""
    canvas = parts.medallion(66, LACQUER, Canvas(1, 1))
    canvas.paste(Canvas(54, 54).ellipse(0, 0, 54, 54, INK).shaded(GOLD), 6, 5)
    canvas.ellipse(8, 7, 50, 50, INK).ellipse(9, 8, _ORB_SIZE, _ORB_SIZE, NIGHT[1]).ellipse(12, 16, 42, 39, NIGHT[2])
    for x, y in ((31, 1), (31, 59), (2, 30), (60, 30)):
        canvas.ball(x, y, 4, 4, GOLD)
    return canvas


def orb_filling():
    water = Canvas(_ORB_SIZE, _ORB_SIZE).gradient(0, 0, _ORB_SIZE, _ORB_SIZE, SPIRIT[3:0:-1])
    for x, y, size in ((7, 24, 4), (37, 30, 3), (14, 38, 3), (36, 14, 4), (11, 12, 3)):
        water.ring(x, y, size, size, SPIRIT[4])
    return water.masked(Canvas(_ORB_SIZE, _ORB_SIZE).ellipse(0, 0, _ORB_SIZE, _ORB_SIZE, INK))


def wisp(ramp, sway, lift, frightened):
    """The little flame in the orb, which shows how the character is doing."""
    body = Canvas(32, 36).ellipse(5, 13, 22, 20, INK).polygon([(6, 19), (15 + sway, 2), (17 + sway, 3), (25, 19)], INK)
    canvas = body.polygon([(22, 17), (25 - sway // 2, 9), (26, 20)], INK).shaded(ramp, 2)
    canvas.ellipse(9, 17, 14, 12, ramp[5])
    if frightened:
        for x, turn in ((11, 2), (20, -2)):
            canvas.line([(x, 19), (x + turn, 21), (x, 23)], INK)
        canvas.rect(14, 25, 4, 3, INK).ball(25, 14 + lift * 2, 4, 6, SPIRIT)
    else:
        canvas.rect(12, 20, 2, 4, INK).rect(18, 20, 2, 4, INK).rect(15, 26, 2, 1, INK).dot(14, 25, INK).dot(17, 25, INK)
        canvas.rect(9, 24, 2, 1, LACQUER[5]).rect(21, 24, 2, 1, LACQUER[5])
    return Canvas(32, 36).paste(canvas.outlined(), 0, -lift)


def moods():
    sways = ((0, 0), (2, 1), (0, 1), (-2, 0))
    calm = (*EMBER[:2], EMBER[3], EMBER[4], EMBER[5], GOLD[5])
    return {"nomal": (0.2, [wisp(calm, *sway, False) for sway in sways]),
            "alert": (0.09, [wisp(ramp, *sway, True) for ramp in (LACQUER, EMBER) for sway in sways])}


def vitals_plate():
    """Hit points and food side by side; its left end lies under the orb."""
    canvas = panels.lacquer.art(192, 22).rect(107, 5, 1, 12, GOLD[2])
    morsel = Canvas(17, 15).solid([(7, 1), (9, 1), (15, 10), (14, 13), (2, 13), (1, 10)], SNOW).rect(6, 9, 5, 5, JADE[1])
    return canvas.paste(icons.shape(icons.HEART, LACQUER, 2), 24, 3).paste(morsel.outlined(), 111, 2)


def money_plate():
    return panels.lacquer.art(98, 26).paste(icons.coin(14), 5, 5)


def pause_emblem():
    canvas = Canvas(18, 16)
    for y in (0, 6, 12):
        canvas.rect(0, y, 18, 3, PAPER[5]).rect(0, y + 2, 18, 1, PAPER[3])
    return canvas


def pouch():
    canvas = Canvas(38, 38).solid([(10, 2), (15, 4), (19, 1), (23, 4), (28, 2), (24, 12), (14, 12)], EMBER)
    canvas.ball(3, 10, 32, 26, EMBER).rect(12, 10, 14, 3, LACQUER[2]).rect(12, 10, 14, 1, LACQUER[4])
    canvas.line([(24, 12), (30, 11), (32, 16)], LACQUER[2], 2).paste(icons.blossom((WHITE,) * 4, GOLD[3]), 13, 19)
    return canvas.outlined()


def empty_slot():
    canvas = Canvas(48, 48).rect(0, 0, 48, 48, alpha(NIGHT[1], 170), 5).border(0, 0, 48, 48, INK, 5)
    mark = mix(NIGHT[4], STONE[3])
    return canvas.border(1, 1, 46, 46, WOOD[3], 4).rect(17, 23, 14, 2, mark).rect(23, 17, 2, 14, mark)


def bubble():
    """Holds ten characters, and points right."""
    tail = sprite("k....\nwkk..\nwwwkk\nwkk..\nk....", {"k": WOOD[1], "w": PAPER[4]})
    return Canvas(152, 34).paste(panels.paper.art(146, 29)).paste(tail, 145, 12)


def heading(words):
    rule = Canvas(100, 18).rect(2, 8, 96, 1, GOLD[2]).ball(1, 6, 5, 5, GOLD).ball(94, 6, 5, 5, GOLD)
    return rule.rect(14, 0, 72, 18, CLEAR).centre(parts.caption(words, GOLD[4]))


def helper_stand():
    canvas = panels.well.art(84, 68, NIGHT, 2).glow(42, 30, 28, SPIRIT[3], 90)
    return canvas.ellipse(20, 54, 44, 10, LACQUER[1]).ellipse(20, 52, 44, 9, LACQUER[3]).rect(40, 56, 4, 1, GOLD[4])


def build(out):
    frames = {
        "200.1": orb_socket(),
        "200.2": orb_filling(),
        "200.3": vitals_plate(),
        "200.4": parts.signboard(64, 28, LACQUER),
        "200.5": money_plate(),
        "200.10": parts.medallion(42, INDIGO, pause_emblem()),
        "200.11": panels.button.art(48, 31, INDIGO).centre(lettering("裝備", WHITE).padded(1).shadowed(), 0, -2),
        "200.18": empty_slot(),
        "200.19": parts.medallion(58, JADE, pouch()),
        "200.20": panels.lacquer.art(50, 20),
        "200.22": bubble(),
        "210": helper_stand(),
        "211": heading("付喪神"),
        "214": heading("裝備"),
        "290": panels.button.art(160, 40, NIGHT),
        "291": panels.lacquer.art(246, 106),
    }
    for number, art in frames.items():
        out.frame(f"010.{number}.png", art.scaled(panels.PIXEL), "010/200")
    out.sprite("010/201", moods())
    out.texture("010/302", parts.dyed_window(120, 320).scaled(panels.PIXEL))
    out.layout("010/200.qvl", ["010/200.plist"], LAYOUT)
