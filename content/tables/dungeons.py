"""The floors of each quest. A stage holds from its floor until a later one of its type begins."""

from dataclasses import replace

from . import enemies as foe, items, mobs, rooms
from .floors import (BLOSSOM, GROVE, MANSION, PEAK, WATERWAY, at, bell_puzzle, haunted_house, lair, loot, maze,
                     paradise, set_piece)
from .options import Charm
from .quests import QUESTS
from .wire import Dungeon, FloorItem, Shop, ShopArticle, ShopLevel

# The first quest must be played to its end, so nothing in it may lead out of a dungeon.
_FIRST_LOOT = loot(20, 50, {items.HERB: 20, items.RICE_BALL: 15, items.BAMBOO: 15})
_GROVE_LOOT = loot(20, 60, {
    items.HERB: 18, items.RICE_BALL: 12, items.BAMBOO: 14, items.IRON_SAND: 6, items.FIRE_TALISMAN: 8,
    items.ANTIDOTE: 4, items.HERB_SEED: 4, items.DUSTY_BUNDLE: 5, items.HOMING_FEATHER: 3, items.FLUTE: 2,
})
_WATERWAY_LOOT = loot(50, 140, {
    items.HERB: 10, items.FINE_HERB: 8, items.RICE_BALL: 12, items.IRON_SAND: 12, items.WATER_JADE: 4,
    items.ROUGH_STONE: 6, items.WAVE_TALISMAN: 6, items.WAKING_TEA: 3, items.CHESTNUT: 3, items.WHETSTONE: 3,
    items.MIRROR: 3, items.RICE_SEED: 3, items.DUSTY_BUNDLE: 4, items.LOCKED_BOX: 2, items.HOMING_FEATHER: 3,
})
_PEAK_LOOT = loot(120, 300, {
    items.FINE_HERB: 14, items.LINGZHI: 3, items.BIG_RICE_BALL: 8, items.HERB_CAKE: 5, items.SPIRIT_THREAD: 8,
    items.EMBER: 5, items.FINE_STONE: 5, items.WIND_TALISMAN: 5, items.THUNDER_TALISMAN: 2, items.BLOSSOM_TALISMAN: 3,
    items.CHILLI: 3, items.LOCKED_BOX: 4, items.MISTY_CHEST: 1, items.WELL_KEY: 2, items.HOMING_FEATHER: 3,
})
_PARADISE_LOOT = loot(150, 400, {items.PEACH: 15, items.DANGO: 15, items.PEACH_STONE: 10, items.LOCKED_BOX: 8})
_FESTIVAL_LOOT = loot(40, 120, {items.FESTIVAL_TAG: 35, items.DANGO: 15, items.HERB: 10})

_GROVE_FOES = [foe.DUMPLING, foe.MUSHROOM, foe.UMBRELLA, foe.TREASURE_JAR]
_WATERWAY_FOES = [foe.UMBRELLA, foe.BAT, foe.CRAB, foe.VINE, foe.MOUSE]
_PEAK_FOES = [foe.DOLL, foe.IMP, foe.FLAME, foe.BAT, foe.LANTERN]
_GHOSTS = [foe.DUMPLING, foe.UMBRELLA, foe.FLAME, foe.HAUNTED_JAR]
_FEW_TRAPS, _MANY_TRAPS = (1, 2), (2, 4)

# The bonus to an enemy's attack and hit points; the first chapter has none.
_LAST_GENTLE_LEVEL, _PERCENT_PER_LEVEL, _LARGEST_PERCENT = 7, 5, 70

# The very first floor: a herb on the way, one enemy in the next room, and the stairs behind it.
_FIRST_STEPS = set_piece(
    1, GROVE, 1, [rooms.PARLOUR, rooms.OCTAGON], (4, 6), (21, 6), [at((19, 4), foe.DUMPLING)],
    [at((8, 6), FloorItem(items.HERB)), at((16, 6), FloorItem(items.MONEY, least_money=30, most_money=50))])

