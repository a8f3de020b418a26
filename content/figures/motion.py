"""Pictures and movements that the effects share. Times are frames at 30 to the second; y points up."""

import math

import numpy as np

from figures import props
from figures.colours import FLAME, LILAC, ORANGE, WHITE
from figures.stage import Stage
from kit import palette
from kit.animation import Animation
from kit.canvas import Canvas, chance, lettering

GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


def drawn(width, height, draw, scale=1, foot=None):
    """A canvas painted by `draw(brush)` around its middle, or standing `foot` pixels above its lower edge."""
    b = Stage(0, width, height)
    with b.at(width / 2, height / 2 if foot is None else height - foot, scale):
        draw(b)
    return b.canvas()


def headline(words, ramp=palette.GOLD):
    """Heavy lettering with a graded face and a dark edge."""
    thin = lettering(words, palette.WHITE).scaled(3).padded(4)
    heavy = thin.outlined(palette.WHITE)
    face = Canvas(*heavy.size).gradient(0, 0, *heavy.size, (palette.WHITE, ramp[5], ramp[4], ramp[3])).masked(heavy)
    return face.outlined(ramp[0], corners=True).outlined(ramp[0], corners=True).outlined()


def _rays(b):
    for turn in range(0, 360, 30):
        with b.at(turn=turn):
            for length in (50, 75, 99):
                b.poly(WHITE, [(0, 0), (-length * 0.12, -length), (length * 0.12, -length)], opacity=0.22)


def _light(width, height, opacity):
    """White whose opacity is a function of place, -1 to 1 across and down. Not dithered: it is enlarged a lot."""
    pixels = np.full((height, width, 4), 255.0)
    pixels[..., 3] *= opacity(*np.meshgrid(np.linspace(-1, 1, width), np.linspace(-1, 1, height)))
    return Canvas.of(pixels)


def _puff(b):
    for x, y, radius in ((0, -5, 11), (-12, 3, 9), (12, 3, 9), (0, 6, 10)):
        b.oval(WHITE, x, y, radius, radius * 0.8, edge=False, shade=2)


#: Mostly white, to be coloured by the part that shows them.
SHAPES = {
    "spark": lambda: drawn(16, 16, lambda b: b.star(WHITE, 0, 0, 8, flat=True)),
    "glow": lambda: _light(64, 64, lambda across, down: np.clip(1 - np.hypot(across, down), 0, 1)**1.5),
    "ring": lambda: (Canvas(96, 96).ring(0, 0, 96, 96, palette.alpha(palette.WHITE, 110), 7)
                     .ring(0, 0, 96, 96, palette.WHITE, 3)),
    "rays": lambda: drawn(200, 200, _rays),
    "puff": lambda: drawn(44, 32, _puff),
    "petal": lambda: drawn(10, 14, lambda b: b.blob(WHITE, "0,6! -4,-1 -2,-6! 0,-4! 2,-6! 4,-1", edge=False)),
    "leaf": lambda: drawn(18, 8, lambda b: b.limb(WHITE, "-7,0 0,-1 7,0", 1, 6, 1, edge=False)),
    "drop": lambda: drawn(10, 14, lambda b: b.blob(WHITE, "0,-6! 4,2 0,6 -4,2", edge=False)),
    "flame": lambda: drawn(24, 36, lambda b: props.flame(b, 0, 0, 1.4, ORANGE, FLAME, 1), foot=1),
    "wisp": lambda: drawn(14, 20, lambda b: props.flame(b, 0, 0, 0.75, LILAC, WHITE, 1), foot=1),
    "beam": lambda: _light(32, 128, lambda across, down: (1 - across**2) * np.minimum((1 + down) / 2, (1 - down) * 6)),
}


def shown(start, end, fade=4, peak=1):
    """Opacity keys of something that is there from start to end."""
    return [(start, 0), (start + fade, peak), (max(end - fade, start + fade + 1), peak), (end + 1, 0)]


def swinging(start, end, step, low, high):
    """Keys that go back and forth."""
    return [(frame, (low, high)[index % 2], "inout") for index, frame in enumerate(range(start, end + 1, step))]


