"""What shines and moves in the interface: touch sparkle, rarity stars, reward rays and the loading lantern."""

import math

import numpy as np

from interface import icons, parts
from kit.canvas import Canvas, dithered, sprite
from kit.palette import EMBER, GOLD, INK, LACQUER, PAPER, SAKURA, SPIRIT, WHITE, WOOD, alpha

STAR = """
    ....aa....
    ....aa....
    ...aabb...
    aaaaabbbbb
    .aaabbbbc.
    ..abbbbc..
    ..bbbbbc..
    .bbbccbcc.
    .bcc..ccc.
    .c......c.
"""
#: By rarity: the colours that the rays take in turn, and how many there are.
RAYS = {1: ((SPIRIT[3],), 8), 2: ((GOLD[3], EMBER[3]), 12), 3: ((SAKURA[3], GOLD[3], SPIRIT[3], EMBER[3]), 16)}
SPARKLE_FRAMES = 6
LANTERN_FRAMES = 8


def sparkle(step):
    """White and broad, because it is drawn additively at a fifth of its opacity."""
    canvas, radius = Canvas(40, 40), 6 + step * 2
    canvas.ring(20 - radius, 20 - radius, 2 * radius, 2 * radius, WHITE, max(1, 5 - step))
    arm = 3 - step // 2
    for point in range(6):
        angle = point * math.tau / 6 + step * 0.15
        x, y = (round(20 + (radius + 3) * along(angle)) for along in (math.cos, math.sin))
        canvas.rect(x - arm, y, 2 * arm + 1, 1, GOLD[5]).rect(x, y - arm, 1, 2 * arm + 1, GOLD[5])
    return canvas


def star(glint=None):
    """`glint` is how far a band of light has crossed it."""
    canvas = sprite(STAR, {"abc": (GOLD[5], GOLD[4], EMBER[3])})
    if glint is not None:
        canvas.paste(Canvas(10, 10).line([(glint, 0), (glint - 9, 9)], WHITE, 2).masked(canvas))
    return canvas.padded(1).outlined(GOLD[0])


def rays(colours, count, size=72):
    down, across = np.indices((size, size)) - (size - 1) / 2
    turn = (np.arctan2(down, across) / math.tau + 1) * count
    strength = np.clip(1.5 - 3 * np.hypot(across, down) / size, 0, 1)
    canvas = Canvas(size, size)
    for index, colour in enumerate(colours):
        beam = (turn % 1 < 0.55) & (turn.astype(int) % len(colours) == index)
        canvas.paste(dithered(strength * beam, [alpha(colour, opacity) for opacity in (0, 70, 140, 210)]))
    return canvas.glow(size // 2, size // 2, size // 3, WHITE, 230)


def lantern_spirit(step):
    """A one-eyed paper lantern that hops along with a will-o'-the-wisp."""
    phase = step * math.tau / LANTERN_FRAMES
    body = Canvas(30, 40).ball(3, 7, 24, 25, (*EMBER[:1], EMBER[2], EMBER[3], EMBER[4], EMBER[5], PAPER[5]))
    ribs = Canvas(30, 40)
    for y in range(11, 30, 4):
        ribs.rect(0, y, 30, 1, alpha(EMBER[2], 110))
    body.paste(ribs.masked(body)).ring(11, 1, 8, 8, GOLD[2]).block(9, 5, 12, 4, (INK, *WOOD))
    body.block(9, 30, 12, 3, (INK, *WOOD))
    if step == LANTERN_FRAMES - 1:
        body.line([(9, 16), (11, 18), (15, 18), (17, 16)], INK)
    else:
        body.ellipse(8, 11, 10, 10, INK).ellipse(9, 12, 8, 8, WHITE).ellipse(10, 14, 4, 5, INK).dot(11, 15, WHITE)
    body.line([(7, 23), (10, 25), (17, 25), (21, 22)], INK)
    body.block(10 + round(math.sin(phase)), 26, 6, 7 + step % 2, LACQUER, 2)
    canvas = Canvas(52, 48).ellipse(9, 44, 16, 3, alpha(INK, 100))
    canvas.paste(body.outlined(), 2, 8 - round(6 * abs(math.sin(phase))))
    wisp = icons.soul()
    canvas.paste(wisp.flipped() if step % 4 > 1 else wisp, 34, 10 + round(4 * math.cos(phase)))
    # The room above brings it down to stand on the overlay's text.
    return Canvas(52, 84).paste(canvas, 0, 36)


def build(out):
    parts.emit(out, {f"100.016.{step}.png": sparkle(step) for step in range(SPARKLE_FRAMES)})
    out.sprite("100/011", {"idle": [star()] * 8 + [star(glint) for glint in (5, 9, 13)]}, delay=0.1)
    for number, (colours, count) in RAYS.items():
        out.png(f"100/110_{number}.png", rays(colours, count).scaled(2))
    out.sprite("100/900", {"idle_1": [lantern_spirit(step) for step in range(LANTERN_FRAMES)]}, delay=0.11)
