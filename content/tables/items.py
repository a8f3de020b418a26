"""Items, what they mix into, and what seeds grow into."""

from functools import partial

from . import summons
from .actions import Signal, raise_signal
from .options import Effect
from .prose import two_lines
from .wire import Crop, Item, ItemMix, ItemType, records_of

# An item's kind picks its picture on a dungeon floor; it also marks the tool that ends a run and the absorbed wisp.
RICE, SWEET, FRUIT = 1, 2, 3
ESCAPE = 1
PASS = 1
WISP, DEW, BELL = 1, 2, 3


def _item(type, id, name, rarity, description, value=0, *options, **more):
    return Item(id, name, type, rarity, two_lines(description), value, options=options, **more)


_medicine = partial(_item, ItemType.MEDICINE)
_food = partial(_item, ItemType.FOOD)
_tool = partial(_item, ItemType.TOOL)
_material = partial(_item, ItemType.MATERIAL)
_seed = partial(_item, ItemType.SEED)
_unidentified = partial(_item, ItemType.UNIDENTIFIED)
_instant = partial(_item, ItemType.INSTANT)


def _talisman(id, summon, rarity, effect):
    return _item(ItemType.SUMMON, id, f"{summon.name}之符", rarity, f"招來{summon.name}，{effect}", summon.id)


MONEY = _item(ItemType.MONEY, 1, "錢", 1, "妖町通用的銅錢。", barred_from_market=True, unsellable=True)

HERB = _medicine(101, "草藥", 1, "山路旁常見的藥草。回復30點體力。", 30)
FINE_HERB = _medicine(102, "上等草藥", 2, "曬足三個黃昏的藥草。回復80點體力。", 80)
LINGZHI = _medicine(103, "靈芝", 3, "吸飽霧氣的仙菇。回復200點體力。", 200)
ANTIDOTE = _medicine(104, "解毒葉", 1, "苦得讓毒都逃走。治癒中毒並回復10點體力。", 10, Effect.CURE_POISON())
WAKING_TEA = _medicine(105, "醒神茶", 2, "治癒麻痹與混亂，並回復20點體力。", 20,
                       Effect.CURE_PARALYSIS(), Effect.CURE_BINDING(), Effect.CURE_CONFUSION())
PANACEA = _medicine(106, "萬靈丹", 4, "治癒所有異常狀態，並回復300點體力。", 300, Effect.CURE_ALL())

RICE_BALL = _food(201, "飯團", 1, "茶屋的招牌點心。回復50點飽腹度。", 50, kind=RICE)
BIG_RICE_BALL = _food(202, "大飯團", 2, "兩隻手才捧得住。回復100點飽腹度。", 100, kind=RICE)
DANGO = _food(203, "三色糰子", 2, "回復30點飽腹度，還有20點靈力。", 30, Effect.SPIRIT(20), kind=SWEET)
HERB_CAKE = _food(204, "草餅", 2, "回復50點飽腹度，還有50點體力。", 50, Effect.HEAL(50), kind=SWEET)
PEACH = _food(205, "山桃", 3, "農園的名產。回復40點飽腹度與50點靈力。", 40, Effect.SPIRIT(50), kind=FRUIT)
CHILLI = _food(206, "鬼辣椒", 2, "辣得冒火。這一層的攻擊會上升。", 5, Effect.ATTACK_UP(), kind=FRUIT)
CHESTNUT = _food(207, "鐵殼栗", 2, "硬得咬不動。這一層的防禦會上升。", 10, Effect.DEFENCE_UP(), kind=FRUIT)

FIRE_TALISMAN = _talisman(301, summons.FIRE_WHEEL, 1, "焚燒身邊的敵人。")
WAVE_TALISMAN = _talisman(302, summons.WAVE_WHALE, 2, "沖擊周圍兩格的敵人。")
WIND_TALISMAN = _talisman(303, summons.WIND_WEASEL, 3, "斬向周圍三格的敵人。")
THUNDER_TALISMAN = _talisman(304, summons.THUNDER_BEAST, 4, "轟擊整個房間的敵人。")
BLOSSOM_TALISMAN = _talisman(305, summons.BLOSSOM_DEER, 3, "治癒傷勢並提升防禦。")
MIST_TALISMAN = _talisman(306, summons.DEMON_MIST, 5, "吞沒周圍四格的敵人。")

HOMING_FEATHER = _tool(401, "歸鄉羽", 2, "輕輕一揮，就能帶著行李離開迷宮。", kind=ESCAPE)
MIRROR = _tool(402, "照妖鏡", 2, "照出這一層所有的陷阱。有時不會用壞。", 0, Effect.REVEAL_TRAPS(), reuse_chance=50)
WHETSTONE = _tool(403, "磨刀石", 2, "讓身上的裝備恢復三成性能。", 0, Effect.REPAIR(30))
SCISSORS = _tool(404, "斷符剪", 1, "剪開貼在身上的符紙，解除封印。", 0, Effect.CURE_SEAL())
FLUTE = _tool(405, "驅霧笛", 2, "嚇跑這一層的霧團子與夜啼蝠。離開迷宮就會化成霧。",
              use_actions=(raise_signal(Signal.FLUTE),), lost_after_run=True, barred_from_market=True)