class Effect:
    """A data set whose pictures are enlarged by `zoom`. Its movements are added to the clip that was begun last."""

    def __init__(self, name, zoom=2):
        self.data = Animation(f"008/{name}.ssbp")
        self._name, self._zoom, self._chance, self._clip = name, zoom, chance(name), None

    def begin(self, number, frames):
        self._clip = self.data.clip(f"{self._name}_{number}/0", frames)

    def cell(self, name, canvas, pivot=(0.5, 0.5)):
        return self.data.cell(name, canvas.scaled(self._zoom), pivot)

    def part(self, cell="", **channels):
        if isinstance(cell, str) and cell in SHAPES and cell not in self.data.cells:
            self.cell(cell, SHAPES[cell]())
        return self._clip.part(cell, **channels)

    def sound(self, frame, number):
        self._clip.event(frame, {"s": number})

    def between(self, low, high):
        return low + (high - low) * self._chance.random()

    def flash(self, frame, colour, size, x=0, y=0, length=12):
        self.part("glow", blend="add", colour=colour, x=x, y=y,
                  scale=[(frame, size * 0.5, "out"), (frame + length, size)],
                  opacity=[(frame - 1, 0), (frame, 1), (frame + length, 0)])

    def ripple(self, frame, colour, size, y=0, length=16):
        """A ring that spreads over the floor."""
        end = frame + length
        self.part("ring", colour=colour, y=y, scaleX=[(frame, 0.1, "out"), (end, size)],
                  scaleY=[(frame, 0.05, "out"), (end, size / 2)], opacity=[(frame, 0), (frame + 1, 1, "in"), (end, 0)])

    def rays(self, start, end, colour, size, y=0):
        self.part("rays", blend="add", colour=colour, y=y, scale=[(start, 0, "out"), (start + 8, size)],
                  rotation=[(start, 0), (end, (end - start) * 1.5)], opacity=shown(start, end))

    def burst(self, cell, frame, count, reach, colour=WHITE, x=0, y=0, length=18, squash=1, spin=180, size=1):
        """Pieces that fly apart from a point."""
        for index in range(count):
            angle, distance, end = index * GOLDEN_ANGLE, reach * self.between(0.55, 1), frame + length
            self.part(cell, colour=colour, x=[(frame, x, "out"), (end, x + math.cos(angle) * distance)],
                      y=[(frame, y, "out"), (end, y + math.sin(angle) * distance * squash)],
                      rotation=[(frame, 0), (end, self.between(-spin, spin))], scale=size * self.between(0.6, 1.2),
                      opacity=[(frame, 0), (frame + 1, 1, "in"), (end, 0)])

    def drift(self, cell, start, end, count, half_width, y, rise, colour=WHITE, life=20, spin=0, peak=1, size=1):
        """Pieces that set off one after another from a line and rise (or fall, when `rise` is negative)."""
        for index in range(count):
            born = start + (end - life - start) * index // max(count - 1, 1)
            x = (index * 0.618 % 1 * 2 - 1) * half_width
            self.part(cell, colour=colour, x=[(born, x, "inout"), (born + life, x + self.between(-0.2, 0.2) * rise)],
                      y=[(born, y), (born + life, y + rise * self.between(0.7, 1))],
                      scale=size * self.between(0.6, 1.1),
                      rotation=[(born, 0), (born + life, self.between(-spin, spin))],
                      opacity=shown(born, born + life - 1, life // 4, peak))

    def gather(self, cell, start, end, count, reach, colour=WHITE, y=0):
        """Pieces that spiral in to a point."""
        for index in range(count):
            arm = self.part(y=y, rotation=[(start, index * 360 / count, "in"), (end, index * 360 / count + 200)])
            self.part(cell, parent=arm, colour=colour, x=[(start, reach, "in"), (end, 0)], opacity=shown(start, end))

    def pop(self, cell, frame, end, y, size=1):
        """A picture that springs up and stays."""
        self.part(cell, y=y, scale=[(frame, 0, "out"), (frame + 6, size * 1.25, "inout"), (frame + 10, size)],
                  opacity=shown(frame, end, 3))