_STAGES = {
    1: [_FIRST_STEPS, maze(2, GROVE, 2, [foe.DUMPLING], _FIRST_LOOT, size=2)],
    2: [maze(1, GROVE, 3, [foe.DUMPLING, foe.MUSHROOM], _GROVE_LOOT)],
    3: [maze(1, GROVE, 4, _GROVE_FOES, _GROVE_LOOT, traps=_FEW_TRAPS)],
    4: [maze(1, GROVE, 6, [*_GROVE_FOES, foe.POISON_MUSHROOM], _GROVE_LOOT, traps=_FEW_TRAPS),
        lair(3, GROVE, 7, foe.elder)],
    5: [maze(1, WATERWAY, 8, [foe.DUMPLING, foe.UMBRELLA, foe.BAT, foe.MOUSE], _WATERWAY_LOOT, traps=_FEW_TRAPS)],
    6: [maze(1, WATERWAY, 9, _WATERWAY_FOES, _WATERWAY_LOOT, traps=_FEW_TRAPS),
        bell_puzzle(3, WATERWAY, 10, foe.CRAB)],
    7: [maze(1, WATERWAY, 11, [foe.FLAME, foe.BAT, foe.CRAB, foe.HAUNTED_JAR], _WATERWAY_LOOT, 4, _FEW_TRAPS),
        paradise(2, _PARADISE_LOOT, weight=10)],
    8: [maze(1, WATERWAY, 13, [*_WATERWAY_FOES, foe.FLAME], _WATERWAY_LOOT, 4, _FEW_TRAPS),
        lair(4, WATERWAY, 14, foe.catfish)],
    9: [maze(1, PEAK, 15, [foe.DOLL, foe.BAT, foe.FLAME, foe.TREASURE_JAR], _PEAK_LOOT, 4, _FEW_TRAPS)],
    10: [maze(1, PEAK, 16, [foe.IMP, foe.DOLL, foe.UMBRELLA, foe.MOUSE], _PEAK_LOOT, 4, _FEW_TRAPS),
         bell_puzzle(4, PEAK, 16, foe.IMP)],
    11: [maze(1, PEAK, 19, _PEAK_FOES, _PEAK_LOOT, 4, _MANY_TRAPS),
         haunted_house(2, 14, _GHOSTS, _PEAK_LOOT, weight=15)],
    12: [maze(1, PEAK, 21, _PEAK_FOES, _PEAK_LOOT, 4, _FEW_TRAPS), lair(5, PEAK, 23, foe.mist_lord)],

    501: [maze(1, GROVE, 3, _GROVE_FOES, _GROVE_LOOT, 4), paradise(2, _PARADISE_LOOT, weight=8)],
    502: [lair(1, GROVE, 10, foe.elder)],
    503: [maze(1, WATERWAY, 10, _WATERWAY_FOES, _WATERWAY_LOOT, 5, _FEW_TRAPS),
          haunted_house(2, 7, _GHOSTS, _WATERWAY_LOOT, weight=10), paradise(2, _PARADISE_LOOT, weight=8)],
    504: [maze(1, GROVE, 12, [*_GROVE_FOES, foe.POISON_MUSHROOM, foe.VINE], _WATERWAY_LOOT, 5, _MANY_TRAPS),
          maze(4, WATERWAY, 18, [*_WATERWAY_FOES, foe.FLAME], _WATERWAY_LOOT, 5, _MANY_TRAPS),
          maze(7, PEAK, 24, _PEAK_FOES, _PEAK_LOOT, 5, _MANY_TRAPS),
          haunted_house(3, 14, _GHOSTS, _PEAK_LOOT, weight=12), paradise(3, _PARADISE_LOOT, weight=10),
          lair(10, WATERWAY, 30, foe.catfish)],
    505: [maze(11, PEAK, 36, [*_PEAK_FOES, foe.WARDED_DOLL], _PEAK_LOOT, 5, _MANY_TRAPS),
          lair(15, PEAK, 45, foe.mist_lord)],

    601: [maze(1, BLOSSOM, 5, [foe.DUMPLING, foe.UMBRELLA, foe.FLAME], _FESTIVAL_LOOT)],
    602: [maze(1, BLOSSOM, 6, [replace(foe.MOUSE, weight=20), foe.TREASURE_JAR, foe.BAT], _FESTIVAL_LOOT, 4)],
    603: [maze(1, BLOSSOM, 9, [foe.UMBRELLA, foe.FLAME, foe.VINE], _FESTIVAL_LOOT, 4, _FEW_TRAPS),
          paradise(3, _PARADISE_LOOT, weight=0)],
    611: [haunted_house(1, 7, _GHOSTS, _WATERWAY_LOOT, weight=100)],
    612: [maze(1, MANSION, 30, [*_PEAK_FOES, foe.WARDED_DOLL, foe.HAUNTED_JAR], _PEAK_LOOT, 5, _MANY_TRAPS),
          haunted_house(2, 26, [*_GHOSTS, foe.IMP], _PEAK_LOOT, weight=50), lair(5, MANSION, 38, foe.mist_lord)],
}

