"""Who is in the game: every mob, helper spirit and summon, with the look that its pictures follow.

A mob's id is also its model number, so mob 101 is drawn in "001/101" and helper 3 in "002/3".
"""

from typing import NamedTuple


class Figure(NamedTuple):
    """A mob or a helper spirit."""

    id: int
    name: str
    look: str


class Summon(NamedTuple):
    """A spirit that is called for one blow. Its effect is "008/<effect>.ssbp" and plays `sounds` of bank 1."""

    id: int
    name: str
    effect: str
    sounds: tuple[int, ...]
    look: str


# The three fairies that a player chooses from, each with its two evolutions.
FAIRIES = [
    Figure(1, "燈籠狐", "round orange fox cub, cream chest, tail tipped with a small flame"),
    Figure(2, "焰尾狐", "leaner fox with two flame tails, red bib and a bell"),
    Figure(3, "晚霞天狐", "white-gold fox, fan of sunset-red tails, red face markings"),
    Figure(8, "雨蛙童", "chubby blue frog child under a lotus-leaf hat"),
    Figure(9, "蓮葉蛙俠", "blue frog in a straw rain cape, with a reed staff"),
    Figure(10, "霧川蛙仙", "deep-blue frog sage, white whiskers, gourd and a ring of water"),
    Figure(15, "竹筍狸", "small brown raccoon dog wearing a bamboo shoot as a hat"),
    Figure(16, "青竹狸", "raccoon dog in a green vest, with a bamboo pole"),
    Figure(17, "千歲森狸", "great round raccoon dog, mossy leaf mantle, sprouting antlers of bamboo"),
]

ENEMIES = [
    Figure(101, "霧團子", "soft lilac-grey dumpling of mist with two dot eyes"),
    Figure(102, "蹦蹦菇", "hopping mushroom with a spotted purple cap"),
    Figure(103, "破傘怪", "torn red paper umbrella with one eye and one leg"),
    Figure(104, "夜啼蝠", "indigo bat with big ears and yellow eyes"),
    Figure(105, "青鬼火", "floating blue flame with a grin"),
    Figure(106, "錢袋鼠", "grey mouse hugging a fat golden purse"),
    Figure(107, "纏人藤", "rooted green vine with a toothy pink flower"),
    Figure(108, "石甲蟹", "slate crab with a rock for a shell and one big claw"),
    Figure(109, "紙符偶", "flat white paper doll with a red seal on its face"),
    Figure(110, "赤角鬼", "stocky red one-horned imp with a club"),
    Figure(111, "石燈座", "mossy stone lantern with an eye glowing in its window; it never walks"),
    Figure(112, "封印甕", "brown clay jar tied with rope and a paper charm; it never walks"),
]

# About half as big again as the other mobs.
BOSSES = [
    Figure(201, "大菇長老", "huge old mushroom with a drooping red cap, white beard and cane"),
    Figure(202, "沉鐘鯰", "giant dark catfish with long whiskers, a bronze temple bell on its head"),
    Figure(203, "無面霧主", "tall violet robe of mist behind a blank white mask"),
    Figure(204, "吞月霧龍", "coiled violet mist dragon holding a pale moon: the masked one's true form"),
]

SHOP_KEEPER = Figure(301, "貓貨郎", "calico cat pedlar with a straw hat and a big green bundle")

MOBS = [*FAIRIES, *ENEMIES, *BOSSES, SHOP_KEEPER]

HELPERS = [
    Figure(1, "小螢", "firefly sprite with a glowing yellow-green tail"),
    Figure(2, "茶丸", "little green teacup with a face and a curl of steam"),
    Figure(3, "鈴鈴", "glass wind chime with a fluttering paper strip"),
    Figure(4, "墨豆", "black ink drop carrying a writing brush"),
    Figure(5, "招福", "white lucky cat with one paw raised and a gold coin"),
    Figure(6, "緋鯉", "red-and-white goldfish that swims in the air"),
    Figure(7, "月見", "moon rabbit with a mallet, sitting on a small cloud"),
    Figure(8, "曉羽", "golden-red phoenix chick with long tail feathers"),
]

SUMMON_SOUND_BANK = 1

SUMMONS = [
    Summon(1, "火車輪", "sm_001", (121,), "a burning cart wheel rolls in and bursts into a ring of fire"),
    Summon(2, "浪頭鯨", "sm_002", (122,), "a blue whale leaps and falls in a ring of waves"),
    Summon(3, "鐮風鼬", "sm_003", (123,), "a green weasel whirls by in slashes of wind and leaves"),
    Summon(4, "雷鼓獸", "sm_004", (124,), "a ring of drums on a dark cloud drops yellow lightning"),
    Summon(5, "花神鹿", "sm_005", (125,), "a white deer with blossom antlers sheds healing pink petals"),
    Summon(6, "百鬼霧", "sm_006", (126,), "violet mist full of eyes and masks closes in"),
]
