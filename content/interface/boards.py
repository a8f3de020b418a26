"""The large interface textures: dialog and item boards, the back band and the hub's sliding doors."""

from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, chance
from kit.palette import EMBER, GOLD, INDIGO, INK, LACQUER, NIGHT, PAPER, SAKURA, WOOD, alpha, mix

SCREEN_WIDTH = 568
#: The pitch of the item cells that stand on a board, ten to a row.
CELL_PITCH = 55


def item_board(height, first_seam):
    """A dark cabinet that rises from the bottom of the screen. Its seams run between the columns of item cells, the
    first `first_seam` from the left, so that no icon straddles one."""
    canvas = panels.grain.art(SCREEN_WIDTH, height, (INK, *WOOD), 2)
    for x in range(first_seam + CELL_PITCH, SCREEN_WIDTH - CELL_PITCH // 2, CELL_PITCH):
        canvas.wash(x, 0, 1, height, alpha(INK, 110))
    canvas.gradient(0, 4, SCREEN_WIDTH, 10, (alpha(INK, 130), alpha(INK, 60), alpha(INK, 0)))
    for x in (0, SCREEN_WIDTH - 3):
        canvas.column(x, 0, 3, height, (INK, *LACQUER))
    return canvas.column(0, 0, SCREEN_WIDTH, 4, LACQUER, lying=True).rect(0, 0, SCREEN_WIDTH, 1, GOLD[3])


def blossom_shadow(width, height):
    """A plum branch, as the lantern behind the door throws it on the paper."""
    canvas, dice = Canvas(width, height), chance("branch")
    limbs = ([(0, 250), (34, 222), (62, 214), (96, 178), (140, 160)], [(62, 214), (100, 222), (128, 208)],
             [(34, 222), (44, 184), (70, 150)])
    for thickness, limb in zip((4, 2, 2), limbs):
        canvas.line(limb, INK, thickness)
        for x, y in limb[1:] * 2:
            canvas.paste(icons.blossom(SAKURA, INK), x + dice.randint(-16, 8), y + dice.randint(-16, 6))
    return canvas.tinted(SAKURA[1]).faded(0.3)


def sliding_door():
    """Tall enough for a 4:3 screen; a wide screen shows the middle 320 rows."""
    width, height, sill = 198, 430, 318
    lit = (EMBER[3], EMBER[4], EMBER[5], mix(EMBER[5], PAPER[5]), EMBER[5], EMBER[4])
    canvas = Canvas(width, height).gradient(0, 0, width, sill + 40, lit).paste(blossom_shadow(width, height))
    for y in range(sill - 44, 0, -44):
        canvas.wash(0, y + 3, width, 1, alpha(EMBER[1], 70)).column(0, y, width, 3, (INK, *WOOD), lying=True)
    for x in (51, 97, 143):
        canvas.wash(x + 3, 0, 1, height, alpha(EMBER[1], 70)).column(x, 0, 3, height, (INK, *WOOD))
    canvas.paste(panels.grain.art(width, height - sill, WOOD, 2), 0, sill)
    canvas.paste(parts.waves(width, 24, 22, 6, LACQUER[1], GOLD[2]), 0, sill + 16)
    for y in (sill, sill + 12, sill + 40):
        canvas.column(0, y, width, 4, (INK, *WOOD), lying=True)
    for x in (0, width - 9):
        canvas.column(x, 0, 9, height, (INK, *WOOD[:4])).rect(x, 0, 1, height, INK).rect(x + 8, 0, 1, height, INK)
    return canvas.block(width - 8, 202, 7, 26, GOLD, 3).rect(width - 6, 205, 3, 20, GOLD[0], 1)


def build(out):
    textures = {
        "100/000": parts.waves(79, 46, 79 / 3, 46 / 6, NIGHT[1], NIGHT[2]),
        "100/001": sliding_door(),
        # The bag's cells stand 75 from the left, those of the lists on "100/101" 62.5 (screen pixels).
        "100/100": item_board(163, 9),
        "100/101": item_board(163, 3),
        # Its top stays below the hub's title plate.
        "100/125": parts.dyed_window(SCREEN_WIDTH, 216),
        "100/126": parts.signboard(140, 32, INDIGO),
    }
    for path, art in textures.items():
        out.texture(path, art.scaled(panels.PIXEL))
    entry_field = Canvas(18, 18).rect(0, 0, 18, 18, GOLD[2], 3).rect(1, 1, 16, 16, NIGHT[0], 2)
    out.png("100/091.png", entry_field.scaled(panels.PIXEL))
    out.png("100/111.png", Canvas(12, 12).rect(1, 1, 10, 10, GOLD[1], 5).rect(2, 2, 8, 8, GOLD[4], 4))
