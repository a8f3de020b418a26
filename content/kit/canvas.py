"""Pixel drawing: work on a small canvas, then scale it up. Coordinates count from the top left."""

import functools
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit.palette import CLEAR, INK, alpha

UNIFONT = "/usr/share/fonts/opentype/unifont/unifont.otf"
GLYPH_HEIGHT = 16
_BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
_SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))
_CORNERS = ((1, 1), (-1, 1), (1, -1), (-1, -1))


class Canvas:
    """An RGBA picture (`image` is the Pillow image).

    Drawing methods change the canvas and return it, so calls chain. They replace pixels, so CLEAR erases; `paste`,
    `wash` and `glow` blend. Methods named like adjectives (`scaled`, `outlined`) return a new canvas.
    """

    def __init__(self, width, height, fill=CLEAR):
        self.image = Image.new("RGBA", (width, height), fill)

    @classmethod
    def of(cls, picture):
        """A canvas from a Pillow image or a height x width x 4 array."""
        canvas = cls.__new__(cls)
        is_array = isinstance(picture, np.ndarray)
        canvas.image = (Image.fromarray(picture.astype(np.uint8)) if is_array else picture).convert("RGBA")
        return canvas

    @property
    def width(self):
        return self.image.width

    @property
    def height(self):
        return self.image.height

    @property
    def size(self):
        return self.image.size

    def array(self):
        """A copy of the pixels, height x width x 4."""
        return np.array(self.image)

    def copy(self):
        return Canvas.of(self.image)

    def get(self, x, y):
        """The colour of a pixel; CLEAR outside the canvas."""
        return self.image.getpixel((x, y)) if 0 <= x < self.width and 0 <= y < self.height else CLEAR

    # Flat shapes

    def dot(self, x, y, colour):
        ImageDraw.Draw(self.image).point((x, y), colour)
        return self

    def rect(self, x, y, width, height, colour, radius=0):
        """A filled rectangle, with round corners when a radius is given."""
        if width > 0 and height > 0:
            mask = Image.fromarray(rounded_mask(int(width), int(height), radius))
            self.image.paste(colour, (int(x), int(y)), mask)
        return self

    def border(self, x, y, width, height, colour, radius=0):
        """The one-pixel edge of a rectangle."""
        mask = rounded_mask(width, height, radius)
        self.image.paste(colour, (x, y), Image.fromarray(mask & ~_eroded(mask)))
        return self

    def line(self, points, colour, width=1):
        ImageDraw.Draw(self.image).line(points, colour, width)
        return self

    def polygon(self, points, colour):
        ImageDraw.Draw(self.image).polygon(points, colour)
        return self

    def ellipse(self, x, y, width, height, colour):
        across, down = _unit_grid(int(width), int(height))
        self.image.paste(colour, (int(x), int(y)), Image.fromarray(across**2 + down**2 <= 1))
        return self

    def ring(self, x, y, width, height, colour, thickness=1):
        """The edge of an ellipse."""
        band = Canvas(width, height).ellipse(0, 0, width, height, colour)
        band.ellipse(thickness, thickness, width - 2 * thickness, height - 2 * thickness, CLEAR)
        return self.paste(band, x, y)

    def text(self, x, y, words, colour):
        """One line of Unifont: 16 high, 8 wide for ASCII and 16 for Chinese."""
        return self.paste(lettering(words, colour), x, y)

    # Shapes shaded from a ramp, lit from the top left

    def ball(self, x, y, width, height, ramp):
        """An ellipse shaded as a sphere."""
        across, down = _unit_grid(int(width), int(height))
        inside = across**2 + down**2
        light = -0.45 * across - 0.6 * down + 0.66 * np.sqrt(np.clip(1 - inside, 0, 1))
        pixels = np.array(ramp)[1 + np.digitize(light, (-0.2, 0.3, 0.8, 0.97))]
        pixels[inside > 1] = CLEAR
        return self.paste(Canvas.of(pixels), x, y)

    def block(self, x, y, width, height, ramp, radius=0):
        """A bevelled rectangle."""
        return self.paste(Canvas(width, height).rect(0, 0, width, height, INK, radius).shaded(ramp), x, y)

    def column(self, x, y, width, height, ramp, lying=False):
        """A cylinder, upright or lying."""
        across, down = _unit_grid(width, height)
        shades = np.array((3, 4, 3, 2, 1))[np.digitize(down if lying else across, (-0.75, -0.25, 0.3, 0.75))]
        return self.paste(Canvas.of(np.array(ramp)[shades]), x, y)

    def solid(self, points, ramp, depth=1):
        """A bevelled polygon."""
        return self.paste(Canvas(*self.size).polygon(points, INK).shaded(ramp, depth))

    # Fills and blends

    def gradient(self, x, y, width, height, colours, sideways=False):
        """Bands of the colours from top to bottom (or left to right), dithered into one another."""
        across, down = _unit_grid(width, height)
        return self.paste(dithered(((across if sideways else down) + 1) / 2, colours), x, y)

    def glow(self, centre_x, centre_y, radius, colour, strength=160):
        """A halo in four dithered steps, `strength` opaque at its centre."""
        across, down = _unit_grid(2 * radius, 2 * radius)
        levels = np.clip(1 - np.hypot(across, down), 0, 1) ** 1.5
        steps = [alpha(colour, strength * step // 4) for step in range(5)]
        return self.paste(dithered(levels, steps), centre_x - radius, centre_y - radius)

    def speckle(self, colour, density, seed=0, on=None):
        """Scatters a colour over what is drawn, or only over the pixels of the colour `on`."""
        pixels = self.array()
        target = pixels[..., 3] > 0 if on is None else (pixels == on).all(axis=2)
        pixels[target & (np.random.RandomState(seed).rand(self.height, self.width) < density)] = colour
        self.image = Canvas.of(pixels).image
        return self

    def wash(self, x, y, width, height, colour):
        """Blends a translucent colour over a rectangle."""
        return self.paste(Canvas(width, height, colour), x, y)

    def paste(self, other, x=0, y=0):
        """Blends another canvas over this one; it may hang over the edges."""
        x, y = int(x), int(y)
        if -other.width < x < self.width and -other.height < y < self.height:
            self.image.alpha_composite(other.image, (max(x, 0), max(y, 0)), (max(-x, 0), max(-y, 0)))
        return self

    def centre(self, other, right=0, down=0):
        """Pastes another canvas in the middle, moved by an offset."""
        return self.paste(other, (self.width - other.width) // 2 + right, (self.height - other.height) // 2 + down)

    # New canvases

    def scaled(self, factor):
        return self.resized(round(self.width * factor), round(self.height * factor))

    def resized(self, width, height):
        return Canvas.of(self.image.resize((width, height), Image.NEAREST))

    def flipped(self, upside_down=False):
        return Canvas.of(self.image.transpose(Image.FLIP_TOP_BOTTOM if upside_down else Image.FLIP_LEFT_RIGHT))

    def mirrored(self):
        """This left half joined to its reflection."""
        return Canvas(2 * self.width, self.height).paste(self).paste(self.flipped(), self.width)

    def rotated(self, degrees):
        """Turned clockwise; quarter turns swap the sides, other angles keep the size."""
        return Canvas.of(self.image.rotate(-degrees, Image.NEAREST, expand=degrees % 90 == 0))

    def cropped(self, x, y, width, height):
        return Canvas.of(self.image.crop((x, y, x + width, y + height)))

    def trimmed(self):
        """Without its clear margins."""
        return Canvas.of(self.image.crop(self.image.getchannel("A").getbbox()))

    def padded(self, margin):
        return Canvas(self.width + 2 * margin, self.height + 2 * margin).paste(self, margin, margin)

    def outlined(self, colour=INK, corners=False):
        """With a line around the drawing. The size stays: leave a margin, or use `padded(1)` first."""
        pixels = self.array()
        drawn = pixels[..., 3] > 127
        around = [_shifted(drawn, *step) for step in (_SIDES + _CORNERS if corners else _SIDES)]
        pixels[np.any(around, axis=0) & ~drawn] = colour
        return Canvas.of(pixels)

    def shadowed(self, right=0, down=1, colour=alpha(INK, 90)):
        """With a drop shadow, in the same size."""
        return Canvas(*self.size).paste(self.tinted(colour).faded(colour[3] / 255), right, down).paste(self)

    def shaded(self, ramp, depth=1):
        """The silhouette filled from a ramp: lit at the top left, `depth` pixels of shade at the bottom right."""
        drawn = self.array()[..., 3] > 0
        shades = np.full(drawn.shape, 3)
        for step in range(1, depth + 1):
            shades[~_shifted(drawn, 0, -step) | ~_shifted(drawn, -step, 0)] = 2
        shades[~_shifted(drawn, 0, 1) | (~_shifted(drawn, 1, 0) & (shades == 3))] = 4
        return Canvas.of(np.array(ramp)[shades] * drawn[..., None])

    def tinted(self, colour, share=1.0):
        """Every pixel moved towards a colour, its opacity kept."""
        pixels = self.array().astype(float)
        pixels[..., :3] += (np.array(colour[:3]) - pixels[..., :3]) * share
        return Canvas.of(pixels.round())

    def faded(self, opacity):
        """With its opacity multiplied by 0 to 1."""
        return Canvas.of(self.array() * (1, 1, 1, opacity))

    def recoloured(self, old, new):
        """With the colours of one ramp (or any sequence) replaced by those of another."""
        before, after = self.array(), self.array()
        for old_colour, new_colour in zip(old, new):
            after[(before == old_colour).all(axis=2)] = new_colour
        return Canvas.of(after)

    def masked(self, shape):
        """Only the pixels that another canvas of the same size covers."""
        return Canvas.of(self.array() * (shape.array()[..., 3:] > 0))


def sprite(art, legend):
    """A canvas from rows of characters. The legend maps a character to a colour, or a run of characters to as many
    colours: {"k": INK, "rRp": LACQUER[2:5]}. "." is clear; blanks around a row are ignored."""
    colours = {".": CLEAR, " ": CLEAR}
    for keys, value in legend.items():
        colours.update({keys: value} if len(keys) == 1 else zip(keys, value))
    rows = [row.strip() for row in art.strip().splitlines()]
    width = max(map(len, rows))
    unknown = set("".join(rows)) - set(colours)
    if unknown:
        raise ValueError(f"the legend lacks {sorted(unknown)}")
    return Canvas.of(np.array([[colours[key] for key in row.ljust(width, ".")] for row in rows]))


def lettering(words, colour):
    """One line of Unifont on a canvas that just holds it."""
    canvas = Canvas(max(1, round(_font().getlength(words))), GLYPH_HEIGHT)
    pen = ImageDraw.Draw(canvas.image)
    pen.fontmode = "1"
    pen.text((0, 0), words, colour, _font())
    return canvas


def dithered(levels, colours):
    """A canvas from an array of levels, 0 to 1, spread over the colours with ordered dithering."""
    rows, columns = np.indices(levels.shape)
    steps = np.clip(levels, 0, 1) * (len(colours) - 1) + _BAYER[rows % 4, columns % 4]
    return Canvas.of(np.array(colours)[steps.astype(int)])


def noise(width, height, cell, seed=0):
    """Smooth noise, 0 to 1, as a height x width array. `cell` is the size of its blobs: a number or (across, down)."""
    across, down = cell if isinstance(cell, tuple) else (cell, cell)
    coarse = np.random.RandomState(seed).rand(height // down + 2, width // across + 2).astype(np.float32)
    smooth = Image.fromarray(coarse).resize((coarse.shape[1] * across, coarse.shape[0] * down), Image.BICUBIC)
    return np.clip(np.array(smooth)[:height, :width], 0, 1)


def chance(seed):
    """A random generator of its own; the seed may be a number or a text."""
    return random.Random(seed)


def rounded_mask(width, height, radius):
    """Which pixels of a rectangle with round corners are inside it."""
    radius = min(radius, width / 2, height / 2)
    rows, columns = np.indices((height, width)) + 0.5
    across = np.maximum(np.abs(columns - width / 2) - (width / 2 - radius), 0)
    down = np.maximum(np.abs(rows - height / 2) - (height / 2 - radius), 0)
    return np.hypot(across, down) <= max(radius - 0.3, 0)


@functools.cache
def _font():
    return ImageFont.truetype(UNIFONT, GLYPH_HEIGHT, layout_engine=ImageFont.Layout.BASIC)


def _unit_grid(width, height):
    """The centres of the pixels, -1 to 1 across and down."""
    return np.meshgrid((np.arange(width) + 0.5) / width * 2 - 1, (np.arange(height) + 0.5) / height * 2 - 1)


def _shifted(mask, right, down):
    margin = max(abs(right), abs(down))
    height, width = mask.shape
    return np.pad(mask, margin)[margin - down:margin - down + height, margin - right:margin - right + width]


def _eroded(mask):
    return np.all([_shifted(mask, *step) for step in _SIDES], axis=0)
