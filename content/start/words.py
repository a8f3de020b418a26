"""The talks and pages on the way from the title to the teahouse."""

from pathlib import Path

from tables.server import schedule

TERMS = """
<p>歡迎來到霧谷妖町。開始遊戲之前，請閱讀以下條款。</p>
<h2>第一條　關於本遊戲</h2>
<p>本遊戲的故事、人物與地名均為虛構。遊玩時需要連接遊戲服務器。</p>
<h2>第二條　賬號</h2>
<p>賬號保存在您的設備上。更換設備之前，請在茶屋的「其他」中設定<b>繼承密碼</b>，並且不要告訴他人。</p>
<h2>第三條　小判</h2>
<p>小判只能在本遊戲內使用，不能兌換現金，也不能轉讓給其他賬號。</p>
<h2>第四條　與其他村長相處</h2>
<ul>
<li>您的名字、留言與在市場上架的商品會顯示給其他村長。</li>
<li>請勿使用令人不快的名字或留言。</li>
<li>請勿竄改遊戲數據或干擾服務器。</li>
</ul>
<h2>第五條　保存的資料</h2>
<p>服務器只保存遊戲進度、購買記錄，以及您在遊戲中輸入的名字與留言。</p>
<p class="note">關閉本頁後，請選擇是否同意以上條款。</p>
"""

NEWS = f"""
<h2>{schedule.QUEST_EVENTS[0]["n"]}　舉辦中！</h2>
<p>夜櫻參道點起了千盞燈籠。收集<b>祭典木牌</b>，就能參加花下夜宴！</p>
<h2>{schedule.QUEST_EVENTS[1]["n"]}</h2>
<p>廢棄的大宅裡擠滿了妖怪。自認膽大的村長，請務必來挑戰。</p>
<h2>每日登錄獎勵</h2>
<p>每天來村裡看看，就能領到<b>小判</b>或實用的道具。</p>
<p class="note">完成任務「水道的鐘聲」之後，祭壇就會出現在村莊地圖上。</p>
"""


def build(out):
    folder = Path(__file__).parent
    out.talk(folder / "prologue.talk", bundled=True)  # It plays before anything is downloaded.
    out.talk(folder / "teahouse.talk")
    out.page("4dd7454799251b481240f5fe27d118bc", "霧谷妖町 使用條款", TERMS)
    out.page("d818cf24702e5d7ea9f6e4edcbc535e3", "活動消息", NEWS)
