"""What the cast's summons do. Enemies add their whole attack to a summon's power, so theirs are weaker kin."""

from . import cast
from .options import Charm, Effect
from .wire import Summon, records_of

# Scopes 1 to 4 are that many rings of cells around the summoner.
SELF, WHOLE_ROOM = 0, 9

_CAST = {summon.id: summon for summon in cast.SUMMONS}


def _summon(id, **numbers):
    return Summon(id, _CAST[id].name, _CAST[id].effect, cast.SUMMON_SOUND_BANK, **numbers)


def _kin(id, name, summon, **numbers):
    return Summon(id, name, summon.effect, summon.sound_bank, hit_rate=80, **numbers)


FIRE_WHEEL = _summon(1, scope=1, power=35, attack_options=(Charm.FIRE(40),))
WAVE_WHALE = _summon(2, scope=2, power=45, success_rate=95, attack_options=(Charm.WATER(40), Charm.LOWER_ATTACK(50)))
WIND_WEASEL = _summon(3, scope=3, power=50, success_rate=90, attack_options=(Charm.WOOD(40), Charm.LOWER_DEFENCE(50)))
THUNDER_BEAST = _summon(4, scope=WHOLE_ROOM, power=70, success_rate=85, hit_rate=95,
                        attack_options=(Charm.THUNDER(40), Charm.PARALYSE(50)))
BLOSSOM_DEER = _summon(5, scope=SELF, power=0,
                       summoner_options=(Effect.HEAL(150), Effect.CURE_ALL(), Effect.DEFENCE_UP()))
DEMON_MIST = _summon(6, scope=4, power=110, success_rate=75, attack_options=(Charm.CONFUSE(70), Charm.WARD_KEY(1)))

GHOST_WHEEL = _kin(11, "鬼火輪", FIRE_WHEEL, scope=2, power=3, attack_options=(Charm.FIRE(10),))
MUDDY_WAVE = _kin(12, "濁浪", WAVE_WHALE, scope=3, power=5, attack_options=(Charm.WATER(10), Charm.RUST(30)))
STRAY_THUNDER = _kin(14, "落雷", THUNDER_BEAST, scope=WHOLE_ROOM, power=2, attack_options=(Charm.PARALYSE(10),))
NIGHT_MIST = _kin(16, "夜霧", DEMON_MIST, scope=4, power=6, attack_options=(Charm.SEAL(30),))

SUMMONS = records_of(globals(), Summon)
