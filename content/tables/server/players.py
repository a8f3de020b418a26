"""The sample players, what a new player starts with, and the veteran. Members are those of server/game/Player.h."""

from tables import collectibles, equipment as gear, helpers, items, mobs, quests
from tables.server.goods import SEASON_END, row
from tables.wire import ItemType, Reward, RewardKind, to_wire

SENT, RECEIVED, FRIENDS = 1, 2, 3  # ties, as the player sees them
_MINUTE, _HOUR, _DAY = 60, 3600, 86400

_STORY = [quest for quest in quests.QUESTS if quest.id < 500]


def _capacities(bag=12, storage=100, plots=2, equipment=20, carried=3, friends=20, listings=3):
    return {10: bag, 11: storage, 12: plots, 20: equipment, 21: carried, 40: friends, 41: listings, 42: listings}


def _mob(master, name, level):
    return {"id": master.id, "base": master.id, "name": name, "exp": mobs.experience_at(master, level)}


def _pieces(*pieces):
    return [{"serial": serial, **piece} for serial, piece in enumerate(pieces, start=1)]


def _piece(master, plus=0, condition=100, charms_of=()):
    return {"id": master.id, "plus": plus, "condition": condition, "charms": [to_wire(it.charm) for it in charms_of]}


def _owned(*rewards):
    return [{"k": reward.which, "v": reward.amount} for reward in rewards]


def _sample(number, name, message, mob, mob_name, quest, listings=None, trouble=None, friends=9999, shy=False):
    """`listings` are prices by goods, `trouble` is a quest and a floor, and the shy never answer a friend request."""
    player = {
        "id": 200000000 + number, "name": name, "message": message, "figure": mob.id,
        "vignette": number % len(collectibles.MINIATURES), "quest": quest, "chapter": _STORY[quest - 1].chapter,
        "mob": _mob(mob, mob_name, 2 * quest), "params": _capacities(friends=friends), "shy": shy,
        "listings": [row(goods, price=price) for goods, price in (listings or {}).items()],
    }
    if trouble:
        player["trouble"] = dict(zip(("quest", "floor"), trouble))
    return player


MOMO = _sample(1, "桃子", "草藥便宜賣，快來看看！", mobs.LANTERN_FOX, "小燈", 9, {
    Reward.item(items.HERB, 10): 20, Reward.item(items.FINE_HERB, 5): 80, Reward.item(items.PEACH_STONE, 3): 120,
}, trouble=(9, 1))
TETSU = _sample(2, "鐵匠學徒", "總有一天要超越赤鍛鬼。", mobs.BAMBOO_TANUKI, "阿鐵", 10, {
    Reward.item(items.IRON_SAND, 12): 30, Reward.item(items.ROUGH_STONE, 6): 60, Reward.item(items.GLUE, 4): 250,
    Reward.equipment(gear.IRON_SWORD, 2): 1200, Reward.equipment(gear.CRAB_SHIELD): 2400,
}, trouble=(10, 2))
AME = _sample(3, "雨宮", "下雨天最適合散步了。", mobs.LOTUS_FROG, "呱太", 11, {
    Reward.item(items.HERB, 4): 30, Reward.item(items.WATER_JADE, 3): 400, Reward.equipment(gear.TIDE_TRIDENT, 1): 3000,
}, trouble=(9, 2))
YORU = _sample(4, "夜行人", "有難就叫我，隨叫隨到。", mobs.SUNSET_FOX, "晚霞", 12, {
    Reward.item(items.THUNDER_TALISMAN, 2): 900, Reward.item(items.MOON_SCALE): 6000,
    Reward.equipment(gear.IRON_SWORD): 800, Reward.equipment(gear.DEMON_CLUB, 4): 12000,
})
DANGO = _sample(5, "糰子控", "肚子餓了就回家。", mobs.SHOOT_TANUKI, "圓圓", 5, {
    Reward.item(items.RICE_BALL, 15): 20, Reward.item(items.DANGO, 8): 70, Reward.item(items.BAMBOO, 20): 20,
})
SUZU = _sample(6, "小鈴", "剛來霧谷，請多指教！", mobs.RAIN_FROG, "雨滴", 2)
KIRI = _sample(7, "霧中隱士", "……讓我再想想。", mobs.RIVER_SAGE, "老蛙", 12, shy=True)
HANA = _sample(8, "花見大人", "好友已滿，抱歉啦！", mobs.FOREST_TANUKI, "森丸", 12, friends=0)

SAMPLES = [MOMO, TETSU, AME, YORU, DANGO, SUZU, KIRI, HANA]


def _with(sample, **more):
    return {"player": sample["id"], **more}


NEW_PLAYER = {
    "mobs": [mob.id for mob in mobs.STARTERS],
    "name": "新任村長", "message": "請多多指教！", "bank": 300, "freeKoban": 10,
    "mob": {"exp": 1},
    "params": _capacities(),
    "bag": [items.HERB.id, items.HERB.id, items.RICE_BALL.id],
    "storage": {items.HERB.id: 3, items.RICE_BALL.id: 2, items.HERB_SEED.id: 1},
    "equipment": _pieces(_piece(gear.WOODEN_SWORD), _piece(gear.STRAW_HAT)),
    "greetings": [_with(MOMO, stamp=1, age=_MINUTE)],
}


