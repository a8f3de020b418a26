"""Stairs, traps and their smoke: the sheet 006/0. What lies on the floor covers two cells by two."""

import math

from kit.canvas import Canvas
from kit.palette import EMBER, GOLD, INK, LACQUER, NIGHT, PAPER, SNOW, STONE, alpha, mix

from .isometric import SIDE, diamond

SHEET = "006/0"
_BLOCK = 2 * SIDE
_SMOKE_FRAMES = 6


def _point(across, down, depth=0):
    return _BLOCK + across - down, (across + down) / 2 + depth


def _stairs():
    near, far, tread, rise = 55, 9, 8, 4
    opening = diamond(Canvas(_BLOCK, _BLOCK).rect(far, far, near - far, near - far, INK))
    pit = Canvas(*opening.size).gradient(0, 0, *opening.size, (STONE[2], STONE[1], NIGHT[0], NIGHT[0]))
    for step in range(6):
        back, front, depth = far + step * tread, far + (step + 1) * tread, (step + 1) * rise
        top, riser = (mix(shade, NIGHT[0], step / 6) for shade in (PAPER[4], STONE[2]))
        pit.polygon([_point(back, far, depth - rise), _point(back, near + 20, depth - rise),
                     _point(back, near + 20, depth), _point(back, far, depth)], riser)
        pit.polygon([_point(back, far, depth), _point(back, near + 20, depth),
                     _point(front, near + 20, depth), _point(front, far, depth)], top)
    rim = Canvas(_BLOCK, _BLOCK).rect(2, 2, 60, 60, INK).rect(3, 3, 58, 58, LACQUER[2]).rect(3, 3, 56, 56, LACQUER[3])
    rim.border(far - 1, far - 1, near - far + 2, near - far + 2, LACQUER[4])
    for x in (3, 53):
        for y in (3, 53):
            rim.block(x, y, 8, 8, GOLD)
    return diamond(rim).paste(pit.masked(opening))


def _trap(line, paper):
    """A five-pointed ward with a paper charm at each point."""
    circle = Canvas(_BLOCK, _BLOCK).ellipse(6, 6, 52, 52, alpha(INK, 150)).ring(6, 6, 52, 52, line, 3)
    angles = (math.tau * (0.625 + 0.4 * step) for step in range(6))
    points = [(round(32 + 23 * math.cos(angle)), round(32 + 23 * math.sin(angle))) for angle in angles]
    circle.line(points, line, 2)
    for x, y in points:
        circle.rect(x - 3, y - 4, 7, 9, paper).rect(x - 1, y - 2, 2, 5, line)
    return diamond(circle)


def _smoke(frame):
    progress = frame / (_SMOKE_FRAMES - 1)
    cloud = Canvas(96, 96)
    size = round(12 + 20 * math.sin(math.pi * (0.15 + 0.75 * progress)))
    for right, up in ((0, 1.0), (-0.7, 0.65), (0.7, 0.7), (-1, 0.1), (1, 0.15), (0, 0.25)):
        x, y = 48 + right * (10 + 24 * progress), 78 - up * (14 + 44 * progress) - 8 * progress
        cloud.ball(x - size // 2, y - size // 2, size, size, (*SNOW[1:], SNOW[5]))
    return cloud.outlined(SNOW[0]).faded(1 - 0.6 * progress**2)


def build(out):
    out.frame("006.1.1.png", _stairs(), SHEET)
    out.frame("006.2.0.png", Canvas(2 * _BLOCK, _BLOCK), SHEET)
    out.frame("006.2.1.png", _trap(LACQUER[4], EMBER[5]), SHEET)
    out.frame("006.2.2.png", _trap(STONE[1], STONE[2]).faded(0.7), SHEET)
    for frame in range(_SMOKE_FRAMES):
        out.frame(f"006.2.3_{frame + 1}.png", _smoke(frame), SHEET)
