"""The kinds of option: charms, which change a character, and effects, which an item has when it is used."""

from enum import IntEnum

from .wire import Option, OptionName

CHARM_TABLE, EFFECT_TABLE = 1, 2

# How the value is shown beside the name.
HIDDEN, PLUS, PERCENT = 0, 1, 2


class OptionKind(IntEnum):
    """A kind with its names. Calling it with a value gives the option: `Charm.ATTACK(3)`."""

    def __new__(cls, number, title, short_title, display):
        kind = int.__new__(cls, number)
        kind._value_ = number
        kind.title, kind.short_title, kind.display = title, short_title, display
        return kind

    def __call__(self, value=1):
        return Option(self, value)


class Charm(OptionKind):
    ATTACK = 111, "攻擊", "攻擊", PLUS
    ATTACK_PERCENT = 112, "攻擊倍增", "猛攻", PERCENT
    DEFENCE = 121, "防禦", "防禦", PLUS
    DEFENCE_PERCENT = 122, "防禦倍增", "堅守", PERCENT
    HP = 131, "體力上限", "體力", PLUS
    HP_PERCENT = 132, "體力倍增", "強身", PERCENT
    BELLY = 141, "飽腹度上限", "大胃", PLUS
    BELLY_PERCENT = 142, "飽腹度倍增", "海量", PERCENT
    ACCURACY = 151, "命中", "命中", PLUS
    EVASION = 152, "閃避", "閃避", PLUS
    CRITICAL = 153, "會心", "會心", PLUS
    PIERCE = 210, "無視減傷", "貫穿", PERCENT
    # Each element beats the one before it, and fire beats the last.
    FIRE = 211, "火屬性", "火", PLUS
    WATER = 212, "水屬性", "水", PLUS
    THUNDER = 213, "雷屬性", "雷", PLUS
    EARTH = 214, "土屬性", "土", PLUS
    WOOD = 215, "木屬性", "木", PLUS
    DAMAGE_CUT = 220, "傷害減輕", "減傷", PERCENT
    RESIST_PARALYSIS = 311, "麻痹耐性", "抗麻", PERCENT
    RESIST_PINNING = 312, "踩影耐性", "抗影", PERCENT
    RESIST_BINDING = 313, "束縛耐性", "抗縛", PERCENT
    RESIST_CONFUSION = 314, "混亂耐性", "抗亂", PERCENT
    RESIST_WEAKENING = 321, "弱化耐性", "抗弱", PERCENT
    RESIST_RUST = 323, "鏽蝕耐性", "防鏽", PERCENT
    RESIST_SEAL = 331, "封印耐性", "抗封", PERCENT
    RESIST_STARVING = 341, "饑餓耐性", "抗饑", PERCENT
    RESIST_POISON = 342, "中毒耐性", "抗毒", PERCENT
    RESIST_CRITICAL = 353, "會心耐性", "護心", PLUS
    REGENERATION = 421, "自然回復", "回復", PLUS
    SLOW_HUNGER = 422, "不易飢餓", "耐餓", PLUS
    SPIRIT_FLOW = 423, "靈力湧現", "湧靈", PLUS
    SPIRIT_BONUS = 431, "靈力吸收", "聚靈", PERCENT
    HEALING_BONUS = 441, "藥效提升", "藥效", PERCENT
    FOOD_BONUS = 442, "食慾提升", "美食", PERCENT
    SUMMON_BONUS = 443, "招魂成功率", "招魂", PERCENT
    DROP_BONUS = 451, "掉寶率", "尋寶", PERCENT
    MONEY_BONUS = 452, "金錢加成", "招財", PERCENT
    EXPERIENCE_BONUS = 453, "經驗加成", "勤學", PERCENT
    WARD_KEY = 461, "破除結界", "破結界", HIDDEN
    WARD = 462, "結界", "結界", HIDDEN
    PARALYSE = 511, "麻痹攻擊", "麻痹", PERCENT
    PIN = 512, "踩影攻擊", "踩影", PERCENT
    BIND = 513, "束縛攻擊", "束縛", PERCENT
    CONFUSE = 514, "混亂攻擊", "混亂", PERCENT
    LOWER_ATTACK = 521, "削弱攻擊", "挫銳", PERCENT
    LOWER_DEFENCE = 522, "削弱防禦", "破甲", PERCENT
    RUST = 523, "鏽蝕攻擊", "鏽蝕", PERCENT
    SEAL = 531, "封印攻擊", "封印", PERCENT
    STARVE = 541, "饑餓攻擊", "饑餓", PERCENT
    POISON = 542, "中毒攻擊", "中毒", PERCENT
    LONG_REACH = 601, "攻擊前方兩排", "長柄", HIDDEN
    WIDE_FRONT = 602, "攻擊前方一整排", "橫掃", HIDDEN
    FAN_REACH = 603, "攻擊前方扇形", "扇擊", HIDDEN
    HALF_CIRCLE = 604, "攻擊前方與兩側", "迴旋", HIDDEN


class Effect(OptionKind):
    HEAL = 111, "回復體力", "體力", PLUS
    FEED = 112, "回復飽腹度", "飽腹", PLUS
    SPIRIT = 113, "回復靈力", "靈力", PLUS
    CURE_ALL = 120, "治癒所有異常", "萬靈", HIDDEN
    CURE_PARALYSIS = 121, "治癒麻痹", "解麻", HIDDEN
    CURE_BINDING = 122, "解除束縛", "解縛", HIDDEN
    CURE_CONFUSION = 123, "治癒混亂", "醒神", HIDDEN
    CURE_SEAL = 124, "解除封印", "解封", HIDDEN
    CURE_POISON = 125, "治癒中毒", "解毒", HIDDEN
    ATTACK_UP = 211, "攻擊上升", "攻升", HIDDEN
    DEFENCE_UP = 212, "防禦上升", "防升", HIDDEN
    ATTACK_DOWN = 221, "攻擊下降", "攻降", HIDDEN
    DEFENCE_DOWN = 222, "防禦下降", "防降", HIDDEN
    REPAIR = 311, "修復裝備", "修復", PERCENT
    REVEAL_TRAPS = 411, "看穿陷阱", "看破", HIDDEN


OPTION_NAMES = [
    OptionName(table, kind, kind.title, kind.short_title, kind.display)
    for table, kinds in ((CHARM_TABLE, Charm), (EFFECT_TABLE, Effect))
    for kind in kinds
]
