"""What the cast's helper spirits give, and what they say."""

from enum import IntEnum

from . import cast
from .options import Charm
from .wire import Helper, HelperLine, HelperOption, records_of

_NAMES = {figure.id: figure.name for figure in cast.HELPERS}
_OPTION_LEVELS = (1, 5, 12, 25)


def _helper(id, rarity, description, *options):
    by_level = tuple(HelperOption(level, option.kind, option.value) for level, option in zip(_OPTION_LEVELS, options))
    return Helper(id, _NAMES[id], rarity, 10 * rarity, description, by_level)


FIREFLY = _helper(1, 2, "住在舊燈籠裡的小螢火。最喜歡替人照路。", Charm.ACCURACY(5), Charm.HP(10), Charm.SPIRIT_FLOW(1))
TEACUP = _helper(2, 2, "茶屋用了九十九年的茶杯。說話慢吞吞的。", Charm.HEALING_BONUS(20), Charm.SLOW_HUNGER(1), Charm.BELLY(20))
WIND_CHIME = _helper(3, 3, "屋簷下的風鈴。一有危險就響個不停。",
                     Charm.EVASION(5), Charm.RESIST_CONFUSION(50), Charm.RESIST_PARALYSIS(50))
INK_DROP = _helper(4, 3, "從硯台跳出來的一滴墨。自認很有學問。",
                   Charm.SUMMON_BONUS(10), Charm.EXPERIENCE_BONUS(15), Charm.RESIST_SEAL(70))
LUCKY_CAT = _helper(5, 3, "店門口的招財貓。聽得見三層樓外的銅錢聲。",
                    Charm.MONEY_BONUS(20), Charm.DROP_BONUS(3), Charm.CRITICAL(5))
GOLDFISH = _helper(6, 4, "從團扇上游出來的金魚。舉止十分優雅。",
                   Charm.REGENERATION(1), Charm.DEFENCE(2), Charm.RESIST_POISON(70), Charm.HP_PERCENT(15))
MOON_RABBIT = _helper(7, 4, "寄宿在木杵裡的月兔。力氣大得驚人。",
                      Charm.ATTACK(3), Charm.FOOD_BONUS(30), Charm.CRITICAL(8), Charm.ATTACK_PERCENT(15))
PHOENIX = _helper(8, 5, "金屏風上的雛鳳。據說能喚來霧谷的黎明。",
                  Charm.ATTACK_PERCENT(15), Charm.DEFENCE_PERCENT(15), Charm.REGENERATION(3), Charm.DAMAGE_CUT(10))

HELPERS = records_of(globals(), Helper)


class Occasion(IntEnum):
    WALKING = 0
    PICKING_UP = 1
    IN_DANGER = 2
    HUNGRY = 3
    SETTING_OUT = 4
    PARADISE = 6
    HAUNTED_HOUSE = 7


# One line for each occasion, in the order above, and then what a close friend says while walking.
_LINES = {
    FIREFLY: ("前面我來照亮！", "亮晶晶的耶！", "快吃草藥呀！", "餓得發不出光了……", "出發囉，跟緊我！",
              "好漂亮的地方！", "我、我才不怕黑！", "我只為你發光喔。"),
    TEACUP: ("慢慢走，別灑了。", "呵呵，好東西。", "先喝口茶歇歇吧。", "該用點心了。", "那麼，上路吧。",
             "真想在這裡泡茶。", "茶都涼了一半……", "有你在，茶特別香。"),
    WIND_CHIME: ("叮鈴，有風呢。", "叮鈴！撿到了！", "叮鈴鈴！危險！", "是你的肚子在響？", "今天順風喔！",
                 "連風都是甜的！", "抖得停不下來啦！", "這首歌只唱給你聽。"),
    INK_DROP: ("此處值得記上一筆。", "此物大有來歷。", "三十六計，走為上！", "民以食為天啊。", "千里之行，始於足下。",
               "莫非是桃花源？", "子不語怪力亂神……", "知己者，閣下也。"),
    LUCKY_CAT: ("有錢的味道喵。", "賺到了喵！", "命比錢重要喵！", "想吃魚乾喵……", "開張大吉喵！",
                "發財了喵！", "這下虧大了喵！", "你是無價之寶喵。"),
    GOLDFISH: ("霧裡也很好游呢。", "哎呀，真別緻。", "請別再逞強了。", "該用膳了呢。", "容我與您同行。",
               "宛如龍宮一般。", "這裡的水好渾濁。", "願一直游在您身旁。"),
    MOON_RABBIT: ("嘿咻、嘿咻！", "這個能搗嗎？", "撐住，別倒下！", "好想吃麻糬！", "今天也要大幹一場！",
                  "比月宮還熱鬧！", "通通搗扁就好！", "下次一起賞月吧！"),
    PHOENIX: ("黎明就在前方。", "准你收下，啾。", "不許你倒下！", "本鳳也餓了，啾。", "隨本鳳出征！",
              "配得上本鳳，啾。", "小妖們，退下！", "這根羽毛送給你。"),
}
_CLOSE_FRIEND_INTIMACY = 30


def _lines_of(helper):
    *everyday, fond = _LINES[helper]
    lines = [HelperLine(helper, occasion, 0, text) for occasion, text in zip(Occasion, everyday, strict=True)]
    return [*lines, HelperLine(helper, Occasion.WALKING, _CLOSE_FRIEND_INTIMACY, fond)]


HELPER_LINES = [line for helper in HELPERS for line in _lines_of(helper)]
