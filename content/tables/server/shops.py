"""What koban buy, and the store's products that give koban."""

from tables import collectibles, equipment as gear, helpers, items, params
from tables.server.goods import SEASON_END, limit, row
from tables.wire import Reward, RewardKind, to_wire

# No fourth carrying slot is sold: the floor's equipment panel shows three pieces.
MOST_FRIENDS, MOST_ITEM_LISTINGS, MOST_EQUIPMENT_LISTINGS = 40, 41, 42


def _raise(value, amount):
    return Reward(RewardKind.PARAMETER, value, amount)


def _capacity(value, amount, price):
    """Sold by the screen that needs it, which finds it under the number of the value."""
    return row(_raise(value, amount), i=value, p=price)


ARTICLES = [
    _capacity(params.BAG_SIZE, 2, 5),
    _capacity(params.STORAGE_SIZE, 50, 5),
    _capacity(params.FARM_PLOTS, 1, 10),
    _capacity(params.EQUIPMENT_CAPACITY, 10, 5),
    row(Reward.item(items.LINGZHI, 3), i=101, p=2),
    row(Reward.item(items.HOMING_FEATHER), i=102, p=1, l=limit(1101, 3)),
    row(Reward.item(items.GLUE, 2), i=103, p=3),
    row(Reward.item(items.STAR_STONE), i=104, p=5, l=limit(1102, 1)),
    row(Reward.money(5000), i=105, p=5),
    row(Reward.equipment(gear.FLAME_FAN, 2), i=106, p=15, l=limit(1001, 1), until=SEASON_END),
    row(Reward.helper(helpers.LUCKY_CAT), i=107, p=20),
    row(collectibles.miniature(4), i=108, p=8, until=SEASON_END),
    row(_raise(MOST_EQUIPMENT_LISTINGS, 1), i=109, p=5, l=limit(1002, 5)),
    row(_raise(MOST_FRIENDS, 5), i=110, p=5, l=limit(1003, 4)),
    row(_raise(MOST_ITEM_LISTINGS, 1), i=111, p=5, l=limit(1004, 5)),
]


def _product(order, code, koban, bonus, price, **more):
    return {"o": order, "d": code, "p": koban, "b": bonus, "m": price, **more}


PRODUCTS = [
    _product(1, "__AD_CHAGE__", 1, 0, 0, l=limit(1199, 1)),
    _product(2, "koban_welcome", 60, 0, 60, f="新村長限購一次", l=limit(1099, 1), until=SEASON_END,
             i=1, u="koban_welcome", s=to_wire([Reward.item(items.PANACEA, 2)])),
    _product(3, "koban_10", 10, 0, 30),
    _product(4, "koban_50", 50, 5, 150),
    _product(5, "koban_100", 100, 20, 300),
    _product(6, "koban_400", 400, 120, 1190),
]


def build(out):
    out.table("shop", ARTICLES)
    out.table("product", PRODUCTS)
