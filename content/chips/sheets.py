"""The chip sheets of folder 009: one for each kind of place, and the fairy's room."""

from typing import NamedTuple

from kit.canvas import Canvas
from kit.palette import (EMBER, GOLD, INDIGO, INK, JADE, LACQUER, MOSS, NIGHT, PAPER, PLUM, SAKURA, SKIN, SNOW, SPIRIT,
                         STONE, WOOD, alpha, mix)
from tables import floors
from tables.rooms import Chip
from things.sketch import Sketch

from . import surfaces as flat
from .isometric import SIZE, block, ground

FALLBACK_SHEET, FAIRY_ROOM_SHEET = "0", "027"
LOW = 10  # the height of the walls at the front


class Theme(NamedTuple):
    floor: Canvas
    wall: Canvas
    wall_top: Canvas
    low_wall: Canvas
    low_top: Canvas
    ornament: Canvas
    lamp: tuple = EMBER
    rock: tuple = STONE
    pool: tuple = SPIRIT
    litter: tuple = GOLD
    sprout: tuple = MOSS


def _blend(first, second, share):
    return tuple(mix(one, other, share) for one, other in zip(first, second))


def _darker(ramp):
    return (ramp[0], *ramp[:5])


def _stone_lantern(roof, light):
    it = Sketch(SIZE, SIZE).box(STONE, 21, 46, 22, 7, 3).tube(STONE, 27, 33, 10, 14).box(STONE, 22, 30, 20, 5, 1)
    it.box(STONE, 25, 19, 14, 11).rect(28, 21, 8, 7, light[4]).rect(30, 23, 4, 4, light[5])
    return it.shape(roof, 16, 19, 20, 15, 28, 9, 35, 9, 43, 15, 47, 19).orb(roof, 29, 3, 6, 7)


def _bamboo_clump():
    it = Sketch(SIZE, SIZE)
    for x, top, foot in ((22, 14, 49), (37, 9, 49), (29, 4, 53)):
        it.tube(JADE, x, top, 6, foot - top).ellipse(x, top - 1, 6, 3, MOSS[5])
        for y in range(top + 8, foot, 10):
            it.rect(x, y, 6, 1, JADE[1]).rect(x, y + 1, 4, 1, JADE[5])
    it.leaf(MOSS, 23, 24, 9, 19, 6).leaf(MOSS, 41, 19, 55, 13, 6).leaf(MOSS, 41, 28, 53, 31, 5)
    return it.shape(GOLD, 41, 53, 45, 41, 49, 53)


def _temple_bell():
    bronze = _blend(JADE, GOLD, 0.35)
    it = Sketch(SIZE, SIZE).box(STONE, 15, 46, 34, 8, 4).hoop(bronze, 28, 9, 8, 9).orb(bronze, 20, 15, 24, 18)
    it.column(20, 24, 24, 21, bronze).tube(bronze, 18, 44, 28, 4).rect(20, 35, 24, 1, bronze[1])
    return it.dots(bronze[5], *(value for x in range(23, 42, 4) for y in (25, 29) for value in (x, y)))


def _floor_lamp():
    it = Sketch(SIZE, SIZE).tube(WOOD, 23, 14, 3, 38).tube(WOOD, 39, 14, 3, 38).box(WOOD, 22, 44, 21, 4)
    it.rect(25, 18, 15, 22, SPIRIT[4]).ellipse(28, 23, 9, 13, SPIRIT[5]).rect(25, 28, 15, 1, SPIRIT[2])
    return it.box(WOOD, 21, 15, 23, 3).box(WOOD, 21, 39, 23, 3).hoop(WOOD, 27, 7, 11, 10)


def _cherry_tree():
    it = Sketch(SIZE, SIZE).shape(WOOD, 25, 53, 29, 44, 27, 28, 36, 28, 35, 44, 40, 53)
    for x, y, width, height in ((19, 2, 27, 20), (6, 13, 25, 19), (34, 12, 25, 20), (19, 16, 26, 19)):
        it.orb((*SAKURA[1:], SAKURA[5]), x, y, width, height)
    return it.speckle(SAKURA[3], 0.1, 1, on=SAKURA[4]).speckle(SAKURA[4], 0.12, 2, on=SAKURA[5])


def _grove():
    return Theme(flat.turf(MOSS), flat.bamboo_stand(), flat.foliage(JADE),
                 flat.fringed(flat.bricks(WOOD, LOW), MOSS, 3), flat.foliage(_darker(MOSS)), _bamboo_clump())


def _waterway(stone):
    wall = flat.fringed(flat.bricks(_darker(stone)), JADE, 2).wash(0, 27, 32, 5, alpha(JADE[1], 130))
    return Theme(flat.flagstones(stone), wall, flat.slab(_darker(stone)), flat.bricks(_darker(stone), LOW),
                 flat.slab(_darker(stone)), _temple_bell(), lamp=SPIRIT, litter=SPIRIT, sprout=JADE)


