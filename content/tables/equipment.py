"""Weapons and armour."""

from functools import partial

from . import items
from .options import Charm
from .wire import Equipment, EquipmentType, records_of

_MAX_PLUS = {1: 3, 2: 5, 3: 7, 4: 10, 5: 15}  # by rarity


def _piece(type, id, name, rarity, value, slots, charm, description, **more):
    return Equipment(id, name, type, rarity, description, value, slots, _MAX_PLUS[rarity], charm=charm, **more)


_weapon = partial(_piece, EquipmentType.WEAPON)
_armour = partial(_piece, EquipmentType.ARMOUR)

WOODEN_SWORD = _weapon(1001, "木刀", 1, 3, 0, None, "村裡的孩子都揮過的練習用木刀。", recycles_into=items.BAMBOO)
BAMBOO_SPEAR = _weapon(1002, "青竹槍", 1, 4, 1, Charm.LONG_REACH(), "削尖的青竹，能刺到遠一點的敵人。",
                       recycles_into=items.BAMBOO)
SICKLE = _weapon(1003, "割草鐮", 2, 6, 2, Charm.CRITICAL(6), "農園的舊鐮刀，意外地鋒利。")
IRON_SWORD = _weapon(1004, "鐵砂刀", 2, 8, 2, Charm.ATTACK(2), "赤鍛鬼用河床鐵砂打成的好刀。")
FLAME_FAN = _weapon(1005, "狐火扇", 3, 10, 2, Charm.FIRE(30), "輕輕一搧，就飄出點點狐火。", required_level=5)
TIDE_TRIDENT = _weapon(1006, "碧波叉", 3, 12, 3, Charm.WATER(30), "水道守衛的魚叉，尖端總掛著水珠。", required_level=8)
PURIFYING_WAND = _weapon(1007, "祓霧幣", 3, 9, 3, Charm.WARD_KEY(1), "神社的紙幣束，能打破妖怪的結界。")
DEMON_CLUB = _weapon(1008, "赤鬼棒", 4, 16, 3, Charm.WIDE_FRONT(), "一掃就是一整排。很重。", required_level=12)
THUNDER_MALLET = _weapon(1009, "鳴雷槌", 4, 15, 3, Charm.PARALYSE(15), "雷鼓獸的鼓槌，碰到會全身發麻。", required_level=12)
MOON_BLADE = _weapon(1010, "月牙薙刀", 5, 24, 4, Charm.HALF_CIRCLE(), "以月光鱗鍛成，揮舞時像一彎新月。", required_level=20,
                     charm_locked=True, barred_from_market=True, recycles_into=items.MOON_SCALE)

STRAW_HAT = _armour(2001, "斗笠", 1, 1, 0, None, "遮陽擋雨，也擋得住一點敲打。", recycles_into=items.BAMBOO)
STRAW_CAPE = _armour(2002, "蓑衣", 1, 2, 1, Charm.SLOW_HUNGER(1), "穿著很暖和，肚子也餓得慢。")
POT_LID = _armour(2003, "鍋蓋盾", 2, 3, 2, Charm.FOOD_BONUS(25), "從茶屋借來的，還帶著飯香。")
AMULET = _armour(2004, "平安符", 2, 2, 2, Charm.RESIST_POISON(60), "一針一線縫成，百毒不侵。")
FOX_MASK = _armour(2005, "白狐面", 3, 4, 2, Charm.EVASION(10), "戴上之後，腳步就像狐狸一樣輕。", required_level=5)
CRAB_SHIELD = _armour(2006, "石甲盾", 3, 6, 3, Charm.DEFENCE(2), "石甲蟹換下來的殼，堅硬無比。", required_level=8)
JADE_BEADS = _armour(2007, "碧玉勾玉", 4, 6, 3, Charm.REGENERATION(3), "清涼的靈氣會慢慢治好傷口。", required_level=12)
DUSK_ROBE = _armour(2008, "晚霞羽衣", 5, 10, 4, Charm.DAMAGE_CUT(15), "把黃昏的天空織進去的羽衣。", required_level=20,
                    charm_locked=True)

EQUIPMENT = records_of(globals(), Equipment)
