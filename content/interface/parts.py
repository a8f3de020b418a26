"""Pieces that several interface pictures share, in art pixels."""

import numpy as np

from kit import panels
from kit.canvas import Canvas, lettering
from kit.palette import GOLD, INK, NIGHT, PAPER, WOOD, alpha, mix

#: Indigo-dyed paper: the ground of every panel that carries light text.
DYED = (NIGHT[0], NIGHT[1], mix(NIGHT[2], NIGHT[1], 0.25), NIGHT[3], NIGHT[4], NIGHT[5])


def emit(out, frames):
    """Emits frames that are drawn in art pixels."""
    for name, art in frames.items():
        out.frame(name, art.scaled(panels.PIXEL))


def caption(words, colour=PAPER[5], edge=INK):
    return lettering(words, colour).padded(1).outlined(edge, corners=True)


def waves(width, height, span, rise, ground, crest):
    """Overlapping fans of arcs. It tiles when the width is a multiple of `span` and the height of twice `rise`."""
    down, across = np.indices((height, width)) + 0.5
    on_arc = np.zeros((height, width), bool)
    radius = span * 0.56
    for ahead in range(int(radius / rise) + 2):
        row = np.floor(down / rise) + ahead
        distance = np.hypot((across + row % 2 * span / 2) % span - span / 2, down - row * rise)
        on_arc = np.where(distance <= radius, (radius - distance) % (radius / 4) < 1, on_arc)
    return Canvas.of(np.where(on_arc[..., None], crest, ground))


def dyed_window(width, height, frame=WOOD):
    """A window of dark paper with waves rising faintly from its foot."""
    canvas = panels.window.art(width, height, frame, DYED, 2)
    band = min(60, height // 3)
    pattern = waves(width - 16, band, 28, 8, alpha(DYED[4], 0), alpha(DYED[4], 255)).array().astype(float)
    pattern[..., 3] *= np.linspace(0, 0.32, band)[:, None]
    canvas.paste(Canvas.of(pattern), 8, height - 8 - band)
    return canvas.paste(Canvas(width, height).border(6, 6, width - 12, height - 12, alpha(GOLD[2], 110), 3))


def medallion(size, ramp, emblem):
    """A round lacquer button with a gold rim."""
    canvas = Canvas(size, size).ellipse(1, 3, size - 2, size - 4, ramp[0])
    canvas.paste(Canvas(size, size).ellipse(1, 1, size - 2, size - 4, INK).shaded(GOLD))
    canvas.ellipse(3, 3, size - 6, size - 8, ramp[0]).ellipse(4, 4, size - 8, size - 10, ramp[3])
    canvas.ellipse(4, 6, size - 8, size - 12, ramp[2])
    return canvas.outlined().centre(emblem.padded(1).shadowed(), 0, -1)


def signboard(width, height, ramp):
    """A lacquered board with pointed ends and a gold line, for a title."""
    def outline(inset):
        top, bottom, tip = 1 + inset, height - 2 - inset, 1 + inset * 3 // 2
        half = [(9 + inset // 2, top), (width // 2, top), (width // 2, bottom), (9 + inset // 2, bottom),
                (tip, height // 2), (tip, height // 2 - 1)]
        return Canvas(width // 2, height).polygon(half, INK).mirrored()

    face = Canvas(width, height).gradient(0, 0, width, height, (ramp[2], ramp[2], ramp[2], ramp[1]))
    canvas = outline(0).shaded((*ramp[:2], ramp[0], ramp[1], ramp[3])).paste(outline(2).tinted(GOLD[3]))
    return canvas.paste(face.masked(outline(3))).outlined()
