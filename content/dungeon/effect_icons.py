"""The badges that the display shows for the character's lasting effects."""

from kit.canvas import Canvas, lettering
from kit.palette import EMBER, GOLD, INDIGO, INK, JADE, LACQUER, PLUM, STONE, WHITE

_SIZE = 28


def badge(character, ramp, bright=False):
    canvas = Canvas(_SIZE, _SIZE).block(2, 2, 24, 24, ramp, 5).rect(4, 4, 20, 20, ramp[2 if bright else 1], 3)
    return canvas.centre(lettering(character, WHITE)).outlined()


def pulsing(character, ramp):
    return {"idle_1": (0.45, [badge(character, ramp, bright) for bright in (False, True)])}


def step_frames(character, step):
    """An arrowhead for each step, bobbing in the step's direction."""
    head = Canvas(9, 6).polygon([(4, 1), (7, 4), (1, 4)], GOLD[4] if step > 0 else JADE[5]).outlined(INK)
    frames = []
    for bob in (0, 1):
        canvas = badge(character, LACQUER if step > 0 else INDIGO, bob)
        for index in range(abs(step)):
            canvas.paste(head if step > 0 else head.flipped(upside_down=True), 19, 21 - 5 * index - bob)
        frames.append(canvas)
    return 0.35, frames


def steps(character):
    return {f"buff_{step}": step_frames(character, step) for step in (1, 2, -1, -2)}


def build(out):
    out.sprite("010/120", pulsing("餓", EMBER))
    out.sprite("010/121", steps("攻"))
    out.sprite("010/122", steps("防"))
    out.sprite("010/123", pulsing("封", STONE))
    out.sprite("010/124", pulsing("毒", PLUM))
