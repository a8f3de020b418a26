"""The badge of worn equipment: a shield whose crack glows."""

from kit.canvas import sprite
from kit.palette import EMBER, INK, STONE

SHIELD = """
    aaaaaxbbbb
    abbbxxbbbc
    abbxxbbbbc
    abbbxxbbbc
    abbbbxxbbc
    abbbxxbbbc
    .abbxbbbc.
    .abbbxbbc.
    ..bbxbcc..
    ....cc....
"""


def shield(crack):
    return sprite(SHIELD, {"abc": (STONE[5], STONE[4], STONE[3]), "x": crack}).padded(1).outlined()


def build(out):
    out.sprite("104/203", {"idle": [shield(crack) for crack in (INK, INK, EMBER[1], EMBER[3], EMBER[1])]}, delay=0.2)
