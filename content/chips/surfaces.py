"""Flat textures, one cell wide, that repeat without a seam."""

from kit.canvas import Canvas, chance
from kit.palette import EMBER, GOLD, JADE, LACQUER, MOSS, SNOW, WOOD, mix

from .isometric import SIDE


def _scatter(canvas, count, seed, draw):
    """Calls `draw(x, y)` at random places, and again a cell away on each side so that the marks wrap."""
    random = chance(seed)
    for _ in range(count):
        x, y = random.randrange(SIDE), random.randrange(canvas.height)
        for right in (-SIDE, 0, SIDE):
            for down in (-canvas.height, 0, canvas.height):
                draw(x + right, y + down)
    return canvas


def turf(ramp):
    canvas = Canvas(SIDE, SIDE, ramp[3])
    shade, light = mix(ramp[3], ramp[2], 0.4), mix(ramp[3], ramp[4], 0.5)
    _scatter(canvas, 9, "patches", lambda x, y: canvas.ellipse(x, y, 7, 6, mix(ramp[3], ramp[2], 0.18)))
    _scatter(canvas, 14, "blades", lambda x, y: canvas.line([(x, y), (x + 1, y + 1)], light).dot(x + 2, y + 2, shade))
    return canvas.rect(0, SIDE - 1, SIDE, 1, shade).rect(SIDE - 1, 0, 1, SIDE, shade)


def masonry(ramp, stones, height=SIDE):
    """Stones, each (x, y, width, height), in a darker mortar."""
    canvas = Canvas(SIDE, height, mix(ramp[1], ramp[2], 0.7))
    random = chance(len(stones))
    for x, y, width, tall in stones:
        face = mix(ramp[3], ramp[2], random.uniform(0, 0.35))
        for left in (x, x - SIDE):
            canvas.rect(left, y, width - 1, tall - 1, mix(face, ramp[4], 0.55), 2)
            canvas.rect(left + 1, y + 1, width - 2, tall - 2, face, 1)
    return canvas.speckle(mix(ramp[3], ramp[2], 0.55), 0.03, 1)


def flagstones(ramp):
    return masonry(ramp, [(0, 0, 19, 16), (19, 0, 13, 16), (0, 16, 12, 16), (12, 16, 20, 16)])


def slab(ramp):
    return masonry(ramp, [(0, 0, SIDE, SIDE)])


def tiles(ramp):
    return masonry(ramp, [(x, y, 16, 16) for x in (0, 16) for y in (0, 16)])


def bricks(ramp, height=SIDE):
    return masonry(ramp, [(x + y % 16, y, 16, 8) for y in range(0, height, 8) for x in (0, 16)], height)


def planks(ramp):
    canvas = Canvas(SIDE, SIDE)
    for y, joint, share in ((0, 5, 0.1), (8, 21, 0.4), (16, 13, 0.0), (24, 28, 0.25)):
        face = mix(ramp[3], ramp[2], share)
        canvas.rect(0, y, SIDE, 8, face).rect(0, y + 7, SIDE, 1, ramp[1]).rect(0, y, SIDE, 1, mix(face, ramp[4], 0.4))
        canvas.rect(joint, y, 1, 7, ramp[2]).rect((joint + 9) % 22, y + 3, 9, 1, mix(face, ramp[2], 0.6))
    return canvas


def tatami():
    straw = mix(MOSS[5], GOLD[3], 0.3)
    canvas = Canvas(SIDE, SIDE, straw)
    for x in range(0, SIDE, 3):
        canvas.rect(x, 0, 1, SIDE, mix(straw, MOSS[3], 0.25))
    return canvas.rect(0, 0, SIDE, 2, MOSS[2]).rect(0, 2, SIDE, 1, mix(straw, MOSS[2], 0.3))


