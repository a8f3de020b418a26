"""The pedlar's talks, and the help pages of the exchange shop and the market."""

from pathlib import Path

EXCHANGE = """
<h2>道具交換</h2>
<p>用<b>素材</b>加上少許費用換取道具。故事越往後，能換的東西越多；<b>限期道具交換</b>的商品過了期限就換不到了。</p>
<h2>鑒定道具</h2>
<p>在迷宮撿到的包袱與箱子，要<b>鑒定</b>之後才知道裡面是什麼。</p>
<h2>賣出道具</h2>
<p>一次最多可以賣出10個道具，星級越高越值錢。</p>
<p class="note">道具從倉庫取用，費用從蛤蟆金庫的存款支付。「鑒定道具」與「市場」會隨著任務的進展開放。</p>
"""

MARKET = """
<h2>購買</h2>
<p>從一覽中選好道具或裝備，就能比較各位村長的價格。貨款從<b>蛤蟆金庫</b>支付，商品會送進倉庫。</p>
<h2>上架</h2>
<p>倉庫裡的道具，以及沒有磨損、也沒有帶走的裝備，都可以自己定價上架。</p>
<h2>管理上架</h2>
<ul>
<li>商品賣出後，進行<b>結算</b>才會得到收入，其中扣除5%的手續費。</li>
<li>結算或取消上架時，沒賣出的商品會回到倉庫。</li>
</ul>
<p class="note">同時上架的數量有上限。定價公道的商品，很快就會有人買走。</p>
"""


def build(out):
    out.talk(Path(__file__).with_name("pedlar.talk"))
    out.page("c42e1440b39b0bbc688ec5a72d513638", "采的交換店", EXCHANGE)
    out.page("f2cc289d8dd21beb4b734a5912290777", "市場", MARKET)
