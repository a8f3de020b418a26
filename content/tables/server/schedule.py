"""What comes with the days: missions, login bonuses, the operator's presents and events."""

from tables import items, quests, trades
from tables.server.goods import SEASON_END, limit, row
from tables.wire import Reward, to_wire

# The day's counters that the server keeps.
LOGINS, CLEARS, HARVESTS, ENHANCEMENTS, TRADES, DRAWS, MARKET_BUYS, APPRAISALS, RESCUES = range(301, 310)

# The missions on one counter form a group, and are shown one after the other.
_MISSIONS = [
    (LOGINS, 1, "巡視村子", "每天都來村裡看看吧！", Reward.item(items.RICE_BALL)),
    (CLEARS, 1, "完成1次任務", "從澡堂出發，完成一次任務吧！", Reward.money(300)),
    (CLEARS, 3, "完成3次任務", "再接再厲，完成三次任務吧！", Reward.koban(2)),
    (HARVESTS, 1, "收穫作物", "到山桃農園收穫一次作物吧！", Reward.item(items.RICE_SEED)),
    (ENHANCEMENTS, 1, "強化裝備", "請赤鍛鬼強化一次裝備吧！", Reward.item(items.ROUGH_STONE)),
    (TRADES, 1, "交換或製作", "交換道具，或是製作一件裝備吧！", Reward.item(items.IRON_SAND, 2)),
    (DRAWS, 1, "到神社抽籤", "到神社抽一次籤吧！", Reward.item(items.DANGO)),
    (MARKET_BUYS, 1, "逛逛市場", "在市場買一樣東西吧！", Reward.money(200)),
    (APPRAISALS, 1, "鑒定道具", "拿一樣道具去鑒定吧！", Reward.item(items.FINE_HERB)),
    (RESCUES, 1, "伸出援手", "去救出一位遇險的妖精吧！", Reward.koban(1)),
]

MISSIONS = [
    {"x": id, "g": counter, "o": goal, "t": title, "f": hint, "c": limit(counter, goal), "w": to_wire(reward)}
    for id, (counter, goal, title, hint, reward) in enumerate(_MISSIONS, start=1)
]

LOGIN_BONUSES = [
    Reward.koban(3), Reward.item(items.FINE_HERB, 2), Reward.money(1000), Reward.item(items.HOMING_FEATHER),
    Reward.item(items.FINE_STONE), Reward.item(items.LOCKED_BOX), Reward.koban(10),
]

COMMON_PRESENTS = [
    row(Reward.koban(20), i=1),
    row(Reward.item(items.BIG_RICE_BALL, 3), i=2),
    row(Reward.item(items.FESTIVAL_TAG, 2), i=3, until=SEASON_END),
]

QUEST_EVENTS = [
    {"i": quests.LANTERN_FESTIVAL, "n": "霧谷燈籠祭", "until": SEASON_END},
    # The client shows this end text as "no end".
    {"i": quests.DEMON_PARADE, "n": "百鬼夜行", "et": "2030年01月01日 00時00分"},
]

TRADE_EVENTS = [{"x": trade.id, "until": SEASON_END} for trade in trades.TRADES if trade.chapter == trades.LIMITED_TIME]


def build(out):
    out.table("mission", MISSIONS)
    out.table("login_bonus", to_wire(LOGIN_BONUSES))
    out.table("common_present", COMMON_PRESENTS)
    out.table("quest_event", QUEST_EVENTS)
    out.table("trade_event", TRADE_EVENTS)
