"""A brush that turns outlines into cel-shaded pixel art.

Shapes are given in a figure's own units and rasterised after the current transform, so one drawing serves every size
and pose with clean pixels. Light falls from the top left. A path is a list of points or a text such as "0,0 9,4! 2,8",
where "!" marks a sharp corner in a curve; y points down.
"""

import math
from contextlib import contextmanager
from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw

from figures.colours import INK, darker, lighter
from kit import canvas
from kit.palette import mix

SUPERSAMPLE = 4
CURVE_STEPS = 6


@lru_cache(maxsize=None)
def _parse(text):
    return tuple((*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in text.split())


def _nodes(path):
    return _parse(path) if isinstance(path, str) else tuple((x, y, False) for x, y in path)


def _corners(path):
    return np.array([node[:2] for node in _nodes(path)], float)


@lru_cache(maxsize=None)
def _curve(nodes, closed):
    """Points along a smooth curve through the nodes."""
    points = np.array([node[:2] for node in nodes], float)
    tangents = (np.roll(points, -1, 0) - np.roll(points, 1, 0)) / 2
    if not closed:
        tangents[0], tangents[-1] = points[1] - points[0], points[-1] - points[-2]
    tangents[[node[2] for node in nodes]] = 0
    t = np.linspace(0, 1, CURVE_STEPS, endpoint=False)[:, None, None]
    spans = ((2 * t**3 - 3 * t**2 + 1) * points + (t**3 - 2 * t**2 + t) * tangents
             + (3 * t**2 - 2 * t**3) * np.roll(points, -1, 0) + (t**3 - t**2) * np.roll(tangents, -1, 0))
    curve = spans.transpose(1, 0, 2).reshape(-1, 2)
    return curve if closed else curve[:1 - CURVE_STEPS]


def shifted(mask, dx, dy):
    """The mask moved right by dx and down by dy."""
    height, width = mask.shape
    moved = np.zeros_like(mask)
    if abs(dx) < width and abs(dy) < height:
        moved[max(dy, 0):height + min(dy, 0), max(dx, 0):width + min(dx, 0)] = \
            mask[max(-dy, 0):height + min(-dy, 0), max(-dx, 0):width + min(-dx, 0)]
    return moved


def border(mask):
    """The pixels that touch the mask from outside."""
    return (shifted(mask, 1, 0) | shifted(mask, -1, 0) | shifted(mask, 0, 1) | shifted(mask, 0, -1)) & ~mask


@lru_cache(maxsize=64)
def noise(width, height, cell_width, cell_height, seed=0):
    """Cloudy values from 0 to 1 whose features are about one cell large."""
    chance = np.random.RandomState(seed)
    total = np.zeros((height, width), np.float32)
    for detail, weight in ((1, 0.6), (2, 0.27), (4, 0.13)):
        grid = chance.rand(int(height * detail / cell_height) + 2, int(width * detail / cell_width) + 2)
        total += weight * np.asarray(Image.fromarray(grid.astype(np.float32)).resize((width, height), Image.BICUBIC))
    return total


def dithered(values, steps):
    """Values rounded to 1/steps, with an ordered dither along the edges of the bands."""
    pattern = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
    height, width = values.shape
    threshold = np.tile(0.2 + 0.6 * pattern, (height // 4 + 1, width // 4 + 1))[:height, :width]
    return np.floor(values * steps + threshold) / steps


class Brush:
    """A picture being painted. Every shape method takes the options of `paint` and gives the shape's mask."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rgb = np.zeros((height, width, 3), np.float32)
        self.alpha = np.zeros((height, width), np.float32)
        self.shining = np.zeros((height, width), bool)
        self.matrix = np.eye(3)

    @property
    def scale(self):
        """Pixels to one unit under the current transform."""
        (a, b, _), (c, d, _), _ = self.matrix
        return math.sqrt(abs(a * d - b * c))

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, wide=1, tall=1):
        """Moves the origin to (x, y), scaled and turned clockwise by degrees. A `wide` of -1 mirrors."""
        cos, sin = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale
        outer = self.matrix
        self.matrix = outer @ np.array([[cos * wide, -sin * tall, x], [sin * wide, cos * tall, y], [0, 0, 1]])
        yield
        self.matrix = outer

    def both_sides(self, x=0, y=0):
        """Runs a loop body once as written and once mirrored about x; gives 1, then -1."""
        for side in (1, -1):
            with self.at(x, y, wide=side):
                yield side

    def to_pixels(self, points):
        return np.asarray(points, float) @ self.matrix[:2, :2].T + self.matrix[:2, 2]

    def blob(self, colour, path, **options):
        return self._fill(colour, _curve(_nodes(path), True), **options)

    def poly(self, colour, path, **options):
        return self._fill(colour, _corners(path), **options)

    def box(self, colour, x, y, width, height, **options):
        return self._fill(colour, [(x, y), (x + width, y), (x + width, y + height), (x, y + height)], **options)

    def oval(self, colour, x, y, rx, ry=None, **options):
        angles = np.linspace(0, math.tau, 40, endpoint=False)
        return self._fill(colour, np.stack([x + rx * np.cos(angles), y + (ry or rx) * np.sin(angles)], 1), **options)

    def star(self, colour, x, y, radius, points=4, waist=0.3, **options):
        angles = np.arange(points * 2) * math.pi / points
        radii = np.tile([radius, radius * waist], points)
        return self._fill(colour, np.stack([x + radii * np.sin(angles), y - radii * np.cos(angles)], 1), **options)

    def limb(self, colour, path, *widths, **options):
        """A curved stroke with round ends whose width runs through `widths`."""
        spine = self.to_pixels(_curve(_nodes(path), False))
        radii = np.interp(np.linspace(0, 1, len(spine)), np.linspace(0, 1, len(widths)), widths) * self.scale / 2
        radii = np.maximum(radii, 0.55)[:, None]
        along = np.gradient(spine, axis=0)
        across = along[:, ::-1] * (1, -1) / np.maximum(np.hypot(*along.T), 1e-6)[:, None] * radii

        def trace(draw, place):
            left, right = place(spine + across), place(spine - across)
            for index in range(len(spine) - 1):
                draw.polygon([left[index], left[index + 1], right[index + 1], right[index]], 255)
            for low, high in zip(place(spine - radii), place(spine + radii)):
                draw.ellipse([low, high], 255)

        return self._rasterise(colour, np.concatenate([spine - radii, spine + radii]), trace, options)

    def line(self, colour, path, width=0, **options):
        """A flat curved line, never thinner than a pixel."""
        return self.limb(colour, path, width, flat=True, **options)

    def dots(self, colour, left, top, width, height):
        """A block counted in whole pixels from the origin, for details too small to survive a transform."""
        x, y = np.floor(self.to_pixels((0, 0))).astype(int) + (left, top)
        self.rgb[y:y + height, x:x + width] = colour

    def _fill(self, colour, outline, **options):
        points = self.to_pixels(outline)
        return self._rasterise(colour, points, lambda draw, place: draw.polygon(place(points), 255), options)

    def _rasterise(self, colour, extent, trace, options):
        margin = 6
        left, top = np.maximum(np.floor(extent.min(0)).astype(int) - margin, 0)
        right, bottom = np.minimum(np.ceil(extent.max(0)).astype(int) + margin, (self.width, self.height))
        mask = np.zeros((self.height, self.width), bool)
        if left < right and top < bottom:
            large = Image.new("L", ((right - left) * SUPERSAMPLE, (bottom - top) * SUPERSAMPLE))
            trace(ImageDraw.Draw(large),
                  lambda at: list(map(tuple, ((at - (left, top)) * SUPERSAMPLE - 0.01).tolist())))
            window = np.s_[top:bottom, left:right]
            mask[window] = np.asarray(large.reduce(SUPERSAMPLE)) > 135
            self.paint(colour, mask, window, **options)
        return mask

    def paint(self, colour, mask, window=np.s_[:, :], flat=False, shade=None, edge=True, within=None, grain=None,
              shine=False, opacity=1, cast=0):
        """Paints a mask.

        flat: no shading and no edge. shade: depth of the shadow side in pixels. within: a mask to stay inside.
        grain: (width, height) of mottling. shine: flat, and gives its own light. cast: length of the shadow that
        the shape throws on what is below it.
        """
        if within is not None:
            mask[window] &= within[window]
        shape, rgb, alpha, shining = mask[window], self.rgb[window], self.alpha[window], self.shining[window]
        if opacity < 1:
            under = alpha[shape] * (1 - opacity)
            alpha[shape] = opacity + under
            rgb[shape] = (np.float32(colour) * opacity + rgb[shape] * under[:, None]) / alpha[shape][:, None]
            return
        if cast:
            rgb[shifted(shape, cast // 2, cast) & ~shining] *= (0.84, 0.74, 0.8)
        rgb[shape], alpha[shape], shining[shape] = colour, 1, shine
        if grain:
            mottle = noise(self.width, self.height, *grain)[window]
            rgb[shape & (mottle < 0.38)] = mix(colour, darker(colour), 0.55)
            rgb[shape & (mottle > 0.66)] = mix(colour, lighter(colour), 0.45)
        if flat or shine:
            return
        depth = max(1, round(math.sqrt(shape.sum()) / 9)) if shade is None else shade
        if depth:
            rgb[shape & ~shifted(shape, 1, 1 + depth // 4)] = lighter(colour)
            rgb[shape & ~shifted(shape, -depth, -depth)] = darker(colour)
        if edge and within is None:
            rim = border(shape)
            rgb[rim], alpha[rim], shining[rim] = mix(darker(colour), INK, 0.55), 1, False

    def canvas(self, inked=False):
        """The picture; `inked` darkens the silhouette's edge so that it stands out on any ground."""
        rgb = self.rgb.copy()
        if inked:
            rim = border(self.alpha < 1) & ~self.shining
            rgb[rim] = rgb[rim] * 0.35 + np.float32(INK) * 0.65
        return canvas.Canvas.of(np.dstack([rgb, self.alpha * 255]).clip(0, 255))
