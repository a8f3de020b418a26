"""The limits and prices that screens read before they ask the server."""

from . import collectibles, items
from .wire import Param

# The player's own values that can be raised.
BAG_SIZE, STORAGE_SIZE, FARM_PLOTS, EQUIPMENT_CAPACITY = 10, 11, 12, 20

# The bag's panel does not scroll: it holds three rows of ten.
LARGEST_BAG = 30

MOST_PLOTS = 6
MINUTES_PER_KOBAN = 30  # of growth


def _by_rarity(group, *values):
    return [Param(group, rarity, value) for rarity, value in enumerate(values, start=1)]


def _items_by_rarity(group, *choices):
    return _by_rarity(group, *(item.id for item in choices))


_STONES = (items.ROUGH_STONE, items.ROUGH_STONE, items.FINE_STONE, items.STAR_STONE, items.STAR_STONE)

PARAMS = [
    Param(10, 1, LARGEST_BAG),
    Param(10, 2, 500),  # largest storage
    Param(20, 1, 100),  # largest equipment capacity
    Param(20, 3, items.GLUE.id),
    *_by_rarity(21, 50, 100, 250, 600, 1500),  # repair fee
    *_items_by_rarity(22, *_STONES),  # what an enhancement needs
    *_items_by_rarity(23, *_STONES),  # what recycling gives
    *_by_rarity(24, 100, 200, 400, 800, 1600),  # enhancement fee
    Param(30, 1, 20),  # most items in one listing
    *_by_rarity(31, 10, 30, 80, 200, 500),  # helper experience from an offered item
    *_by_rarity(32, 50, 100, 200, 500, 1000),  # appraisal fee
    *_items_by_rarity(33, items.DANGO, items.DANGO, items.PEACH, items.HELPER_SOUL, items.HELPER_SOUL),  # twin helper
    *_by_rarity(34, 10, 30, 100, 300, 1000),  # selling price
    Param(40, 1, 5),  # koban for a revival
    Param(40, 2, 3),  # rescue requests in one run
    Param(40, 4, 150),  # the best rescuer's reward, in percent
    Param(40, 5, 20),  # cap of a friend's rescue bonus
    Param(40, 6, 100),  # bath fee
    Param(50, 1, MINUTES_PER_KOBAN),
    Param(50, 2, MOST_PLOTS),
    # The koban shop's article that raises a value has that value's number as its id.
    *(Param(60, value, value) for value in (BAG_SIZE, STORAGE_SIZE, FARM_PLOTS, EQUIPMENT_CAPACITY)),
    # What a collectible that is already owned turns into.
    *(Param(61, kind, items.MEMORY_SHARD.id)
      for kind in (collectibles.MODEL, collectibles.MINIATURE, collectibles.STAMP)),
]
