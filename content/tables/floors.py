"""The kinds of floor that dungeons are put together from, and what lies about on them."""

from dataclasses import dataclass, replace
from typing import NamedTuple

from . import enemies, items, rooms
from .actions import Signal, raise_signal
from .rooms import Gate, pattern_id
from .wire import Floor, FloorItem, FloorType


class Scenery(NamedTuple):
    chip_sheet: str
    music: int


GROVE = Scenery("001", 11)
WATERWAY = Scenery("002", 12)
PEAK = Scenery("003", 13)
MANSION = Scenery("004", 15)
BLOSSOM = Scenery("005", 18)
_PARADISE = BLOSSOM._replace(music=16)


@dataclass(frozen=True)
class Stage:
    """A floor with its enemies, all of one level, and its items. Each is numbered by its place, from 1."""

    floor: Floor
    level: int
    enemies: list
    loot: list


def loot(least_money, most_money, weights):
    """Money, the wisps and dew that keep a player going, and the given items with their weights."""
    weights = {items.SPIRIT_WISP: 12, items.SWEET_DEW: 20, **weights}
    return [FloorItem(items.MONEY, 25, least_money, most_money), *(FloorItem(*entry) for entry in weights.items())]


def _floor(from_floor, scenery, pattern_set=rooms.JOINED_ROOMS, **more):
    return Floor(from_floor, scenery.chip_sheet, scenery.music, pattern_set, rooms.PITCH, **more)


def maze(from_floor, scenery, level, foes, finds, size=3, traps=(0, 0)):
    """Rooms joined at random; the floor closes once it has `size` of them."""
    floor = _floor(from_floor, scenery, room_limit=size, enemy_count=(size, size + 1), item_count=(size + 1, size + 3),
                   trap_count=traps)
    return Stage(floor, level, foes, finds)


def haunted_house(from_floor, level, foes, finds, weight):
    """One hall full of enemies. It competes by `weight` with the ordinary floor, whose weight is 100."""
    floor = _floor(from_floor, MANSION, rooms.SINGLE_HALLS, type=FloorType.HAUNTED, weight=weight,
                   enemy_count=(4, 5), item_count=(4, 6), trap_count=(1, 2))
    return Stage(floor, level, foes, finds)


def paradise(from_floor, finds, weight):
    """One hall full of items; see `haunted_house`."""
    floor = _floor(from_floor, _PARADISE, rooms.SINGLE_HALLS, type=FloorType.PARADISE, weight=weight, item_count=(7, 9))
    return Stage(floor, 1, [], finds)


def set_piece(from_floor, scenery, level, plans, start, stairs, foes, finds, placed=None):
    """A row of rooms from west to east with everything in its place; of `foes`, those numbered in `placed` appear."""
    last = len(plans) - 1
    layout = tuple((x, 0, pattern_id(plan, (Gate.WEST if x else 0) | (Gate.EAST if x < last else 0)))
                   for x, plan in enumerate(plans))
    floor = _floor(from_floor, scenery, room_limit=len(plans), fixed_rooms=layout, start=start, stairs=stairs,
                   fixed_enemies=placed or tuple(range(1, len(foes) + 1)), fixed_items=tuple(range(1, len(finds) + 1)))
    return Stage(floor, level, foes, finds)


def at(position, thing):
    """An enemy or a floor item with its place on the floor."""
    return replace(thing, position=position)


def lair(from_floor, scenery, level, boss):
    """An anteroom with a drink, then the boss before its sealed stairs."""
    first, *later = boss(scenery.music)
    stairs = (22, 2)
    foes = [at((20, 6), first), *later, at(stairs, enemies.STAIRS_SEAL)]
    finds = [at((8, 6), FloorItem(items.SWEET_DEW)), at((6, 3), FloorItem(items.FINE_HERB))]
    return set_piece(from_floor, scenery, level, [rooms.OCTAGON, rooms.ARENA], (4, 6), stairs, foes, finds,
                     placed=(1, len(foes)))


def bell_puzzle(from_floor, scenery, level, guard):
    """Sealed stairs in the first room, and the bell that frees them, guarded, in the second."""
    stairs = (6, 3)
    bell = FloorItem(items.SEAL_BELL, pickup_actions=(raise_signal(Signal.SEAL_BROKEN),))
    foes = [at(stairs, enemies.STAIRS_SEAL), at((19, 3), guard), at((19, 8), guard)]
    finds = [at((22, 6), bell), at((17, 6), FloorItem(items.SWEET_DEW))]
    return set_piece(from_floor, scenery, level, [rooms.PARLOUR, rooms.POND], (4, 7), stairs, foes, finds)
