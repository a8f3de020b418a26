"""The icons of weapons and armour (folder 005)."""

from kit.canvas import lettering
from kit.palette import (CLEAR, EMBER, GOLD, INDIGO, INK, JADE, LACQUER, MOSS, PAPER, PLUM, SAKURA, SNOW, SPIRIT, STONE,
                         WHITE, WOOD)
from tables import equipment as gear

from .sketch import Sketch

_SIZE = 36
_PALE_WOOD = (*WOOD[1:], PAPER[4])
_WHITE = (*SNOW[1:], SNOW[5])


def _sketch():
    return Sketch(_SIZE, _SIZE)


def _sword(blade, grip, guard):
    it = _sketch().shape(blade, 9, 22, 20, 13, 29, 3, 34, 1, 33, 7, 24, 17, 13, 26).rod(grip, 4, 2, 33, 10, 25)
    return it.rod(guard, 3, 7, 20, 15, 28)


def _iron_sword():
    return _sword(SNOW, INDIGO, GOLD).stroke(WHITE, 16, 22, 24, 15, 32, 5).dots(GOLD[4], 4, 31, 7, 28)


def _spear():
    it = _sketch().rod(JADE, 4, 2, 33, 26, 9).shape(MOSS[1:] + (WHITE,), 22, 9, 35, 0, 26, 13)
    return it.stroke(JADE[5], 7, 25, 10, 28).stroke(JADE[5], 14, 18, 17, 21).leaf(MOSS, 17, 20, 29, 24, 5)


def _sickle():
    it = _sketch().rod(WOOD, 4, 21, 34, 27, 6).shape(SNOW, 28, 3, 18, 1, 9, 4, 3, 11, 1, 19, 8, 12, 16, 9, 26, 10)
    return it.box(GOLD, 23, 9, 6, 4).stroke(LACQUER[3], 21, 27, 24, 29, width=2)


def _fan():
    it = _sketch().shape(LACQUER, 18, 30, 0, 14, 4, 8, 11, 4, 18, 3, 25, 4, 31, 8, 35, 14)
    it.shape(GOLD, 18, 31, 10, 23, 14, 20, 22, 20, 26, 23)
    for tip in ((5, 9), (12, 5), (24, 5), (30, 9)):
        it.stroke(LACQUER[1], 18, 30, *tip)
    return it.orb(EMBER, 14, 8, 8, 9).dots(EMBER[5], 18, 7, 19, 6).rod(SPIRIT, 2, 18, 31, 22, 35)


def _trident():
    it = _sketch().rod(INDIGO, 3, 2, 33, 22, 13).rod(SPIRIT, 3, 24, 2, 17, 10, 25, 18, 33, 11)
    return it.rod(SPIRIT, 3, 21, 14, 33, 2).orb(GOLD, 16, 13, 7)


def _wand():
    it = _sketch().tube(_PALE_WOOD, 16, 2, 4, 33)
    for side in (-1, 1):
        for step in range(4):
            it.box(_WHITE, 15 + side * (5 + 3 * step - 2 * (step % 2)), 4 + 5 * step, 6, 7)
    return it.box(LACQUER, 14, 3, 8, 4)


def _club():
    it = _sketch().hoop(GOLD, 0, 27, 8, 8).rod(WOOD, 4, 6, 29, 13, 22)
    for x, y in ((15, 9), (22, 2), (25, 20), (32, 13), (33, 2)):
        it.orb(GOLD, x - 2, y - 2, 5)
    it.shape(LACQUER, 10, 21, 24, 2, 29, 1, 34, 6, 33, 11, 14, 25)
    for x, y in ((17, 16), (22, 11), (27, 6)):
        it.orb(GOLD, x, y, 3)
    return it


def _mallet():
    it = _sketch().rod(LACQUER, 4, 3, 32, 20, 15).shape(GOLD, 9, 9, 18, 0, 35, 17, 26, 26)
    it.stroke(GOLD[1], 12, 11, 20, 3).stroke(GOLD[1], 24, 23, 32, 15)
    return it.stroke(INDIGO[1], 23, 8, 19, 13, 25, 13, 21, 18, width=2).spark(31, 4, SPIRIT[5])


def _moon_blade():
    crescent = _sketch().disc(_WHITE, 13, 0, 23).ellipse(9, -3, 20, 19, CLEAR)
    return _sketch().rod(PLUM, 3, 1, 34, 17, 18).paste(crescent).orb(GOLD, 13, 16, 7).spark(20, 6, GOLD[5])


def _straw_hat():
    it = _sketch().hoop(LACQUER, 10, 17, 16, 15).shape(GOLD, 18, 6, 35, 21, 27, 24, 9, 24, 0, 21)
    for x in (7, 14, 22, 29):
        it.stroke(GOLD[2], 18, 7, x, 23)
    return it


