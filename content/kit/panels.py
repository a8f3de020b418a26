"""Panels and buttons of any size, in the look of the game.

Sizes are screen pixels, and the result is ready to emit: it is drawn at half the size and doubled.
"""

import functools

import numpy as np

from kit.canvas import Canvas, chance, noise
from kit.palette import GOLD, INK, LACQUER, NIGHT, PAPER, WOOD, alpha, mix

PIXEL = 2


def doubled(draw):
    """Turns a function that draws (width, height, ...) in art pixels into one that takes and gives screen pixels.
    The art-pixel form stays available as `.art`."""

    @functools.wraps(draw)
    def at_screen_size(width, height, *args, **options):
        return draw(-(-width // PIXEL), -(-height // PIXEL), *args, **options).resized(width, height)

    at_screen_size.art = draw
    return at_screen_size


@doubled
def washi(width, height, ramp=PAPER, shade=4):
    """Edgeless paper with faint clouds and fibres, quiet enough for small text."""
    base = ramp[shade]
    clouds = noise(width, height, (14, 9), 1) * 0.7 + noise(width, height, 2, 2) * 0.3
    tones = (mix(base, ramp[shade - 1], 0.16), base, mix(base, ramp[min(shade + 1, 5)], 0.2))
    canvas = Canvas.of(np.array(tones)[np.digitize(clouds, (0.36, 0.68))])
    dice = chance(width * 1000 + height)
    for _ in range(width * height // 260):
        x, y = dice.randrange(width), dice.randrange(height)
        canvas.line([(x, y), (x + dice.randint(1, 3), y + dice.randint(-1, 1))], mix(base, ramp[shade - 1], 0.4))
    return canvas


@doubled
def grain(width, height, ramp=WOOD, shade=3):
    """Edgeless wood, its grain running sideways."""
    streaks = noise(width, height, (36, 2), 3) * 0.75 + noise(width, height, (7, 1), 4) * 0.25
    base = ramp[shade]
    tones = (mix(base, ramp[shade - 1], 0.55), mix(base, ramp[shade - 1], 0.22), base, mix(base, ramp[shade + 1], 0.3))
    return Canvas.of(np.array(tones)[np.digitize(streaks, (0.25, 0.42, 0.7))])


@doubled
def paper(width, height, ramp=PAPER):
    """A card of paper with a thin edge, for dark text: list rows, notes, speech."""
    canvas = washi.art(width, height, ramp).masked(Canvas(width, height).rect(0, 0, width, height, INK, 3))
    canvas.rect(2, height - 3, width - 4, 2, ramp[3]).rect(2, 1, width - 4, 1, ramp[5])
    return canvas.border(0, 0, width, height, WOOD[1], 3)


@doubled
def wood(width, height, ramp=WOOD, shade=3):
    """A wooden board, for light text: signs, headers, shelves."""
    canvas = grain.art(width, height, ramp, shade).masked(Canvas(width, height).rect(0, 0, width, height, INK, 3))
    canvas.rect(2, 1, width - 4, 1, ramp[shade + 1]).rect(1, 2, 1, height - 4, ramp[shade + 1])
    canvas.rect(1, height - 3, width - 2, 2, ramp[shade - 1]).rect(width - 2, 2, 1, height - 4, ramp[shade - 1])
    return canvas.border(0, 0, width, height, INK, 3)


@doubled
def window(width, height, frame=WOOD, sheet=PAPER, shade=4):
    """Paper in a wooden frame 12 wide with brass corners: dialogs and large panels."""
    canvas = wood.art(width, height, frame, 2)
    canvas.paste(washi.art(width - 12, height - 12, sheet, shade), 6, 6)
    canvas.border(5, 5, width - 10, height - 10, frame[0])
    canvas.wash(6, 6, width - 12, 2, alpha(frame[1], 50)).wash(6, 8, 1, height - 14, alpha(frame[1], 50))
    return on_corners(canvas, _brass_corner())


@doubled
def lacquer(width, height, ramp=NIGHT, shade=1):
    """A dark lacquered plate with a gold line, for light text: titles, counters, the HUD."""
    canvas = Canvas(width, height).rect(0, 0, width, height, ramp[shade], 3)
    canvas.rect(2, 1, width - 4, height // 2 - 1, mix(ramp[shade], ramp[shade + 1], 0.45))
    return canvas.border(0, 0, width, height, INK, 3).border(2, 2, width - 4, height - 4, GOLD[2], 2)


@doubled
def button(width, height, ramp=LACQUER, radius=5):
    """A raised lacquer button with a gold rim, for light outlined text. Its face is centred 3 above the middle."""
    canvas = Canvas(width, height).rect(0, 0, width, height, INK, radius + 1)
    canvas.rect(1, 1, width - 2, height - 2, ramp[1], radius)
    canvas.rect(1, 1, width - 2, height - 5, GOLD[2], radius).rect(1, 1, width - 2, height - 6, GOLD[4], radius)
    canvas.rect(2, 2, width - 4, height - 7, ramp[1], radius - 1)
    face = Canvas(width - 6, height - 9)
    face.gradient(0, 0, *face.size, (ramp[3], ramp[3], ramp[3], mix(ramp[3], ramp[2]), ramp[2]))
    face.rect(0, 0, face.width, 1, ramp[4]).rect(3, 2, min(7, width // 6), 1, ramp[5]).rect(2, 3, 1, 2, ramp[4])
    return canvas.paste(face.masked(Canvas(*face.size).rect(0, 0, *face.size, INK, radius - 2)), 3, 3)


@doubled
def well(width, height, ramp=PAPER, shade=3):
    """A sunken field: item slots, numbers, text entry."""
    canvas = Canvas(width, height).rect(0, 0, width, height, ramp[min(shade + 2, 5)], 3)
    canvas.rect(0, 0, width, height - 1, ramp[max(shade - 2, 0)], 3)
    canvas.rect(1, 1, width - 2, height - 3, ramp[max(shade - 1, 0)], 2)
    return canvas.rect(1, 3, width - 2, height - 5, ramp[shade], 2)


def on_corners(canvas, ornament, inset=0):
    """Pastes an ornament drawn for the top left corner into all four, mirrored."""
    right, bottom = canvas.width - ornament.width - inset, canvas.height - ornament.height - inset
    canvas.paste(ornament, inset, inset).paste(ornament.flipped(), right, inset)
    lower = ornament.flipped(upside_down=True)
    return canvas.paste(lower, inset, bottom).paste(lower.flipped(), right, bottom)


def _brass_corner():
    plate = Canvas(16, 16).rect(1, 1, 13, 5, INK).rect(1, 1, 5, 13, INK).rect(1, 1, 7, 7, INK).shaded(GOLD)
    return plate.outlined().dot(3, 3, GOLD[1]).dot(10, 3, GOLD[1]).dot(3, 10, GOLD[1])
