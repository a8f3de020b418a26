"""The bath mistress's talks, the send-offs of the story quests, and the page that explains rescues."""

from pathlib import Path

RESCUE_HELP = """
<p>在迷宮裡倒下的村長，可以發出<b>救援委託</b>。走到對方倒下的那一層，把妖精救起來吧！</p>
<h2>尋找委託</h2>
<ul>
<li><b>救援募集列表</b>：所有正在等待救援的村長。</li>
<li><b>好友救援</b>：只列出好友的委託。</li>
<li><b>救援代碼搜索</b>：輸入對方告訴你的代碼。</li>
</ul>
<h2>報酬</h2>
<p>救援成功可以得到<b>友情魂</b>，樓層越深越多。最先趕到的村長是 MVP，報酬更加豐厚。</p>
<h2>自己倒下時</h2>
<p>從第 3 話起可以委託救援。等待期間，在澡堂的「救援情況」查看代碼；獲救之後，就能從倒下的那一層繼續。</p>
<p class="note">每份委託只能挑戰一次。救援失敗時，帶去的道具會恢復成出發時的狀態。</p>
"""


def build(out):
    folder = Path(__file__).parent
    out.talk(folder / "mistress.talk")
    out.talk(folder / "departures.talk")
    out.page("6abd1e15ee47c0c091a9362f84bf0fdd", "救援任務", RESCUE_HELP)