_PEDLAR = Shop(1, mobs.CAT_PEDLAR, mobs.CAT_PEDLAR.name, r"客人來得正好喵！\n今天只剩這一件，要不要？",
               "多謝惠顧喵！", "那就下回再見喵。")
_EVERYDAY_WARES, _RARE_WARES = 1, 2
_ARTICLES = [
    ShopArticle(_EVERYDAY_WARES, items.FINE_HERB, 60),
    ShopArticle(_EVERYDAY_WARES, items.BIG_RICE_BALL, 60),
    ShopArticle(_EVERYDAY_WARES, items.WAVE_TALISMAN, 80),
    ShopArticle(_EVERYDAY_WARES, items.HOMING_FEATHER, 100),
    ShopArticle(_RARE_WARES, items.LINGZHI, 250),
    ShopArticle(_RARE_WARES, items.BLOSSOM_TALISMAN, 300),
    ShopArticle(_RARE_WARES, items.THUNDER_TALISMAN, 500),
    ShopArticle(_RARE_WARES, items.WELL_KEY, 400, weight=5),
]

# Where the pedlar stands: quest, then floor and wares.
_SHOP_FLOORS = {
    2: {2: _EVERYDAY_WARES},
    5: {2: _EVERYDAY_WARES},
    8: {3: _RARE_WARES},
    12: {4: _RARE_WARES},
    501: {1: _EVERYDAY_WARES},
    504: {3: _EVERYDAY_WARES, 6: _RARE_WARES, 9: _RARE_WARES},
    603: {2: _RARE_WARES},
}


def _floor_of(quest, stage, group):
    # A floor that is laid out by hand, or has no weight, is bound to its quest so that no other is drawn instead.
    bound = stage.floor.fixed_rooms or not stage.floor.weight
    return replace(stage.floor, enemy_group=group, item_group=group, bound_to_quest=quest.id if bound else 0)


def _at_level(enemy, level):
    """Levels alone add too little to keep up with a fairy that evolves and wears gear, so deep enemies get a bonus."""
    percent = min(level * _PERCENT_PER_LEVEL, _LARGEST_PERCENT)
    bonus = (Charm.ATTACK_PERCENT(percent), Charm.HP_PERCENT(percent)) if level > _LAST_GENTLE_LEVEL else ()
    return replace(enemy, experience=mobs.experience_at(enemy.mob, level), options=(*enemy.options, *bonus))


def _dungeon(quest):
    floors, enemies, finds = [], [], []
    for group, stage in enumerate(_STAGES[quest.id], start=quest.id * 10):
        floors.append(_floor_of(quest, stage, group))
        enemies += [replace(_at_level(enemy, stage.level), group=group, number=number)
                    for number, enemy in enumerate(stage.enemies, 1)]
        finds += [replace(find, group=group, number=number) for number, find in enumerate(stage.loot, 1)]
    levels = [ShopLevel(floor, _PEDLAR, wares) for floor, wares in _SHOP_FLOORS.get(quest.id, {}).items()]
    return Dungeon(quest, floors, enemies, finds, levels, [_PEDLAR] if levels else [], _ARTICLES if levels else [])


DUNGEONS = [_dungeon(quest) for quest in QUESTS]
