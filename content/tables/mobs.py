"""The numbers of the cast's mobs.

At level L a mob has hp / 10 + L * hp / 50 hit points, attack / 7 + L * attack / 250 attack and
defence / 9 + L * defence / 235 defence. A blow takes attack less defence, and 1 to 3 more. A high growth makes levels
dear, and so makes an enemy worth more: it gives a tenth of what its next level would cost.
"""

from . import cast
from .options import Charm
from .wire import Mob, records_of

_NAMES = {figure.id: figure.name for figure in cast.MOBS}
_SLASH, _BITE, _SPLASH, _FLAME, _SMASH, _MAGIC = 45, 81, 82, 83, 84, 85
_FAIRY_GROWTH = 30
_EVOLUTION_COSTS = [(6, 40), (18, 90), (0, 0)]  # level and spirit, by stage


def _mob(id, growth, hp, attack, defence, *options, **more):
    return Mob(id, _NAMES[id], id, growth, hp, attack, defence, options, **more)


def _fairy(id, stage, hp, attack, defence, *options):
    level, spirit = _EVOLUTION_COSTS[stage]
    return _mob(id, _FAIRY_GROWTH, hp, attack, defence, Charm.REGENERATION(2 + stage), *options, slots=2 + stage,
                evolves_into=id + 1 if level else 0, evolution_level=level, evolution_spirit=spirit)


def experience_at(mob, level):
    """An experience total that lies safely inside the level."""
    return int((mob.growth / 10 + 2.77) * (level - 1) ** 2) + 2


LANTERN_FOX = _fairy(1, 0, 400, 112, 54, Charm.FIRE(10))
FLAME_FOX = _fairy(2, 1, 460, 140, 63, Charm.FIRE(20), Charm.CRITICAL(5))
SUNSET_FOX = _fairy(3, 2, 540, 175, 76, Charm.FIRE(30), Charm.CRITICAL(10))
RAIN_FROG = _fairy(8, 0, 430, 102, 58, Charm.WATER(10))
LOTUS_FROG = _fairy(9, 1, 500, 126, 70, Charm.WATER(20), Charm.EVASION(6))
RIVER_SAGE = _fairy(10, 2, 590, 158, 85, Charm.WATER(30), Charm.EVASION(12))
SHOOT_TANUKI = _fairy(15, 0, 470, 98, 63, Charm.WOOD(10))
BAMBOO_TANUKI = _fairy(16, 1, 560, 119, 77, Charm.WOOD(20), Charm.SLOW_HUNGER(1))
FOREST_TANUKI = _fairy(17, 2, 670, 147, 94, Charm.WOOD(30), Charm.SLOW_HUNGER(2))

MIST_DUMPLING = _mob(101, 80, 120, 42, 18)
HOPPING_MUSHROOM = _mob(102, 90, 140, 52, 22, Charm.WOOD(10))
TORN_UMBRELLA = _mob(103, 100, 140, 60, 27, Charm.WATER(10), hit_sound=_SPLASH)
NIGHT_BAT = _mob(104, 100, 100, 66, 18, Charm.EVASION(10), hit_sound=_BITE)
BLUE_FLAME = _mob(105, 110, 110, 68, 22, Charm.FIRE(10), hit_sound=_FLAME)
PURSE_MOUSE = _mob(106, 250, 80, 42, 18, hit_sound=_BITE)
CLINGING_VINE = _mob(107, 110, 150, 60, 22, Charm.WOOD(10), Charm.LONG_REACH(), hit_sound=_SLASH)
STONE_CRAB = _mob(108, 130, 110, 68, 63, Charm.EARTH(10), hit_sound=_SLASH)
PAPER_DOLL = _mob(109, 120, 120, 70, 22, Charm.THUNDER(10), hit_sound=_MAGIC)
RED_IMP = _mob(110, 150, 140, 70, 31, Charm.WIDE_FRONT(), hit_sound=_SMASH)
STONE_LANTERN = _mob(111, 120, 110, 56, 45, Charm.EARTH(10), hit_sound=_SMASH)
SEALED_JAR = _mob(112, 20, 50, 7, 9)

MUSHROOM_ELDER = _mob(201, 700, 480, 66, 27, Charm.WOOD(10), Charm.RESIST_POISON(100), hit_sound=_SMASH)
BELL_CATFISH = _mob(202, 700, 440, 72, 36, Charm.EARTH(10), Charm.RESIST_PARALYSIS(50), hit_sound=_SPLASH)
FACELESS_LORD = _mob(203, 700, 220, 80, 31, Charm.RESIST_CONFUSION(100), hit_sound=_MAGIC)
MOON_DRAGON = _mob(204, 900, 360, 88, 36, Charm.RESIST_CONFUSION(100), Charm.RESIST_PARALYSIS(50), Charm.WIDE_FRONT())

CAT_PEDLAR = _mob(301, 30, 400, 70, 54)

MOBS = records_of(globals(), Mob)
STARTERS = [LANTERN_FOX, RAIN_FROG, SHOOT_TANUKI]