DEMON_WINE = _tool(406, "狂鬼酒", 3, "攻擊大幅上升，但是防禦會下降。", 0,
                   Effect.ATTACK_UP(), Effect.ATTACK_UP(), Effect.DEFENCE_DOWN())

BAMBOO = _material(501, "青竹", 1, "又直又韌的竹子。製作裝備的素材。")
IRON_SAND = _material(502, "鐵砂", 1, "從河床淘來的黑砂。製作裝備的素材。")
SPIRIT_THREAD = _material(503, "妖絲", 2, "在暗處微微發亮的絲線。製作裝備的素材。")
WATER_JADE = _material(504, "碧水玉", 3, "摸起來永遠是濕的。製作裝備的素材。")
EMBER = _material(505, "不熄炭", 3, "燒了百年還沒熄。製作裝備的素材。")
MOON_SCALE = _material(506, "月光鱗", 5, "霧龍落下的鱗片。最上等的素材。")
ROUGH_STONE = _material(511, "粗鍛石", 1, "強化一星、二星裝備時使用。")
FINE_STONE = _material(512, "精鍛石", 2, "強化三星裝備時使用。")
STAR_STONE = _material(513, "星鍛石", 4, "強化四星、五星裝備時使用。")
GLUE = _material(521, "粘著劑", 2, "合成裝備時，用來把符咒牢牢黏上。")
HELPER_SOUL = _material(531, "付喪魂", 5, "舊物裡寄宿的心意。付喪神最愛的供品。", stays_in_storage=True, barred_from_market=True)
MEMORY_SHARD = _material(532, "回憶碎片", 3, "重複的收藏品化成的碎片。可以拿去交換。", stays_in_storage=True)
WELL_KEY = _material(541, "古井鑰匙", 3, "打開村外古井的鑰匙。只能用一次。", kind=PASS)
FESTIVAL_TAG = _material(542, "祭典木牌", 2, "祭典期間可以交換獎品，也是夜宴的請帖。", kind=PASS,
                         barred_from_market=True, unsellable=True)

HERB_SEED = _seed(601, "草藥種子", 1, "種在農園裡，五分鐘就能採草藥。")
RICE_SEED = _seed(602, "飯團稻穗", 1, "種在農園裡，半小時就會結出飯團。")
PEACH_STONE = _seed(603, "山桃核", 2, "種在農園裡，兩小時就會結出山桃。")
LINGZHI_LOG = _seed(604, "靈芝菌木", 3, "種在農園裡，八小時就會長出靈芝。")

DUSTY_BUNDLE = _unidentified(901, "蒙塵的包袱", 1, "不知是誰遺落的。拿去鑒定看看吧。")
LOCKED_BOX = _unidentified(902, "上鎖的木匣", 3, "搖起來喀啦作響。拿去鑒定看看吧。")
MISTY_CHEST = _unidentified(903, "霧封的寶箱", 4, "縫裡透著金光。拿去鑒定看看吧。")

SPIRIT_WISP = _instant(9001, "靈火", 1, "碰到就會化為靈力。", 0, Effect.SPIRIT(15), Effect.HEAL(10), kind=WISP)
SWEET_DEW = _instant(9002, "甘露", 1, "當場喝下，解渴又療傷。", 0,
                     Effect.HEAL(40), Effect.FEED(30), Effect.CURE_POISON(), kind=DEW)
SEAL_BELL = _instant(9003, "解封鈴", 1, "鈴聲一響，封印就會鬆開。", kind=BELL)

ITEMS = records_of(globals(), Item)

_MIXES = [
    (HERB, HERB, FINE_HERB),
    (FINE_HERB, FINE_HERB, LINGZHI),
    (LINGZHI, ANTIDOTE, PANACEA),
    (HERB, ANTIDOTE, WAKING_TEA),
    (RICE_BALL, RICE_BALL, BIG_RICE_BALL),
    (RICE_BALL, HERB, HERB_CAKE),
    (CHILLI, PEACH, DEMON_WINE),
    (FIRE_TALISMAN, FIRE_TALISMAN, WAVE_TALISMAN),
    (FIRE_TALISMAN, WAVE_TALISMAN, WIND_TALISMAN),
    (WAVE_TALISMAN, WIND_TALISMAN, THUNDER_TALISMAN),
    (FIRE_TALISMAN, FINE_HERB, BLOSSOM_TALISMAN),
    (IRON_SAND, ROUGH_STONE, WHETSTONE),
]

# The game looks a mix up in the order of the drag, so each is listed both ways round.
ITEM_MIXES = list(dict.fromkeys(
    ItemMix(base, material, result) for one, other, result in _MIXES for base, material in ((one, other), (other, one))
))

_MINUTE, _HOUR = 60, 3600

CROPS = [
    Crop(HERB_SEED, 5 * _MINUTE, HERB, 3),
    Crop(RICE_SEED, 30 * _MINUTE, RICE_BALL, 3),
    Crop(PEACH_STONE, 2 * _HOUR, PEACH, 2),
    Crop(LINGZHI_LOG, 8 * _HOUR, LINGZHI, 2),
]
