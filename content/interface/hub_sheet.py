"""The hub's sheet: money bar, title plate, side buttons, list rows and their marks."""

from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, lettering
from kit.palette import GOLD, INDIGO, INK, JADE, LACQUER, NIGHT, PAPER, PLUM, SAKURA, SNOW, SPIRIT, WHITE, WOOD, alpha

TWINKLES = ((8, 9), (44, 8), (47, 27), (5, 28))


def map_button(step):
    """The caption rides on the rim at the top: the dialogs' boards reach up to 25 screen pixels below the button's
    middle, and would cut a caption at the foot in half."""
    canvas = Canvas(54, 56).paste(parts.medallion(52, INDIGO, Canvas(1, 1)), 1, 4).paste(icons.village_map(), 9, 14)
    x, y = TWINKLES[step]
    canvas.rect(x - 3, y + 6, 7, 1, GOLD[5]).rect(x, y + 3, 1, 7, GOLD[5]).rect(x - 1, y + 5, 3, 3, WHITE)
    return canvas.paste(parts.caption("地圖"), 10, 0)


def purse(width, emblem):
    canvas = Canvas(width, 24).paste(panels.lacquer.art(width - 8, 22), 8, 1)
    return canvas.paste(emblem, 12 - emblem.width // 2, 12 - emblem.height // 2)


def buy_tag():
    """Hangs below the koban count, whose digits the clear top rows spare. Its lettering is in screen pixels."""
    tag = Canvas(44, 20).rect(0, 4, 44, 16, INK, 4).block(1, 5, 42, 14, LACQUER, 3)
    tag.rect(5, 11, 8, 2, GOLD[5]).rect(8, 8, 2, 8, GOLD[5])
    return tag.scaled(panels.PIXEL).paste(parts.caption("購 買", WHITE, LACQUER[1]), 34, 15)


def title_plate():
    return parts.signboard(176, 34, LACQUER).paste(icons.blossom(GOLD, GOLD[5]), 12, 12)


def badge():
    canvas = Canvas(24, 28).polygon([(6, 18), (13, 21), (4, 26)], LACQUER[2]).ball(1, 1, 22, 22, LACQUER)
    return canvas.outlined()


def talk_button():
    bubble = Canvas(44, 40).rect(1, 1, 42, 29, INK, 12).polygon([(10, 26), (22, 28), (7, 38)], INK)
    canvas = bubble.shaded((*PAPER[:2], PAPER[3], PAPER[5], WHITE), 2).outlined()
    for x in (10, 19, 28):
        canvas.ball(x, 12, 6, 6, LACQUER)
    return canvas


def menu_entry():
    canvas = Canvas(200, 42).rect(2, 3, 198, 39, alpha(INK, 110), 3).paste(panels.wood.art(198, 40, WOOD, 2))
    canvas.column(1, 1, 22, 38, (*LACQUER[:1] * 2, *LACQUER[1:4]), lying=True).rect(23, 1, 2, 38, GOLD[3])
    canvas.rect(25, 1, 1, 38, WOOD[0]).border(0, 0, 198, 40, INK, 3).paste(icons.blossom(GOLD, GOLD[5]), 7, 15)
    return canvas.paste(Canvas(10, 14).solid([(1, 1), (7, 6), (7, 7), (1, 12)], GOLD).outlined(WOOD[0]), 181, 13)


def board_row():
    """An icon at the left, a light title on the wood and a dark second line on the paper strip."""
    canvas = panels.wood.art(236, 56).paste(panels.well.art(52, 52, WOOD, 1), 4, 2)
    canvas.paste(panels.paper.art(172, 19), 59, 34)
    for x in range(64, 226, 6):
        canvas.line([(x, 9), (x + 3, 6)], WOOD[2], 2)  # Carved, and quiet: an end date may be written over it.
    return canvas


def ribbon():
    canvas = Canvas(20, 16).solid([(9, 6), (2, 1), (1, 9)], SAKURA).solid([(10, 6), (17, 1), (18, 9)], SAKURA)
    canvas.line([(9, 7), (6, 14)], SAKURA[2], 2).line([(10, 7), (13, 14)], SAKURA[2], 2)
    return canvas.ball(7, 3, 6, 6, GOLD).outlined()


def done_stamp():
    canvas = Canvas(42, 24).rect(0, 0, 42, 24, INK, 4).rect(1, 1, 40, 22, LACQUER[3], 3)
    return canvas.border(2, 2, 38, 20, GOLD[4], 2).centre(lettering("達成", WHITE))


def speech_plate():
    canvas = Canvas(206, 22).paste(panels.paper.art(198, 22), 8, 0).polygon([(1, 4), (8, 6), (8, 14)], WOOD[1])
    return canvas.polygon([(4, 6), (9, 7), (9, 13)], PAPER[4])


def profile_row():
    """Wide enough for the speech plate, which starts 50 from its left edge and holds the longest message."""
    canvas = panels.wood.art(236, 52, INDIGO, 2).border(3, 3, 230, 45, GOLD[2], 2)
    return canvas.paste(icons.blossom(GOLD, GOLD[5]), 216, 18)


def filter_button():
    """A standing tab, the funnel over the word, narrow enough to stay clear of an item's card in the catalogue."""
    tab = panels.button.art(36, 92, JADE).centre(icons.funnel(), 0, -28)
    for row, character in enumerate("過濾器"):
        tab.centre(parts.caption(character), 0, -8 + 17 * row)
    return tab


def dozing_spirit():
    body = Canvas(52, 34).ellipse(6, 4, 36, 34, INK).rect(6, 20, 36, 13, INK).ellipse(34, 24, 16, 9, INK)
    canvas = body.cropped(0, 0, 52, 33).shaded((*SNOW[:2], SNOW[3], SNOW[4], WHITE), 3).padded(1).outlined()
    for x in (14, 28):
        canvas.line([(x, 19), (x + 1, 21), (x + 4, 21), (x + 5, 19)], INK)
    canvas.rect(11, 23, 4, 2, SAKURA[4]).rect(33, 23, 4, 2, SAKURA[4]).rect(23, 24, 2, 2, INK)
    return canvas.solid([(19, 6), (23, 1), (30, 1), (26, 6)], JADE)


def empty_sign():
    canvas = Canvas(190, 104).paste(panels.window.art(190, 66), 0, 38).paste(dozing_spirit(), 68, 6)
    canvas.paste(parts.caption("z", SPIRIT[4]), 116, 8).paste(parts.caption("Z", SPIRIT[4]), 127, 0)
    crest = icons.blossom(SAKURA, GOLD[4])
    return canvas.centre(lettering("空 空 如 也", WOOD[1]), 0, 19).paste(crest, 28, 66).paste(crest, 151, 66)


def build(out):
    out.frame("100.015.4.1.png", buy_tag())
    parts.emit(out, {
        **{f"100.015.1_{step + 1}.png": map_button(step) for step in range(len(TWINKLES))},
        "100.015.2.png": title_plate(),
        "100.015.3.png": purse(116, icons.coin(20)),
        "100.015.4.png": purse(72, icons.koban(20)),
        "100.015.10.png": badge(),
        "100.015.11.png": parts.medallion(48, PLUM, icons.notice_board()),
        "100.015.12.png": parts.medallion(48, JADE, icons.gift()),
        "100.015.13.png": parts.medallion(48, NIGHT[1:], icons.paw()),
        "100.015.15.png": talk_button(),
        "100.015.16.png": parts.medallion(48, PLUM, icons.checklist()),
        "100.015.30.png": menu_entry(),
        "100.015.40.png": board_row(),
        "100.015.41,1.png": ribbon(),
        "100.015.42.png": done_stamp(),
        "100.015.50.png": speech_plate(),
        "100.015.51.png": profile_row(),
        "100.015.61.png": filter_button(),
        "100.015.70.png": empty_sign(),
    })
