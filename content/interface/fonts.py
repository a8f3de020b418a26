"""The game font and the bitmap font for amounts."""

from pathlib import Path

from kit.canvas import UNIFONT, Canvas, sprite
from kit.palette import INK, SNOW, WHITE

CHARACTERS = "0123456789,.:+-/%x元枚"
SHAPES = """
.####. ..##.. .####. .####. ...##. ###### .####. ###### .####. .####. .. .. .. ...... .... ...## ##...# ..... .#######. ..#...#....
##..## .###.. ##..## ##..## ..###. ##.... ##..## ##..## ##..## ##..## .. .. .. ...... .... ...## ##..## ..... ......... ..#...#....
##..## ..##.. ....## ....## .####. ##.... ##.... ....## ##..## ##..## .. .. ## ..##.. .... ..##. ...##. ..... ......... #####.#####
##..## ..##.. ....## ....## ##.##. #####. #####. ...##. ##..## ##..## .. .. ## ..##.. .... ..##. ...##. ##.## ######### ..#..#...#.
##..## ..##.. ...##. ..###. ##.##. ....## ##..## ...##. .####. ##..## .. .. .. ###### #### ..#.. ..##.. ##.## ..##.##.. .###.##..#.
##..## ..##.. ..##.. ....## ##.##. ....## ##..## ..##.. ##..## .##### .. .. .. ###### #### .##.. .##... .###. ..##.##.. #.#.#.#.#..
##..## ..##.. .##... ....## ###### ....## ##..## ..##.. ##..## ....## .. .. ## ..##.. .... .##.. .##... .###. ..##.##.. #.#....#...
##..## ..##.. ##.... ##..## ...##. ##..## ##..## ..##.. ##..## ##..## ## ## ## ..##.. .... ##... ##..## ##.## .##..##.# ..#...#.#..
.####. .####. ###### .####. ...##. .####. .####. ..##.. .####. .####. ## ## .. ...... .... ##... #...## ##.## ##...#### ..#.##...##
...... ...... ...... ...... ...... ...... ...... ...... ...... ...... #. .. .. ...... .... ..... ...... ..... ......... ...........
"""
#: The game shows the font at 0.8, which brings this back to the interface's 2 pixels.
MAGNIFICATION = 2.5
#: The game places these labels 10 above the text beside them; this much room over the glyphs lines them up.
HEADROOM = 26


def glyph(rows):
    """White with a shaded foot, so that a label's colour tints it."""
    face = sprite("\n".join(rows), {"#": WHITE})
    foot = Canvas(*face.size).rect(0, 6, face.width, 4, SNOW[3]).masked(face)
    return face.paste(foot).padded(1).outlined(INK, corners=True).scaled(MAGNIFICATION)


def build(out):
    out.file("fonts/zpix.ttf", Path(UNIFONT).read_bytes())
    columns = zip(*(line.split() for line in SHAPES.strip().splitlines()))
    glyphs = {character: glyph(rows) for character, rows in zip(CHARACTERS, columns, strict=True)}
    out.font("fonts/001_sb.fnt", {**glyphs, " ": Canvas(10, 1)}, spacing=-2, top=HEADROOM)