def foliage(ramp, height=SIDE):
    canvas = Canvas(SIDE, height, ramp[1])
    for shade, count, size in ((2, 26, 7), (3, 18, 5), (4, 12, 3)):
        _scatter(canvas, count * height // SIDE, shade, lambda x, y: canvas.ellipse(x, y, size, size, ramp[shade]))
    return canvas


def drift(ramp):
    """Snow, or the top of anything smooth."""
    canvas = Canvas(SIDE, SIDE, ramp[3])
    _scatter(canvas, 6, "hollows", lambda x, y: canvas.ellipse(x, y, 9, 5, mix(ramp[3], ramp[2], 0.5)))
    return _scatter(canvas, 7, "crests", lambda x, y: canvas.ellipse(x, y, 8, 4, ramp[4]))


def water(ramp):
    canvas = Canvas(SIDE, SIDE, ramp[2])
    _scatter(canvas, 6, "deeps", lambda x, y: canvas.ellipse(x, y, 11, 9, mix(ramp[2], ramp[1], 0.4)))
    _scatter(canvas, 6, "ripples", lambda x, y: canvas.line([(x, y + 4), (x + 4, y)], ramp[3]))
    return _scatter(canvas, 2, "glints", lambda x, y: canvas.line([(x, y + 2), (x + 2, y)], ramp[5]))


def fringed(face, ramp, depth=5):
    """A face with whatever lies on top hanging over its edge."""
    for x, drop in zip(range(-1, SIDE, 6), (0, 2, -1, 3, 1, 0)):
        face.ellipse(x, -depth - drop + 1, 8, 2 * (depth + drop), ramp[1])
        face.ellipse(x, -depth - drop, 8, 2 * (depth + drop), ramp[2])
    return face


def bamboo_stand():
    canvas = Canvas(SIDE, SIDE, JADE[0])
    for x in (5, 13, 21, 29):
        canvas.rect(x, 0, 3, SIDE, JADE[1])
    for x, joint in ((0, 4), (8, 9), (16, 1), (24, 7)):
        canvas.column(x, 0, 5, SIDE, JADE)
        for y in range(joint, SIDE, 11):
            canvas.rect(x, y, 5, 1, JADE[1]).rect(x, y + 1, 4, 1, JADE[5])
    return fringed(canvas.rect(0, 22, SIDE, 2, GOLD[2]).rect(0, 24, SIDE, 1, WOOD[1]), JADE, 4)


def cliff(ramp, height=SIDE):
    stones = [(0, 0, 11, 19), (11, 0, 8, 13), (19, 0, 13, 22), (0, 19, 11, 13), (11, 13, 8, 19), (19, 22, 13, 10)]
    return fringed(masonry(ramp, stones, height), SNOW[1:], 3)


def paper_screen(paper, frame):
    canvas = Canvas(SIDE, SIDE).gradient(0, 0, SIDE, 24, (paper[2], paper[3], paper[4]))
    for x in (9, 17, 25):
        canvas.rect(x, 0, 1, 24, frame[3])
    for y in (9, 16):
        canvas.rect(0, y, SIDE, 1, frame[3])
    return canvas.paste(panelling(frame, 9), 0, 23).column(0, 0, 3, SIDE, frame).column(0, 0, SIDE, 3, frame, True)


def panelling(ramp, height):
    canvas = Canvas(SIDE, height, ramp[2]).rect(0, 0, SIDE, 2, ramp[3]).rect(0, height - 1, SIDE, 1, ramp[1])
    return canvas.rect(0, 2, 1, height, ramp[1]).rect(16, 2, 1, height, ramp[1])


def festival_curtain():
    canvas = Canvas(SIDE, SIDE)
    for x, ramp in zip(range(0, SIDE, 8), (LACQUER, SNOW) * 2):
        canvas.rect(x, 0, 8, SIDE, ramp[3]).rect(x + 6, 0, 2, SIDE, ramp[2]).rect(x + 1, 0, 1, SIDE, ramp[4])
    return canvas.paste(panelling(WOOD, 4), 0, SIDE - 4)


def with_lamp(face, shade=EMBER):
    """A face with a paper lantern hung on it."""
    lamp = Canvas(11, 15).ball(0, 1, 11, 13, (*shade[1:], shade[5])).rect(3, 0, 5, 2, WOOD[1])
    lamp.rect(3, 13, 5, 2, WOOD[1])
    lamp.rect(1, 5, 9, 1, shade[3]).rect(1, 9, 9, 1, shade[3])
    return face.copy().glow(16, 15, 15, shade[5], 170).paste(lamp.padded(1).outlined(), 10, 7)
