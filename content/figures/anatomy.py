"""What creatures share: poses, limbs and faces.

A creature stands on the origin, measures about a pixel to the unit and looks down to the left. Its back is drawn
the same way round and mirrored afterwards, so that it looks up to the right.
"""

import math
from typing import NamedTuple

from figures.colours import INK, ROSE, WHITE, darker


class Pose(NamedTuple):
    phase: float = 0  # 0 to 1 through the cycle
    back: bool = False
    walking: bool = False
    cheering: bool = False

    @property
    def sway(self):
        return math.sin(self.phase * math.tau)

    @property
    def lag(self):
        """Like `sway`, a quarter of the cycle later: for what trails behind the body."""
        return -math.cos(self.phase * math.tau)

    @property
    def stride(self):
        return self.sway if self.walking else 0


def eyes(b, p, x, y, gap, size=1, colour=INK):
    """Two eyes around (x, y), closed with joy in a cheer."""
    for side in (-1, 1):
        with b.at(x + side * gap, y, size):
            if p.cheering:
                b.line(colour, "-2.2,1 0,-1.4 2.2,1", 1)
            elif b.scale < 1.4:
                b.dots(colour, -1, -2, 3, 5 if b.scale > 0.85 else 4)
                b.dots(WHITE, -1, -1, 1, 1)
            else:
                b.oval(colour, 0, 0, 1.9, 2.9, flat=True)
                b.oval(WHITE, -0.5, -1.3, 0.85, flat=True)


def cheeks(b, x, y, gap):
    for side in (-1, 1):
        b.oval(ROSE, x + side * gap, y, 2.2, 1.2, opacity=0.7)


def smile(b, p, x, y, half=2):
    if p.cheering:
        b.blob(darker(ROSE), f"{x - half},{y}! {x + half},{y}! {x},{y + 3.5}", flat=True)
    else:
        b.line(INK, [(x - half, y), (x, y + 1.2), (x + half, y)], 0.6)


def fangs(b, x, y, half):
    mouth = b.blob(INK, f"{x - half},{y - 1}! {x},{y} {x + half},{y - 1}! {x},{y + half * 0.7}", flat=True)
    for side in (-0.5, 0.5):
        b.star(WHITE, x + side * half, y, 3, 4, 0.5, flat=True, within=mouth)


def feet(b, p, colour, gap=6, size=1):
    for side in (1, -1):
        step = p.stride * side
        b.oval(colour, side * gap - 1 - step * 3, -2.5 - max(step, 0) * 3.5, 4.5 * size, 3 * size)


def arms(b, p, colour, x, y, width=5):
    for side in b.both_sides():
        with b.at(x, y, turn=p.sway * -14 if p.cheering else p.stride * side * 32 + p.lag * 5):
            b.limb(colour, "0,2 7,2 12,-2" if p.cheering else "0,0 3,3 4,8", width, width * 0.9)


def trunk(b, p, fur, belly, rx=10, ry=10, paws=None):
    """Feet and a round body; gives the body's mask."""
    feet(b, p, paws or fur, rx * 0.55)
    body = b.oval(fur, 0, -ry - 3, rx, ry)
    if not p.back:
        b.oval(belly, -2, -ry - 1, rx * 0.62, ry * 0.72, within=body, shade=1)
    return body


def layered(p, behind, body):
    """Draws what a creature carries behind it before its body, or after it when it is seen from the back."""
    for draw in (body, behind) if p.back else (behind, body):
        draw()
