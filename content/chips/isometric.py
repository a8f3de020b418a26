"""Lays flat textures on the ground and on the faces of blocks, in the view of a dungeon floor.

A chip is 64 x 64; its ground is the diamond in the lower half. Textures are 32 pixels to a cell's side.
"""

import numpy as np

from kit.canvas import Canvas
from kit.palette import NIGHT

SIZE = 64
SIDE = 32


def diamond(texture):
    """A square texture lying on the ground: its top left is the far corner, and its top edge runs down to the right."""
    side = texture.width
    rows, columns = np.indices((side, 2 * side)) + 0.5
    across, down = np.floor(rows + (columns - side) / 2), np.floor(rows - (columns - side) / 2)
    inside = (across >= 0) & (across < side) & (down >= 0) & (down < side)
    pixels = texture.array()[down.clip(0, side - 1).astype(int), across.clip(0, side - 1).astype(int)]
    return Canvas.of(pixels * inside[..., None])


def ground(texture, lift=0):
    return Canvas(SIZE, SIZE).paste(diamond(texture), 0, SIDE - lift)


def _left_face(texture):
    face = Canvas(SIZE, SIZE)
    for x in range(SIDE):
        face.paste(texture.cropped(x, 0, 1, texture.height), x, SIZE - SIDE // 2 - texture.height + (x + 1) // 2)
    return face


def block(top, left, right=None):
    """A block as high as its face textures. The light comes from the left."""
    shaded = (right or left).tinted(NIGHT[1], 0.28)
    return _left_face(left).paste(_left_face(shaded.flipped()).flipped()).paste(ground(top, left.height))
