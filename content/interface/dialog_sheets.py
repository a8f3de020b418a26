"""The small sheets of single dialogs: item filter, dial, experience bar and profile."""

from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, lettering
from kit.palette import EMBER, GOLD, INK, JADE, LACQUER, NIGHT, PAPER, SPIRIT, WOOD

#: Item type to its name and emblem.
FILTERS = {1: ("回復", icons.gourd), 2: ("食物", icons.rice_ball), 3: ("召喚", icons.talisman), 4: ("法寶", icons.bell),
           5: ("素材", icons.ore), 6: ("種子", icons.sprout), 9: ("寶箱", icons.chest)}


def filter_toggle(name, emblem):
    canvas = panels.wood.art(112, 46).paste(panels.well.art(36, 36, WOOD, 1), 5, 4).paste(emblem, 11, 9)
    return canvas.paste(panels.paper.art(62, 36), 45, 4).text(58, 13, name[0], WOOD[0]).text(78, 13, name[1], WOOD[0])


def dial_column():
    """A paper drum, shaded where it turns away."""
    shades = (PAPER[1], PAPER[3], *[PAPER[5]] * 6, PAPER[3], PAPER[1])
    return Canvas(30, 60, WOOD[1]).gradient(1, 3, 28, 54, shades).rect(0, 1, 30, 1, GOLD[3]).rect(0, 58, 30, 1, GOLD[2])


def comma():
    return Canvas(7, 10).polygon([(1, 1), (5, 1), (5, 5), (2, 8), (3, 5), (1, 4)], LACQUER[3]).outlined()


def dial_button(upward):
    arrow = Canvas(18, 11).polygon([(8, 1), (9, 1), (16, 9), (1, 9)], PAPER[5]).outlined()
    button = panels.button.art(34, 32, EMBER)
    return button.centre(arrow, 0, -2) if upward else button.centre(arrow.flipped(upside_down=True), 0, -1)


def profile_card():
    canvas = parts.dyed_window(280, 270).paste(parts.signboard(150, 24, LACQUER), 95, 22)
    canvas.paste(panels.well.art(164, 20, NIGHT, 1), 92, 110)
    return canvas.paste(parts.caption("進度", GOLD[4]), 54, 111)


def ledger(width, height, rows):
    """A ruled sheet. Rows are (middle, emblem, name); the popup writes the figures at the right."""
    canvas = panels.paper.art(width, height)
    for middle, emblem, name in rows:
        canvas.paste(emblem, 15 - emblem.width // 2, middle - emblem.height // 2)
        canvas.paste(lettering(name, WOOD[1]), 26, middle - 8).rect(6, middle + 11, width - 12, 1, PAPER[2])
    return canvas


def build(out):
    parts.emit(out, {
        **{f"100.012.{kind}.png": filter_toggle(name, emblem()) for kind, (name, emblem) in FILTERS.items()},
        "100.013.1.png": dial_column(),
        "100.013.2.png": comma(),
        "100.013.3.png": dial_button(upward=True),
        "100.013.4.png": dial_button(upward=False),
        "100.014.10.png": Canvas(90, 7).rect(0, 0, 90, 7, GOLD[2], 3).rect(1, 1, 88, 5, INK, 2),
        "100.014.11.png": Canvas(86, 3, JADE[4]).rect(0, 0, 86, 1, JADE[5]).rect(0, 2, 86, 1, SPIRIT[2]),
        "100.017.1.png": profile_card(),
        "100.017.2.png": ledger(250, 98, [(17, icons.koban(16), "小判"), (47, icons.coin(14), "持有金錢"),
                                          (81, icons.soul(JADE), "友情魂")]),
        "100.017.3.png": ledger(220, 58, [(14, icons.heart(), "救援次數"), (39, icons.soul(JADE), "救援獎勵")]),
        "100.017.10.png": parts.medallion(30, JADE, icons.heart()),
    })
