"""Barter at the exchange shop, the smithy's recipes, and what appraisal reveals."""

from . import collectibles, equipment as gear, items, mobs
from .wire import Appraisal, AppraisalResult, Reward, Trade, TradeMaterial, TradeType

# A barter of this chapter is offered only while an event names it.
LIMITED_TIME = 0


def _barter(id, chapter, item, money, materials):
    return Trade(id, TradeType.BARTER, chapter, item, money, materials)


def _recipe(id, chapter, piece, money, materials):
    return Trade(id, TradeType.RECIPE, chapter, piece, money, materials)


TRADES = [
    _barter(1, 1, items.FINE_HERB, 20, {items.HERB: 2}),
    _barter(2, 1, items.RICE_BALL, 30, {items.BAMBOO: 1}),
    _barter(3, 1, items.HOMING_FEATHER, 100, {items.HERB: 1, items.BAMBOO: 1}),
    _barter(4, 1, items.ROUGH_STONE, 50, {items.IRON_SAND: 2}),
    _barter(5, 1, items.HERB_SEED, 10, {items.HERB: 1}),
    _barter(6, 2, items.GLUE, 200, {items.RICE_BALL: 2, items.SPIRIT_THREAD: 1}),
    _barter(7, 2, items.FINE_STONE, 200, {items.ROUGH_STONE: 3}),
    _barter(8, 2, items.WELL_KEY, 300, {items.IRON_SAND: 3, items.WATER_JADE: 1}),
    _barter(9, 3, items.STAR_STONE, 800, {items.FINE_STONE: 3, items.EMBER: 1}),
    _barter(10, 3, items.HELPER_SOUL, 500, {items.MEMORY_SHARD: 3}),
    _barter(11, 3, items.MIST_TALISMAN, 1500, {items.FIRE_TALISMAN: 1, items.WAVE_TALISMAN: 1, items.WIND_TALISMAN: 1,
                                               items.THUNDER_TALISMAN: 1, items.SPIRIT_THREAD: 2}),
    _recipe(101, 1, gear.WOODEN_SWORD, 50, {items.BAMBOO: 1}),
    _recipe(102, 1, gear.BAMBOO_SPEAR, 100, {items.BAMBOO: 3}),
    _recipe(103, 1, gear.STRAW_CAPE, 100, {items.BAMBOO: 2, items.HERB: 1}),
    _recipe(104, 1, gear.SICKLE, 250, {items.IRON_SAND: 2, items.BAMBOO: 1}),
    _recipe(105, 1, gear.POT_LID, 250, {items.BAMBOO: 2, items.IRON_SAND: 1}),
    _recipe(106, 2, gear.IRON_SWORD, 400, {items.IRON_SAND: 4, items.ROUGH_STONE: 1}),
    _recipe(107, 2, gear.AMULET, 300, {items.SPIRIT_THREAD: 2, items.ANTIDOTE: 1}),
    _recipe(108, 2, gear.TIDE_TRIDENT, 900, {items.WATER_JADE: 2, items.IRON_SAND: 3}),
    _recipe(109, 2, gear.CRAB_SHIELD, 900, {items.IRON_SAND: 4, items.WATER_JADE: 1, items.CHESTNUT: 1}),
    _recipe(110, 3, gear.FLAME_FAN, 900, {items.EMBER: 2, items.BAMBOO: 2, items.SPIRIT_THREAD: 1}),
    _recipe(111, 3, gear.DEMON_CLUB, 2500, {items.IRON_SAND: 8, items.EMBER: 3, items.FINE_STONE: 1}),
    _recipe(112, 3, gear.JADE_BEADS, 2500, {items.WATER_JADE: 5, items.SPIRIT_THREAD: 2}),
    _recipe(113, 3, gear.MOON_BLADE, 8000, {items.MOON_SCALE: 2, items.STAR_STONE: 1, items.EMBER: 3,
                                            items.WATER_JADE: 3, items.BAMBOO: 5}),
    _recipe(114, 3, gear.DUSK_ROBE, 8000, {items.MOON_SCALE: 2, items.SPIRIT_THREAD: 8, items.EMBER: 2}),
    _barter(201, LIMITED_TIME, items.PANACEA, 100, {items.FESTIVAL_TAG: 2}),
    _barter(202, LIMITED_TIME, items.MISTY_CHEST, 300, {items.FESTIVAL_TAG: 5}),
    _barter(203, LIMITED_TIME, items.PEACH_STONE, 50, {items.HERB: 2}),
]

TRADE_MATERIALS = [TradeMaterial(trade, item, count) for trade in TRADES for item, count in trade.materials.items()]


def _appraisal(item, weights):
    return Appraisal(item, [AppraisalResult(weight, it.kind, it.which, it.amount) for it, weight in weights.items()])


# Appraisal gives items and collectibles only: its answer carries no equipment.
APPRAISALS = [
    _appraisal(items.DUSTY_BUNDLE, {
        Reward.item(items.FINE_HERB): 25, Reward.item(items.ROUGH_STONE): 25, Reward.item(items.RICE_SEED): 20,
        Reward.item(items.SPIRIT_THREAD): 20, Reward.item(items.GLUE): 10,
    }),
    _appraisal(items.LOCKED_BOX, {
        Reward.item(items.FINE_STONE): 25, Reward.item(items.GLUE): 20, Reward.item(items.WELL_KEY): 15,
        Reward.item(items.LINGZHI_LOG): 15, Reward.item(items.BLOSSOM_TALISMAN): 15,
        collectibles.model(mobs.MIST_DUMPLING): 5, collectibles.stamp(24): 5,
    }),
    _appraisal(items.MISTY_CHEST, {
        Reward.item(items.STAR_STONE): 30, Reward.item(items.PANACEA): 20, Reward.item(items.MOON_SCALE): 15,
        Reward.item(items.MIST_TALISMAN): 15, collectibles.model(mobs.CAT_PEDLAR): 10, collectibles.miniature(4): 10,
    }),
]
