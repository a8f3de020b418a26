"""The result scene's title, stamps and bath mistress, and the story that is told on the floors and after them."""

from pathlib import Path

from figures import people, portraits
from interface import parts
from kit.canvas import Canvas, lettering
from kit.palette import INDIGO, JADE, LACQUER, PAPER, PLUM

#: By result, from 1: a clear, a failure, an escape, and a run that waits for rescue.
_STAMPS = (("成功", LACQUER), ("失敗", INDIGO), ("脫離", JADE), ("求救", PLUM))


def title():
    board = parts.signboard(180, 48, LACQUER).centre(parts.caption("任務結果", edge=LACQUER[0]).scaled(2))
    return Canvas(188, 56).paste(board, 8, 8)


def stamp(words, ramp):
    """A round seal on a slip of paper, pressed a little askew."""
    ink = ramp[2]
    seal = Canvas(92, 92).ring(3, 3, 86, 86, ink, 4).ring(9, 9, 74, 74, ink)
    for right in (0, 1):
        seal.centre(lettering(words, ink).scaled(2), right)
    seal.rect(24, 25, 44, 2, ink).rect(24, 65, 44, 2, ink).speckle(ramp[4], 0.05, on=ink)
    slip = Canvas(92, 92).ellipse(1, 1, 90, 90, PAPER[5]).outlined(PAPER[1])
    # It stands right of the middle, clear of the card's floor numbers.
    return Canvas(224, 184).paste(slip.paste(seal).scaled(2).rotated(12), 36)


def build(out):
    parts.emit(out, {"103.300.0.png": title()})
    for number, (words, ramp) in enumerate(_STAMPS, 1):
        out.frame(f"103.300.{number}.png", stamp(words, ramp))
    mistress = portraits.keeper_portrait(people.bath_mistress, people.MOODS[1])
    out.frame("103.300.10.png", mistress.cropped(0, 0, mistress.width, 290))  # She stands beneath the title.
    out.talk(Path(__file__).parent / "story.talk")
