"""What is said at the shrine, and its help page."""

from pathlib import Path

HELPER_HELP = """
<h2>付喪神是什麼？</h2>
<p>寄宿在舊物裡的小精靈。帶著牠去探索，就能得到牠的<b>加護</b>。</p>
<h2>結緣</h2>
<p>抽到或買到的付喪神，請到茶屋的「禮包」領取。</p>
<h2>持有列表</h2>
<p>選擇一位付喪神，按下<b>帶去</b>。一次只能帶一位。</p>
<h2>強化付喪神</h2>
<ul>
<li>供奉倉庫裡的道具，一次最多 10 個。</li>
<li>道具越稀有，得到的經驗值越多。</li>
<li>升到一定的等級，就會學會新的加護。</li>
</ul>
<p class="note">供奉的道具不會退還。</p>
"""


def build(out):
    out.talk(Path(__file__).parent / "shrine.talk")
    out.page("6c9ba7bb0fc5b35bc9b7318c8ff3b5b9", "付喪神", HELPER_HELP)
