"""The records of the game's tables, and the short keys under which they travel.

This is the only place that knows those keys. A key with a dot lies in a nested object: "eo.bh" is "bh" in "eo".
"""

from dataclasses import MISSING, dataclass, field, fields, is_dataclass
from enum import IntEnum

record = dataclass(frozen=True)


def key(name, default=MISSING):
    """Declares a field that travels as `name`."""
    return field(default=default, metadata={"key": name})


def link(name, default=MISSING):
    """Declares a field that holds another record, of which only the id travels."""
    return field(default=default, metadata={"key": name, "link": True})


def to_wire(value):
    """Turns records, and lists and dictionaries of them, into what is written as JSON."""
    if is_dataclass(value):
        return _record_to_wire(value)
    if isinstance(value, dict):
        return {name: to_wire(member) for name, member in value.items()}
    if isinstance(value, (list, tuple)):
        return [to_wire(element) for element in value]
    return int(value) if isinstance(value, int) else value


def _record_to_wire(source):
    result = {}
    for member in fields(source):
        value = getattr(source, member.name)
        if "key" not in member.metadata or value is None or value == ():
            continue
        *parents, name = member.metadata["key"].split(".")
        target = result
        for parent in parents:
            target = target.setdefault(parent, {})
        target[name] = value.id if member.metadata.get("link") else to_wire(value)
    return result


def records_of(namespace, kind):
    """The records of one kind among a module's names, in the order of their definition."""
    return [value for value in namespace.values() if isinstance(value, kind)]


# Values that many records share.


@record
class Option:
    kind: int = key("k")
    value: int = key("v", 1)


@record
class Param:
    """A parameter's value; in group 0, a limit on one of the player's counters."""

    group: int = key("g")
    name: int = key("k")
    value: int = key("v")


class RewardKind(IntEnum):
    PARAMETER = 1
    MONEY = 2
    ITEM = 3
    EQUIPMENT = 4
    HELPER = 5
    KOBAN = 6
    COLLECTIBLE = 7


@record
class Reward:
    kind: RewardKind = key("t")
    which: int = key("k")
    amount: int = key("v")

    @classmethod
    def money(cls, amount):
        return cls(RewardKind.MONEY, 0, amount)

    @classmethod
    def koban(cls, amount):
        return cls(RewardKind.KOBAN, 0, amount)

    @classmethod
    def item(cls, item, count=1):
        return cls(RewardKind.ITEM, item.id, count)

    @classmethod
    def equipment(cls, piece, plus=0):
        return cls(RewardKind.EQUIPMENT, piece.id, plus)

    @classmethod
    def helper(cls, helper):
        return cls(RewardKind.HELPER, helper.id, 1)

    @classmethod
    def collectible(cls, kind, number):
        return cls(RewardKind.COLLECTIBLE, kind, number)


@record
class Action:
    """A scripted step in a dungeon; `actions.py` names the ones that exist."""

    occasion: int = key("t")
    kind: int = key("k")
    value: int = key("v", 0)


# The master tables.


@record
class Map:
    id: int = key("i")
    name: str = key("n")


@record
class OptionName:
    table: int = key("t")
    kind: int = key("k")
    name: str = key("n")
    short_name: str = key("sn")
    display: int = key("d")


@record
class Mob:
    id: int = key("i")
    name: str = key("n")
    model: int = key("m")
    growth: int = key("e")
    hp: int = key("h")
    attack: int = key("a")
    defence: int = key("d")
    options: tuple = key("o", ())
    slots: int = key("q", 0)
    evolves_into: int = key("ei", 0)
    evolution_level: int = key("ev", 0)
    evolution_spirit: int = key("es", 0)
    hit_sound: int = key("eo.ds", 0)


class ItemType(IntEnum):
    MONEY = 0
    MEDICINE = 1
    FOOD = 2
    SUMMON = 3
    TOOL = 4
    MATERIAL = 5
    SEED = 6
    UNIDENTIFIED = 9
    INSTANT = 90


@record
class Item:
    id: int = key("i")
    name: str = key("n")
    type: ItemType = key("t")
    rarity: int = key("r")
    description: str = key("f")
    value: int = key("v", 0)
    kind: int = key("k", 0)
    options: tuple = key("o", ())
    stays_in_storage: bool = key("eo.bh", False)
    barred_from_market: bool = key("eo.bm", False)
    lost_after_run: bool = key("eo.do", False)
    reuse_chance: int = key("eo.re", 0)
    unsellable: bool = key("eo.bs", False)
    use_actions: tuple = key("eo.ua", ())


@record
class ItemMix:
    base: Item = link("ki")
    material: Item = link("mi")
    result: Item = link("i")


@record
class Summon:
    id: int = key("i")
    name: str = key("n")
    effect: str = key("e")
    sound_bank: int = key("d")
    scope: int = key("s")
    power: int = key("v")
    success_rate: int = key("a", 100)
    hit_rate: int = key("h", 100)
    attack_options: tuple = key("oa", ())
    summoner_options: tuple = key("oi", ())


class EquipmentType(IntEnum):
    WEAPON = 1
    ARMOUR = 2


@record
class Equipment:
    id: int = key("i")
    name: str = key("n")
    type: EquipmentType = key("t")
    rarity: int = key("r")
    description: str = key("f")
    value: int = key("v")
    charm_slots: int = key("s")
    max_plus: int = key("mv")
    required_level: int = key("uv", 0)
    charm: Option = key("o", None)
    barred_from_market: bool = key("eo.bm", False)
    charm_locked: bool = key("eo.bx", False)
    recycles_into: Item = link("eo.ri", None)


