"""The bathhouse's sheet: chapter boards, quest rows with their marks, the quest card and the start button."""

from interface import icons
from interface.parts import caption, emit, waves
from kit import panels
from kit.canvas import Canvas, chance, lettering
from kit.palette import CLEAR, GOLD, INDIGO, INK, LACQUER, NIGHT, PAPER, SNOW, SPIRIT, WHITE, WOOD, alpha, mix


def steam_mark(colour):
    """The sign of a hot spring: three wisps over a pool."""
    mark = Canvas(22, 22).ring(0, 12, 22, 10, colour, 2)
    mark.rect(3, 11, 16, 4, CLEAR)
    for x, top in ((6, 3), (11, 0), (16, 3)):
        mark.line([(x, top), (x - 2, top + 4), (x, top + 8), (x - 2, 15)], colour, 2)
    return mark


def chapter_board():
    """A dyed curtain's cloth in a wooden frame."""
    board = panels.wood.art(228, 44)
    board.paste(waves(218, 34, 16, 4, INDIGO[1], mix(INDIGO[1], INDIGO[2], 0.7)), 5, 5).border(4, 4, 220, 36, WOOD[0])
    mark = steam_mark(INDIGO[5])
    return board.paste(mark, 22, 11).paste(mark, 186, 11)


def quest_row():
    row = panels.wood.art(256, 51, WOOD, 2)
    row.paste(panels.washi.art(246, 41, NIGHT, 2), 5, 5).border(4, 4, 248, 43, WOOD[0])
    row.rect(30, 27, 160, 1, NIGHT[4])
    return row.polygon([(22, 37), (25, 34), (28, 37), (25, 40)], GOLD[3])


def brush_stroke():
    """Lies under a quest's name, and is tinted by its kind."""
    stroke, dice = Canvas(160, 18), chance("stroke")
    for y in range(18):
        edge = max(0, abs(y - 8.5) - 5.5)
        left, right = round(edge * 2), 158 - dice.randrange(22) - round(edge * 8)
        stroke.rect(left, y, right - left, 1, SNOW[3] if y % 5 else SNOW[2])
    return stroke


def side_quest_mark():
    return Canvas(30, 30).ring(0, 0, 30, 30, WHITE, 2).centre(lettering("支", WHITE))


def story_mark():
    tag = Canvas(50, 30).block(1, 1, 48, 24, LACQUER, 3).polygon([(20, 24), (30, 24), (25, 28)], LACQUER[2]).outlined()
    return tag.centre(caption("主線", GOLD[5], LACQUER[0]), 0, -2)


def key_item_plate():
    return Canvas(44, 44).rect(0, 0, 44, 44, INK, 5).rect(1, 1, 42, 42, GOLD[3], 4).rect(3, 3, 38, 38, PAPER[4], 3)


def descent():
    """Steps that lead from the first floor's number down to the last one's."""
    steps = Canvas(26, 24)
    for index in range(4):
        steps.block(1 + 6 * index, 1 + 5 * index, 7, 22 - 5 * index, WOOD)
    return steps.outlined(WOOD[1])


def quest_card():
    """A notice on a roofed board, with fields for the place, the errand and the reward."""
    card = Canvas(250, 306).paste(panels.window.art(234, 290), 8, 16)
    roof = Canvas(250, 26).solid([(6, 3), (243, 3), (248, 22), (1, 22)], INDIGO)
    for x in range(10, 245, 10):
        roof.line([(x, 5), (x + (x - 125) // 24, 21)], INDIGO[1])
    card.paste(roof.column(3, 1, 244, 5, INDIGO, lying=True).outlined())
    card.paste(panels.lacquer.art(196, 26, LACQUER, 1), 27, 27)
    card.paste(panels.well.art(204, 50), 23, 62).paste(descent(), 146, 80)
    # The reward's field ends above the challenge button, which stands on the card's foot.
    for top, height in ((141, 49), (206, 38)):
        card.paste(panels.well.art(190, height, PAPER, 5), 30, top + 4)
        card.paste(panels.wood.art(92, 19), 29, top - 9)
    return card.wash(23, 121, 204, 1, alpha(WOOD[3], 90))


def start_button():
    """Its left part stays plain for the fairies that walk there."""
    button = panels.button.art(184, 60, LACQUER, 8)
    button.paste(caption("出發", GOLD[5], LACQUER[0]).scaled(2), 70, 10)
    return button.paste(icons.soul(SPIRIT), 148, 15)


def build(out):
    emit(out, {
        "103.100.1.png": quest_row(),
        "103.100.2.png": brush_stroke(),
        "103.100.3.png": side_quest_mark(),
        "103.100.4.png": story_mark(),
        "103.100.5.png": key_item_plate(),
        "103.100.11.png": chapter_board(),
        "103.100.50.png": quest_card(),
        "103.100.52.png": start_button(),
    })
