"""The shrine's lotteries, each with the page that shows its odds. A lottery's banner has its id as its number."""

import hashlib
from dataclasses import dataclass

from tables import collectibles, equipment as gear, helpers, items, mobs
from tables.server.goods import SEASON_END, limit, master_of, name_of, row
from tables.wire import Reward, to_wire

BOTH_BUTTONS, TEN_ONLY, SINGLE_ONLY = 0, 1, 2


@dataclass(frozen=True)
class Gacha:
    id: int
    name: str
    blurb: str
    odds: dict  # weights by prize
    koban: int = 0
    souls: int = 0
    paid_only: bool = False
    buttons: int = BOTH_BUTTONS
    draw_limit: dict = None
    price_of_ten: int = 0
    bonus_draws: int = 0
    bonus_prize: Reward = None
    until: int = 0

    @property
    def page(self):
        return hashlib.md5(f"gacha {self.id}".encode()).hexdigest()


def _by_rarity(prize, records, weights):
    return {prize(record): weights[record.rarity] for record in records if record.rarity in weights}


GACHAS = [
    # The tutorial draws from number 1.
    Gacha(1, "初詣籤", "新任村長的第一支籤。會有一位付喪神前來相伴。", {Reward.helper(helpers.FIREFLY): 1}, buttons=SINGLE_ONLY),
    Gacha(2, "付喪神籤", "呼喚寄宿在舊物裡的付喪神。十連抽再多送一次。",
          _by_rarity(Reward.helper, helpers.HELPERS, {2: 24, 3: 12, 4: 6, 5: 4}),
          koban=5, price_of_ten=50, bonus_draws=1),
    Gacha(3, "神兵籤", "歷代鍛冶師奉納給神社的裝備。十連抽附贈星鍛石。",
          _by_rarity(Reward.equipment, gear.EQUIPMENT, {2: 12, 3: 7, 4: 4, 5: 2}),
          koban=3, bonus_prize=Reward.item(items.STAR_STONE), until=SEASON_END),
    Gacha(4, "友情籤", "用救援得到的友情魂，換一點小小的心意。", {
        Reward.item(items.HERB, 2): 22, Reward.item(items.RICE_BALL, 2): 22, Reward.item(items.ROUGH_STONE): 16,
        Reward.item(items.FIRE_TALISMAN): 14, Reward.item(items.DUSTY_BUNDLE): 10, Reward.item(items.GLUE): 6,
        Reward.item(items.HELPER_SOUL): 2, collectibles.model(mobs.TORN_UMBRELLA): 4, collectibles.stamp(24): 4,
    }, souls=10),
    Gacha(5, "每日一籤", "每天可以免費試一次手氣。", {
        Reward.item(items.HERB): 30, Reward.item(items.DANGO): 25, Reward.item(items.IRON_SAND, 2): 20,
        Reward.item(items.PEACH_STONE): 15, Reward.item(items.LOCKED_BOX): 8, Reward.item(items.MISTY_CHEST): 2,
    }, buttons=SINGLE_ONLY, draw_limit=limit(101, 1)),
    Gacha(6, "滿月大吉籤", "只收付費小判，一人一次。必定是四星以上。", {
        **_by_rarity(Reward.helper, helpers.HELPERS, {4: 3, 5: 2}),
        **_by_rarity(Reward.equipment, gear.EQUIPMENT, {4: 3, 5: 2}),
    }, koban=10, paid_only=True, buttons=SINGLE_ONLY, draw_limit=limit(201, 1), until=SEASON_END),
]


def _row(gacha):
    limits = {"f": int(not gacha.paid_only), "g": gacha.buttons}
    if gacha.draw_limit:
        limits["d"] = gacha.draw_limit
    for_ten = {"p": gacha.price_of_ten, "c": gacha.bonus_draws}
    if gacha.bonus_prize:
        for_ten["i"] = to_wire(gacha.bonus_prize)
    return {
        "i": gacha.id, "n": gacha.name, "p": gacha.koban, "f": gacha.souls, "b": gacha.id, "u": gacha.page,
        "l": limits, "o": for_ten, "until": gacha.until,
        "odds": [row(prize, weight=weight) for prize, weight in gacha.odds.items()],
    }


def _odds_page(gacha):
    total = sum(gacha.odds.values())
    lines = []
    for prize, weight in sorted(gacha.odds.items(), key=lambda entry: entry[1]):
        master = master_of(prize)
        stars = "★" * master.rarity if master else ""
        lines.append(f"<tr><td>{name_of(prize)}</td><td>{stars}</td><td>{weight / total:.1%}</td></tr>")
    return (f"<p>{gacha.blurb}</p><h2>出現機率</h2><table>{''.join(lines)}</table>"
            "<p>裝備、付喪神與收藏品會送到禮包的收取箱。</p>")


def build(out):
    out.table("gacha", [_row(gacha) for gacha in GACHAS])
    for gacha in GACHAS:
        out.page(gacha.page, gacha.name, _odds_page(gacha))
