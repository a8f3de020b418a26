"""The help pages of the bank, the items, the farm and the altar, the altar's news, and the talks of the last two."""

from pathlib import Path

from tables import items, params, quests
from tables.server.schedule import QUEST_EVENTS

BANK = """
<p>蛤蟆吉會替村長保管錢。畫面左上角顯示的，就是金庫裡的錢。</p>
<h2>存錢與取錢</h2>
<p>點一下要改的位數，再用上下的箭頭調整金額。</p>
<h2>金庫裡的錢</h2>
<p>鍛造、交換、鑒定和市場的費用，都<b>直接從金庫支付</b>。</p>
<h2>身上的錢</h2>
<p>進山後遇到的商人只收身上的錢，最多可以帶9,999,999錢。倒在山裡的話<b>可能會弄丟</b>，用不到的就先存起來吧。</p>
<p class="note">等待救援的期間無法使用金庫。</p>
"""

ITEMS = """
<h2>包裹與道具倉庫</h2>
<p>只有<b>包裹</b>裡的道具能帶進山裡；村裡的店鋪用的則是<b>道具倉庫</b>裡的道具。</p>
<h2>移動道具</h2>
<ol>
<li>點一下道具，查看說明。</li>
<li>再點一下，把它放上托盤，一次最多10個。</li>
<li>關閉說明，按下「開始移動」。</li>
</ol>
<p>放錯的話，點一下托盤上的道具就能放回去。</p>
<h2>空間不夠時</h2>
<p>點一下顯示容量的木牌，就能用小判擴大。</p>
"""

FARM = """
<h2>播種與收穫</h2>
<p>在右邊選好田地後<b>再點一下</b>：空地可以播種，成熟的作物可以收穫。離開遊戲時，作物也會繼續生長。</p>
<table><tr><th>種子</th><th>時間</th><th>收成</th></tr>{crops}</table>
<h2>等不及的話</h2>
<p>「立刻收穫」每{minutes}分鐘需要1枚小判。田地也能用小判追加，最多{plots}塊。</p>
<p class="note">收成會放進道具倉庫；倉庫已滿時無法收穫。</p>
"""

ALTAR = """
<p>浮游祭壇通往只在活動期間出現的地方。選擇活動和任務，按下「挑戰！」就能出發。</p>
<h2>挑戰的條件</h2>
<ul>
<li>有些任務要先完成前一個才會出現。</li>
<li>有些任務需要<b>道具倉庫</b>裡有入場用的道具。</li>
<li>有些任務每天有次數限制，0點重置。</li>
</ul>
<p>正在舉辦的活動，請看畫面左邊的告示牌。</p>
"""


def _duration(seconds):
    return f"{seconds // 3600}小時" if seconds >= 3600 else f"{seconds // 60}分鐘"


def farm_page():
    rows = "".join(f"<tr><td>{crop.seed.name}</td><td>{_duration(crop.seconds)}</td>"
                   f"<td>{crop.item.name} × {crop.count}</td></tr>" for crop in items.CROPS)
    return FARM.format(crops=rows, minutes=params.MINUTES_PER_KOBAN, plots=params.MOST_PLOTS)


def _conditions(quest):
    names = {other.id: other.name for other in quests.QUESTS}
    conditions = [
        quest.after_quest and f"完成「{names[quest.after_quest]}」",
        quest.key_item and f"需要{quest.key_item.name}",
        quest.day_limit and f"每天{quest.day_limit.value}次",
    ]
    return "、".join(filter(None, conditions)) or "隨時可以挑戰"


def news_page():
    def section(event):
        rows = "".join(f"<tr><td>{quest.name}</td><td>{_conditions(quest)}</td></tr>"
                       for quest in quests.QUESTS if quest.event == event["i"])
        return f"<h2>{event['n']}</h2><table><tr><th>任務</th><th>條件</th></tr>{rows}</table>"

    return "".join(map(section, QUEST_EVENTS))


def build(out):
    out.page("cd1b8d5411ed0eb159b1385a430b9e17", "蛤蟆金庫", BANK)
    out.page("0c9a7a6329e13fece5bc3f83dfbf292a", "道具", ITEMS)
    out.page("77560e96d21c23aca2d68cbb6bac669b", "山桃農園", farm_page())
    out.page("01b5d2ec4e65e027a72ef426afbfaf4b", "浮游祭壇", ALTAR)
    out.page("526953dce311a8d73d1c3c6ad1d81cf9", "活動消息", news_page())
    out.talk(Path(__file__).with_name("farm_and_altar.talk"))
