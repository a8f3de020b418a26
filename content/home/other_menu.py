"""The pages of the teahouse's "other" menu, and its keeper in the volume dialog."""

from figures import people

_HAPPY = 2

HELP = """
<h2>村子裡的設施</h2>
<table>
<tr><th>地點</th><th>可以做的事</th></tr>
<tr><td>茶屋</td><td>存錢、整理道具、領取獎勵、結交好友</td></tr>
<tr><td>澡堂</td><td>出發做任務、救援其他村長、恢復體力</td></tr>
<tr><td>農園</td><td>種下種子，過一陣子再來收成</td></tr>
<tr><td>鍛冶店</td><td>強化、製作與修理裝備</td></tr>
<tr><td>交換店</td><td>交換、出售與鑒定道具，前往市場</td></tr>
<tr><td>神社</td><td>抽籤、使用小判、培養付喪神</td></tr>
<tr><td>祭壇</td><td>參加限時的活動任務</td></tr>
</table>
<h2>出發之前</h2>
<ul>
<li>把要用的道具從倉庫放進<b>包裹</b>，別忘了帶吃的。</li>
<li>在<b>妖精房間</b>點選攜帶的裝備，就能替妖精穿上。</li>
<li>把錢存進<b>蛤蟆金庫</b>。村裡的費用都從存款支付。</li>
</ul>
<h2>在迷宮裡</h2>
<ul>
<li>妖精每行動一次，敵人也行動一次，可以慢慢想。</li>
<li>走路會讓肚子變餓，餓著肚子就會失去體力。</li>
<li>任務失敗會失去身上的錢和包裹中的道具。倒下時可以向其他村長<b>求救</b>。</li>
</ul>
<h2>好友與足跡</h2>
<p>自己的ID寫在<b>村長房間</b>裡。在「好友檢索」輸入對方的9位ID，就能申請好友。
收到的足跡記在<b>足跡手冊</b>中，點選對方即可回禮。</p>
<h2>更換設備</h2>
<ol>
<li>在「其他」的「繼承存檔」設定6位數的繼承密碼，並記下數據繼承ID。</li>
<li>48小時內，在新設備的標題界面點「數據繼承」，輸入這兩項。</li>
</ol>
<p class="note">繼承之後，原來的設備就不能再使用這份存檔。</p>
"""

CREDITS = """
<h2>製作</h2>
<p>企劃、程式、美術與音樂：<b>霧谷妖町製作組</b></p>
<h2>演出</h2>
<table>
<tr><td>za</td><td>茶屋的貓又少女</td></tr>
<tr><td>蛤蟆吉</td><td>金庫的掌櫃</td></tr>
<tr><td>采</td><td>交換店的店主</td></tr>
<tr><td>孔雀子</td><td>神社的巫女</td></tr>
<tr><td>zov</td><td>澡堂的老闆娘</td></tr>
<tr><td>赤鍛鬼</td><td>村裡的鐵匠</td></tr>
<tr><td>桃芽</td><td>農園的孩子</td></tr>
<tr><td>白玉</td><td>守護祭壇的白狐</td></tr>
</table>
<h2>特別感謝</h2>
<p>每一位來到霧谷的村長。</p>
"""

RIGHTS = """
<p>本遊戲的圖畫、音樂、音效與故事均為本作原創。</p>
<h2>字型</h2>
<p>GNU Unifont</p>
<h2>使用的開源軟體</h2>
<table>
<tr><th>用途</th><th>名稱</th></tr>
<tr><td>影音</td><td>SDL2、SDL2_mixer、libvorbis、libpng</td></tr>
<tr><td>文字</td><td>FreeType、fmt、litehtml、Gumbo</td></tr>
<tr><td>通訊</td><td>libcurl、OpenSSL、cpp-httplib</td></tr>
<tr><td>資料</td><td>RapidJSON、nlohmann-json、pugixml、SQLite</td></tr>
<tr><td>壓縮</td><td>zlib、minizip</td></tr>
</table>
<p class="note">以上字型與軟體的版權屬於各自的作者，並依各自的授權條款使用。</p>
"""


def build(out):
    out.page("85201d768a24d5317e0046579ba034ac", "幫助", HELP)
    out.page("0000914f6fb24cdf39dd4f206ce3dd43", "製作列表", CREDITS)
    out.page("1e5df5b4795330401037ffa0032dec2b", "版權", RIGHTS)
    out.frame("101.100.1.png", people.standing(people.teahouse_cat, _HAPPY, 1.3))