def _straw_cape():
    it = _sketch().shape(WOOD, 9, 12, 26, 12, 34, 32, 28, 29, 24, 34, 18, 30, 12, 34, 7, 29, 1, 32)
    it.shape(GOLD, 12, 3, 23, 3, 31, 20, 25, 17, 22, 22, 18, 17, 13, 22, 10, 17, 4, 20)
    return it.stroke(GOLD[2], 14, 8, 11, 16).stroke(GOLD[2], 21, 8, 24, 16).disc(LACQUER, 12, 1, 12, 5)


def _pot_lid():
    it = _sketch().disc(_PALE_WOOD, 2, 2, 32).stroke(WOOD[3], 12, 4, 12, 31).stroke(WOOD[3], 23, 4, 23, 31)
    return it.box(WOOD, 4, 15, 28, 6, 1).dots(STONE[5], 7, 17, 28, 17)


def _amulet():
    it = _sketch().hoop(_WHITE, 13, 0, 10, 9).shape(SAKURA, 13, 7, 22, 7, 28, 12, 28, 34, 7, 34, 7, 12)
    return it.paste(lettering("安", LACQUER[0]), 10, 16).box(GOLD, 12, 10, 12, 3, 1)


def _fox_mask():
    it = _sketch().shape(_WHITE, 5, 1, 14, 9, 21, 9, 30, 1, 32, 19, 27, 27, 18, 34, 8, 27, 3, 19)
    for side in (-1, 1):
        it.polygon([(17.5 + side * x, y) for x, y in ((11, 5), (11, 11), (7, 9))], LACQUER[3])
        it.stroke(INK, 17.5 + side * 4, 20, 17.5 + side * 10, 17, width=2)
        it.stroke(LACQUER[3], 17.5 + side * 6, 25, 17.5 + side * 11, 23)
    return it.rect(16, 29, 4, 2, INK).ellipse(16, 11, 4, 6, LACQUER[3])


def _crab_shield():
    it = _sketch().shape(STONE, 2, 2, 10, 5, 18, 1, 25, 5, 33, 2, 32, 20, 27, 28, 18, 34, 8, 28, 3, 20)
    it.shape(INDIGO, 18, 9, 25, 13, 25, 21, 18, 26, 10, 21, 10, 13)
    return it.stroke(STONE[1], 5, 8, 9, 12).stroke(STONE[1], 30, 8, 26, 12).orb(EMBER, 15, 14, 6)


def _beads():
    it = _sketch().hoop(LACQUER, 5, 1, 26, 20)
    for x, y in ((2, 7), (6, 14), (28, 7), (24, 14)):
        it.orb(GOLD, x, y, 6)
    it.shape(JADE, 24, 22, 24, 29, 19, 34, 11, 35, 16, 31, 16, 25).ball(11, 15, 14, 13, JADE)
    return it.rect(16, 19, 3, 3, INK)


def _robe():
    it = _sketch().shape(SAKURA, 13, 3, 22, 3, 35, 9, 34, 23, 26, 21, 28, 34, 7, 34, 9, 21, 1, 23, 0, 9)
    it.paste(_sketch().gradient(0, 14, _SIZE, 21, (SAKURA[3], LACQUER[4], EMBER[4])).masked(it))
    it.stroke(SAKURA[1], 10, 12, 9, 21).stroke(SAKURA[1], 25, 12, 26, 21).stroke(SAKURA[2], 19, 21, 21, 33)
    return it.stroke(WHITE, 13, 3, 17, 13, 22, 3, width=2).box(PLUM, 10, 16, 16, 5)


def sketches():
    return {
        gear.WOODEN_SWORD: _sword(_PALE_WOOD, WOOD, WOOD), gear.BAMBOO_SPEAR: _spear(), gear.SICKLE: _sickle(),
        gear.IRON_SWORD: _iron_sword(), gear.FLAME_FAN: _fan(), gear.TIDE_TRIDENT: _trident(),
        gear.PURIFYING_WAND: _wand(), gear.DEMON_CLUB: _club(), gear.THUNDER_MALLET: _mallet(),
        gear.MOON_BLADE: _moon_blade(), gear.STRAW_HAT: _straw_hat(), gear.STRAW_CAPE: _straw_cape(),
        gear.POT_LID: _pot_lid(), gear.AMULET: _amulet(), gear.FOX_MASK: _fox_mask(), gear.CRAB_SHIELD: _crab_shield(),
        gear.JADE_BEADS: _beads(), gear.DUSK_ROBE: _robe(),
    }


def build(out):
    drawn = sketches()
    for piece in gear.EQUIPMENT:
        out.texture(f"005/{piece.id}", drawn[piece].finished())
    unknown = _sketch().shape(STONE, 5, 4, 30, 4, 30, 22, 18, 33, 5, 22).centre(lettering("？", WHITE), down=-2)
    out.texture("005/0", unknown.finished())
