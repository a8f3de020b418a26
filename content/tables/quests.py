"""The places, and the quests that lead there: the story (ids below 500), side quests, and the quests of events."""

from . import collectibles, equipment as gear, helpers, items, mobs
from .prose import two_lines
from .wire import LentHelper, Map, Param, Quest, Reward, records_of

GROVE = Map(1, "夕照竹林")
WATERWAY = Map(2, "沉鐘水道")
PEAK = Map(3, "霧隱神峰")
OLD_WELL = Map(4, "無底古井")
BLOSSOM_PATH = Map(5, "夜櫻參道")
MANSION = Map(6, "百鬼大宅")

MAPS = records_of(globals(), Map)

LANTERN_FESTIVAL, DEMON_PARADE = 1, 2  # events
_MOUSE_HUNTS_TODAY, _PARADES_TODAY = 401, 402  # the player's counters


def _quest(id, name, chapter, map, floors, description, *rewards, **more):
    return Quest(id, name, chapter, map, floors, two_lines(description), *rewards, **more)


def _story(id, chapter, map, floors, name, description, reward):
    return _quest(id, name, chapter, map, floors, description, reward, Reward.money(100 * id))


QUESTS = [
    _story(1, 1, GROVE, 2, "初次巡山", "村口的竹林起了怪霧。去走一圈，找到往下的階梯吧。", Reward.money(500)),
    _story(2, 1, GROVE, 2, "迷路的貨郎", "送貨的貓貨郎遲遲沒到。到竹林裡找找牠吧。", Reward.equipment(gear.STRAW_CAPE)),
    _story(3, 1, GROVE, 3, "竹林裡的失物", "霧裡散落著來歷不明的包袱。小心腳下的陷阱。", Reward.item(items.DUSTY_BUNDLE, 2)),
    _story(4, 1, GROVE, 3, "大菇長老的怒氣", "吸了怪霧的長老堵住了農園的水源。讓牠清醒過來！", Reward.item(items.HERB_SEED, 3)),
    _story(5, 2, WATERWAY, 3, "水道的鐘聲", "每到黃昏，地下水道就傳來鐘聲。去查個明白。", Reward.koban(10)),
    _story(6, 2, WATERWAY, 3, "奪回商路", "封印甕堵住了通往市場的路。找出解封鈴吧。", Reward.equipment(gear.POT_LID)),
    _story(7, 2, WATERWAY, 3, "鍛冶店的火種", "青鬼火偷走了爐裡的火種。替赤鍛鬼討回來。", Reward.item(items.ROUGH_STONE, 3)),
    _story(8, 2, WATERWAY, 4, "沉鐘之主", "頂著古鐘的大鯰魚一翻身，整個村子都在搖。", Reward.equipment(gear.PURIFYING_WAND)),
    _story(9, 3, PEAK, 3, "霧中的呼救聲", "神峰上有妖精在求救。去打通上山的路。", Reward.koban(20)),
    _story(10, 3, PEAK, 4, "赤角鬼的關卡", "赤角鬼們佔據了參道，誰也不讓過。", Reward.equipment(gear.FOX_MASK)),
    _story(11, 3, PEAK, 4, "熄滅的石燈", "引路的石燈全都變成了妖怪。山頂就快到了。", Reward.item(items.PANACEA, 2)),
    _story(12, 3, PEAK, 5, "吞月之霧", "怪霧的源頭就在山頂。把月亮還給霧谷吧！", collectibles.miniature(6)),

    _quest(501, "竹林採集", 1, GROVE, 3, "茶屋的草藥和青竹快用完了。去多採一些回來。",
           collectibles.miniature(1), Reward.item(items.BAMBOO, 2), after_quest=1),
    _quest(502, "長老的切磋", 1, GROVE, 1, "清醒過來的長老想活動筋骨。陪牠過幾招吧。",
           collectibles.model(mobs.MUSHROOM_ELDER), Reward.item(items.LINGZHI_LOG), after_quest=4),
    _quest(503, "水道淘砂", 2, WATERWAY, 4, "鍛冶店需要鐵砂。運氣好還能撿到碧水玉。",
           collectibles.miniature(2), Reward.item(items.IRON_SAND, 3), after_quest=5),
    _quest(504, "古井探險", 2, OLD_WELL, 10, "沒有人見過這口井的底。別忘了帶飯團和歸鄉羽。",
           Reward.equipment(gear.THUNDER_MALLET), Reward.item(items.MISTY_CHEST), key_item=items.WELL_KEY,
           colour=(170, 140, 210)),
    _quest(505, "神峰修行", 3, PEAK, 15, "從半山腰出發的嚴酷修行。霧龍在頂上等著。",
           collectibles.miniature(3), Reward.item(items.MOON_SCALE), first_floor=11, after_quest=12),

    _quest(601, "提燈夜遊", 1, BLOSSOM_PATH, 2, "燈籠祭開始了！沿著夜櫻參道收集祭典木牌吧。",
           collectibles.miniature(5), Reward.item(items.FESTIVAL_TAG, 2), event=LANTERN_FESTIVAL),
    _quest(602, "追趕錢袋鼠", 1, BLOSSOM_PATH, 2, "香油錢被偷走了！招福會陪你一起去追。",
           collectibles.stamp(23), Reward.money(800), event=LANTERN_FESTIVAL,
           day_limit=Param(0, _MOUSE_HUNTS_TODAY, 3), lent_helper=LentHelper(helpers.LUCKY_CAT, 1000, 50)),
    _quest(603, "花下夜宴", 1, BLOSSOM_PATH, 3, "憑木牌入場的宴會。聽說最裡面是一座樂園。",
           Reward.helper(helpers.GOLDFISH), Reward.item(items.LOCKED_BOX), event=LANTERN_FESTIVAL,
           key_item=items.FESTIVAL_TAG, after_quest=601, colour=(235, 150, 170)),
    _quest(611, "試膽大會", 2, MANSION, 2, "廢棄的大宅裡擠滿了妖怪。你敢走到最後嗎？",
           collectibles.stamp(26), Reward.item(items.SPIRIT_THREAD, 2), event=DEMON_PARADE),
    _quest(612, "百鬼夜行", 3, MANSION, 5, "強大的妖怪列隊而來。帶上能破除結界的裝備。",
           collectibles.stamp(25), Reward.item(items.STAR_STONE), event=DEMON_PARADE, after_quest=611,
           day_limit=Param(0, _PARADES_TODAY, 1), colour=(210, 90, 80)),
]
