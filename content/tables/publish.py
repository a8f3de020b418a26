"""Writes out the master tables, the dungeon tables and the room-pattern files."""

from . import dungeons, equipment, helpers, items, mobs, options, params, quests, rooms, summons, trades
from .wire import to_wire

TABLES = {
    "map": quests.MAPS,
    "param": params.PARAMS,
    "option": options.OPTION_NAMES,
    "mob": mobs.MOBS,
    "item": items.ITEMS,
    "item_mix": items.ITEM_MIXES,
    "summon": summons.SUMMONS,
    "equip": equipment.EQUIPMENT,
    "helper": helpers.HELPERS,
    "helper_talk": helpers.HELPER_LINES,
    "quest": quests.QUESTS,
    "trade": trades.TRADES,
    "trade_item": trades.TRADE_MATERIALS,
    # The client never downloads these as tables.
    "dungeon": dungeons.DUNGEONS,
    "crop": items.CROPS,
    "appraisal": trades.APPRAISALS,
}


def build(out):
    for name, records in TABLES.items():
        out.table(name, to_wire(records))
    for number, patterns in rooms.pattern_sets().items():
        out.rooms(number, to_wire(patterns))