@record
class HelperOption:
    from_level: int = key("e")
    kind: int = key("k")
    value: int = key("v")


@record
class Helper:
    id: int = key("i")
    name: str = key("n")
    rarity: int = key("r")
    max_level: int = key("mv")
    description: str = key("f")
    options: tuple = key("o")
    type: int = key("t", 1)


@record
class HelperLine:
    helper: Helper = link("i")
    occasion: int = key("t")
    intimacy: int = key("f")
    text: str = key("m")


@record
class LentHelper:
    helper: Helper = link("i")
    experience: int = key("e")
    intimacy: int = key("f")


@record
class Quest:
    id: int = key("i")
    name: str = key("n")
    chapter: int = key("g")
    map: Map = link("m")
    last_floor: int = key("v")
    description: str = key("f")
    first_reward: Reward = key("r1")
    repeat_reward: Reward = key("r2")
    first_floor: int = key("s", 1)
    event: int = key("ei", 0)
    key_item: Item = link("ul", None)
    after_quest: int = key("o.c", None)
    lent_helper: LentHelper = key("o.h", None)
    day_limit: Param = key("o.dl", None)
    colour: tuple = key("o.cl", ())


class TradeType(IntEnum):
    BARTER = 1
    RECIPE = 2


@record
class Trade:
    """`materials` maps items to counts; they travel in a table of their own."""

    id: int = key("x")
    type: TradeType = key("t")
    chapter: int = key("g")
    product: object = link("i")
    money: int = key("m")
    materials: dict = field(default_factory=dict)


@record
class TradeMaterial:
    trade: Trade = link("x")
    item: Item = link("i")
    count: int = key("v")


# The dungeon tables.


@record
class ExtraAttack:
    hp_percent_at_most: int = key("t")
    chance: int = key("p")
    kind: int = key("k")
    value: int = key("v")


@record
class Drop:
    item: Item = link("k")
    chance: int = key("p")
    amount: int = key("v", 1)
    kind: RewardKind = key("t", RewardKind.ITEM)


@record
class Enemy:
    """Each text has one %s for the enemy's name."""

    mob: Mob = link("i")
    mode: int = key("m", 1)
    weight: int = key("p", 10)
    drops: tuple = key("d", ())
    extra_attacks: tuple = key("a", ())
    options: tuple = key("o.o", ())
    position: tuple = key("o.p", ())
    death_actions: tuple = key("o.da", ())
    switch_actions: tuple = key("o.sw", ())
    leaves_after_turns: int = key("o.t", None)
    switch_text: str = key("o.sm", None)
    hit_text: str = key("o.am", None)
    death_text: str = key("o.dm", None)
    experience: int = key("e", 0)
    group: int = key("gi", 0)
    number: int = key("n", 0)


@record
class FloorItem:
    item: Item = link("i")
    weight: int = key("p", 10)
    least_money: int = key("o.m", None)
    most_money: int = key("o.mm", None)
    position: tuple = key("o.p", ())
    pickup_actions: tuple = key("o.ga", ())
    group: int = key("gi", 0)
    number: int = key("n", 0)


class FloorType(IntEnum):
    ORDINARY = 0
    HAUNTED = 1
    PARADISE = 2


@record
class Floor:
    """Counts are (least, most). The fixed lists name records by their number, and replace the random draws."""

    from_floor: int = key("v")
    chip_sheet: str = key("c")
    music: int = key("b")
    pattern_set: int = key("p")
    room_pitch: int = key("rs")
    room_limit: int = key("fs", 1)
    enemy_count: tuple = key("ec", (0, 0))
    item_count: tuple = key("ic", (0, 0))
    trap_count: tuple = key("tc", (0, 0))
    type: FloorType = key("t", FloorType.ORDINARY)
    weight: int = key("pd", 100)
    bound_to_quest: int = key("qi", 0)
    enemy_group: int = key("eg", 0)
    item_group: int = key("ig", 0)
    stairs: tuple = key("o.sp", ())
    start: tuple = key("o.mp", ())
    fixed_enemies: tuple = key("o.e", ())
    fixed_items: tuple = key("o.i", ())
    fixed_rooms: tuple = key("o.o", ())


@record
class Shop:
    id: int = key("i")
    keeper: Mob = link("mi")
    name: str = key("n")
    greeting: str = key("f")
    thanks: str = key("os.my")
    farewell: str = key("os.mn")


@record
class ShopArticle:
    group: int = key("gi")
    item: Item = link("k")
    price: int = key("v")
    weight: int = key("r", 10)
    kind: RewardKind = key("t", RewardKind.ITEM)


@record
class ShopLevel:
    floor: int = key("v")
    shop: Shop = link("s")
    article_group: int = key("g")


@record
class Dungeon:
    """Everything that a run of one quest is sent."""

    quest: Quest = link("quest")
    floors: list = key("m")
    enemies: list = key("e")
    items: list = key("i")
    shop_levels: list = key("s")
    shops: list = key("sm")
    shop_articles: list = key("si")


@record
class RoomPattern:
    """`chips` holds (x, y, chip number)."""

    id: int = key("x")
    gates: int = key("t")
    chips: list = key("d")


# Tables that only the server reads.


@record
class Crop:
    seed: Item = link("seed")
    seconds: int = key("seconds")
    item: Item = link("item")
    count: int = key("count")


@record
class AppraisalResult:
    weight: int = key("weight")
    kind: RewardKind = key("t")
    which: int = key("k")
    amount: int = key("v")


@record
class Appraisal:
    item: Item = link("item")
    results: list = key("results")
