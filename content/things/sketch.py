"""A canvas for small objects, on which every part gets its own dark edge so that it stands out from the last."""

import math

from kit.canvas import Canvas
from kit.palette import INK, WHITE


def _points(coordinates):
    return list(zip(coordinates[::2], coordinates[1::2]))


class Sketch(Canvas):
    """Points are given as x, y, x, y, ... Parts are shaded from a ramp; `stroke`, `dots` and `spark` are flat."""

    def __init__(self, width=32, height=32):
        super().__init__(width, height)

    def _blank(self):
        return Canvas(*self.size)

    def _part(self, canvas, ramp):
        return self.paste(canvas.outlined(ramp[0]).masked(self)).paste(canvas)

    def shape(self, ramp, *coordinates):
        return self._part(self._blank().solid(_points(coordinates), ramp, 2), ramp)

    def orb(self, ramp, x, y, width, height=None):
        return self._part(self._blank().ball(x, y, width, height or width, ramp), ramp)

    def disc(self, ramp, x, y, width, height=None):
        return self._part(self._blank().ellipse(x, y, width, height or width, INK).shaded(ramp, 2), ramp)

    def hoop(self, ramp, x, y, width, height, thickness=2):
        return self._part(self._blank().ring(x, y, width, height, INK, thickness).shaded(ramp), ramp)

    def box(self, ramp, x, y, width, height, radius=0):
        return self._part(self._blank().block(x, y, width, height, ramp, radius), ramp)

    def tube(self, ramp, x, y, width, height, lying=False):
        return self._part(self._blank().column(x, y, width, height, ramp, lying), ramp)

    def rod(self, ramp, width, *coordinates):
        return self._part(self._blank().line(_points(coordinates), INK, width).shaded(ramp), ramp)

    def leaf(self, ramp, x, y, tip_x, tip_y, width):
        """A pointed leaf with its vein, from its stalk to its tip."""
        along_x, along_y = tip_x - x, tip_y - y
        scale = width / 2 / math.hypot(along_x, along_y)
        edge = []
        for side, steps in ((1, range(9)), (-1, range(8, -1, -1))):
            for step in steps:
                bulge = side * scale * math.sin(math.pi * step / 8)
                edge += round(x + along_x * step / 8 - along_y * bulge), round(y + along_y * step / 8 + along_x * bulge)
        return self.shape(ramp, *edge).stroke(ramp[1], x, y, x + along_x * 0.7, y + along_y * 0.7)

    def stroke(self, colour, *coordinates, width=1):
        return self.line(_points(coordinates), colour, width)

    def dots(self, colour, *coordinates):
        for x, y in _points(coordinates):
            self.dot(x, y, colour)
        return self

    def spark(self, x, y, colour=WHITE):
        return self.stroke(colour, x - 2, y, x + 2, y).stroke(colour, x, y - 2, x, y + 2)

    def finished(self):
        """Outlined, in a canvas that is two pixels larger on every side."""
        return self.padded(2).outlined()