def _peak():
    rock = _blend(STONE, PLUM, 0.3)
    return Theme(flat.slab(_blend(SNOW, rock, 0.6)), flat.cliff(_darker(rock)), flat.drift(SNOW),
                 flat.cliff(_darker(rock), LOW), flat.drift(SNOW), _stone_lantern(LACQUER, EMBER), lamp=LACQUER,
                 rock=rock, pool=(*PLUM[1:], SNOW[5]), litter=SNOW, sprout=LACQUER)


def _mansion():
    beams = _darker(_blend(WOOD, NIGHT, 0.4))
    screen = flat.paper_screen(_blend(PAPER, PLUM, 0.5), beams).polygon([(11, 10), (16, 11), (15, 15), (10, 14)], INK)
    return Theme(flat.planks(_blend(WOOD, PLUM, 0.3)), screen,
                 flat.planks(beams), flat.panelling(beams, LOW), flat.planks(beams), _floor_lamp(), lamp=SPIRIT,
                 pool=NIGHT, litter=PAPER, sprout=PLUM)


def _blossom():
    blossom = (*SAKURA[1:], SAKURA[5])
    return Theme(flat.tiles(_blend(PAPER, SKIN, 0.45)), flat.fringed(flat.festival_curtain(), blossom, 4),
                 flat.foliage(blossom), flat.panelling(LACQUER, LOW), flat.foliage(SAKURA), _cherry_tree(),
                 litter=SAKURA)


def _fairy_room():
    return Theme(flat.tatami(), flat.paper_screen(PAPER, WOOD), flat.planks(_darker(WOOD)), flat.panelling(WOOD, 5),
                 flat.planks(WOOD), _floor_lamp())


def _standing(theme, thing):
    """A thing and its shadow on a floor chip."""
    return ground(theme.floor).paste(Canvas(SIZE, SIZE).ellipse(13, 42, 38, 15, alpha(INK, 80))).paste(thing.outlined())


def _rock(ramp):
    it = Sketch(SIZE, SIZE).shape(ramp, 17, 48, 19, 36, 27, 29, 37, 30, 44, 39, 44, 49, 31, 53)
    return it.stroke(ramp[2], 27, 31, 30, 40, 42, 41).stroke(ramp[2], 30, 40, 28, 50).orb(ramp, 38, 45, 12, 8)


def _litter(ramp):
    it = Canvas(SIZE, SIZE)
    for x, y, shade in ((22, 46, 3), (35, 41, 4), (38, 51, 3), (29, 53, 4)):
        it.rect(x, y, 3, 1, ramp[shade]).rect(x + 1, y + 1, 3, 1, ramp[shade - 1])
    return it


def _sprout(ramp):
    it = Sketch(SIZE, SIZE)
    for x, y in ((27, 48), (38, 51)):
        it.stroke(ramp[1], x - 2, y + 1, x + 2, y + 1).stroke(ramp[2], x - 4, y - 4, x - 1, y)
        it.stroke(ramp[4], x, y - 6, x, y).stroke(ramp[5], x + 4, y - 4, x + 1, y)
    return it


def chips(theme):
    """Every chip's picture, by its number."""
    tall, low = block(theme.wall_top, theme.wall), block(theme.low_top, theme.low_wall)
    lit = flat.with_lamp(theme.wall, theme.lamp)
    return {
        Chip.FLOOR: ground(theme.floor),
        **dict.fromkeys((Chip.NORTH_WALL, Chip.WEST_WALL, Chip.BACK_PILLAR, Chip.BACK_CORNER), tall),
        **dict.fromkeys((Chip.EAST_WALL, Chip.SOUTH_WALL, Chip.FRONT_PILLAR, Chip.FRONT_CORNER, Chip.LEFT_CORNER,
                         Chip.RIGHT_CORNER), low),
        Chip.NORTH_LAMP: block(theme.wall_top, lit, theme.wall),
        Chip.WEST_LAMP: block(theme.wall_top, theme.wall, lit),
        Chip.ORNAMENT: _standing(theme, theme.ornament),
        Chip.ROCK: _standing(theme, _rock(theme.rock)),
        Chip.POOL: ground(flat.water(theme.pool)),
        Chip.LITTER: _litter(theme.litter),
        Chip.SPROUT: _sprout(theme.sprout),
    }


def themes():
    """The theme of each sheet, by the sheet's name."""
    return {
        floors.GROVE.chip_sheet: _grove(),
        floors.WATERWAY.chip_sheet: _waterway(_blend(STONE, INDIGO, 0.45)),
        floors.PEAK.chip_sheet: _peak(),
        floors.MANSION.chip_sheet: _mansion(),
        floors.BLOSSOM.chip_sheet: _blossom(),
        FAIRY_ROOM_SHEET: _fairy_room(),
        FALLBACK_SHEET: _waterway(STONE),
    }


def build(out):
    for sheet, theme in themes().items():
        for chip, picture in chips(theme).items():
            out.frame(f"010.{chip.value}.png", picture, sheet=f"009/{sheet}")