def _veteran_storage():
    def can_be_kept(item):
        return item.type not in (ItemType.MONEY, ItemType.INSTANT) and not item.lost_after_run

    return {item.id: 12 if item.type == ItemType.MATERIAL else 5 for item in items.ITEMS if can_be_kept(item)}


# One of each kind, then a helper and a collectible that the veteran has already.
_VETERAN_PRESENTS = [
    Reward(RewardKind.PARAMETER, 40, 5), Reward.money(3000), Reward.item(items.LINGZHI, 2),
    Reward.equipment(gear.SICKLE, 1), Reward.helper(helpers.MOON_RABBIT), Reward.koban(5), collectibles.stamp(25),
    Reward.helper(helpers.FIREFLY), collectibles.miniature(1),
]

VETERAN = {
    "name": "霧谷老村長", "message": "歡迎來霧谷玩！", "figure": mobs.LANTERN_FOX.id, "vignette": 1,
    "chapter": _STORY[-1].chapter, "quest": _STORY[-1].id,
    "money": 5000, "bank": 200000, "paidKoban": 200, "freeKoban": 300, "souls": 500,
    "mob": _mob(mobs.LANTERN_FOX, "燈丸", 30),
    "params": _capacities(bag=20, storage=450, plots=4, equipment=40, listings=5),
    "clears": {id: 1 for id in [quest.id for quest in _STORY] + [601, 611]},
    "trades": {101: 2, 104: 1, 106: 1},
    "bag": [item.id for item in (
        items.HERB, items.HERB, items.FINE_HERB, items.LINGZHI, items.ANTIDOTE, items.RICE_BALL, items.RICE_BALL,
        items.FIRE_TALISMAN, items.THUNDER_TALISMAN, items.HOMING_FEATHER,
    )],
    "storage": _veteran_storage(),
    "equipment": _pieces(
        _piece(gear.WOODEN_SWORD), _piece(gear.BAMBOO_SPEAR, condition=25), _piece(gear.SICKLE, 1),
        _piece(gear.IRON_SWORD, 2, charms_of=[gear.SICKLE]), _piece(gear.FLAME_FAN, 7),
        _piece(gear.PURIFYING_WAND, 3, condition=60),
        _piece(gear.DEMON_CLUB, 4, charms_of=[gear.IRON_SWORD, gear.FLAME_FAN]), _piece(gear.MOON_BLADE, 5),
        _piece(gear.STRAW_HAT), _piece(gear.POT_LID, condition=80), _piece(gear.AMULET), _piece(gear.FOX_MASK, 2),
        _piece(gear.CRAB_SHIELD, 3, charms_of=[gear.AMULET]), _piece(gear.DUSK_ROBE, 1),
    ),
    "helpers": [
        {"id": helper.id, "exp": exp, "intimacy": intimacy} for helper, exp, intimacy in (
            (helpers.FIREFLY, 2900, 100), (helpers.TEACUP, 200, 35), (helpers.WIND_CHIME, 1000, 20),
            (helpers.INK_DROP, 0, 0), (helpers.GOLDFISH, 600, 10), (helpers.PHOENIX, 50, 5),
        )
    ],
    "collectibles": _owned(
        *map(collectibles.model, [*mobs.STARTERS, mobs.FLAME_FOX, mobs.MIST_DUMPLING, mobs.CAT_PEDLAR]),
        *map(collectibles.miniature, (1, 2, 3, 6)), *map(collectibles.stamp, (23, 24)),
    ),
    "presents": [
        {"id": id, "goods": to_wire(goods), "expires": SEASON_END if goods.kind == RewardKind.ITEM else 0}
        for id, goods in enumerate(_VETERAN_PRESENTS, start=1)
    ],
    # Planting times are relative to the veteran's creation: one plot is ripe, two are growing and one is empty.
    "plots": [
        {"seed": items.HERB_SEED.id, "planted": -_HOUR}, {"seed": items.PEACH_STONE.id, "planted": -_HOUR},
        {"seed": items.LINGZHI_LOG.id, "planted": -_MINUTE},
    ],
    "ties": [
        _with(MOMO, tie=FRIENDS), _with(TETSU, tie=FRIENDS), _with(YORU, tie=FRIENDS),
        _with(KIRI, tie=SENT), _with(SUZU, tie=RECEIVED), _with(HANA, tie=RECEIVED),
    ],
    "greetings": [
        _with(YORU, stamp=12, age=2 * _DAY), _with(AME, stamp=18, age=3 * _HOUR), _with(MOMO, stamp=10, age=5 * _MINUTE),
    ],
    # What is left of these is too dear for the sample players, so it stays on offer.
    "listings": [
        row(Reward.item(items.FINE_HERB, 5), price=400, **_with(DANGO, sold=2)),
        row(Reward.item(items.EMBER, 3), price=1500),
        row(Reward.equipment(gear.AMULET, 1), price=900, **_with(SUZU, sold=1)),
        row(Reward.equipment(gear.JADE_BEADS, 2), price=20000),
    ],
    "rescuers": [_with(YORU, quest=9, floor=2), _with(MOMO, quest=10, floor=3), _with(MOMO, quest=12, floor=4)],
}


def build(out):
    out.table("sample_player", SAMPLES)
    out.table("starter", {"new": NEW_PLAYER, "veteran": VETERAN})
