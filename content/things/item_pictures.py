"""The icons of items (folder 004), and how items look on a dungeon floor (folder 003)."""

from interface import icons
from kit.canvas import Canvas, lettering
from kit.palette import (EMBER, GOLD, INDIGO, INK, JADE, LACQUER, MOSS, NIGHT, PAPER, PLUM, SAKURA, SKIN, SNOW, SPIRIT,
                         STONE, WHITE, WOOD, mix)
from tables import items
from tables.wire import ItemType

from .sketch import Sketch

_RICE = (*SNOW[1:], SNOW[5])
_IRON = (INK, *STONE[:5])


def _herb():
    it = Sketch().rod(MOSS, 2, 15, 30, 16, 16).leaf(MOSS, 15, 22, 1, 11, 9).leaf(MOSS, 17, 22, 30, 12, 9)
    return it.leaf(MOSS, 16, 18, 15, 1, 10)


def _fine_herb():
    it = Sketch().shape(JADE, 11, 31, 14, 20, 18, 20, 21, 31)
    for tip in ((0, 14), (31, 14), (5, 3), (26, 3), (16, 0)):
        it.leaf(JADE, 16, 22, *tip, 8)
    return it.box(LACQUER, 11, 22, 10, 4).orb(GOLD, 13, 8, 6)


def _lingzhi():
    it = Sketch().shape(WOOD, 10, 30, 14, 24, 13, 14, 19, 14, 19, 25, 22, 30).disc(GOLD, 1, 3, 29, 16)
    it.disc(LACQUER, 4, 4, 23, 12).ring(9, 6, 13, 7, LACQUER[1])
    return it.disc(GOLD, 19, 19, 12, 7).ellipse(21, 20, 8, 4, LACQUER[3])


def _antidote():
    it = Sketch().rod(WOOD, 2, 2, 30, 8, 24).leaf(PLUM, 6, 26, 28, 2, 17)
    return it.stroke(PLUM[1], 10, 13, 12, 19, 19, 21).stroke(PLUM[1], 16, 8, 17, 14, 23, 15).orb(SPIRIT, 23, 23, 6, 7)


def _tea():
    it = Sketch().disc(WOOD, 2, 24, 28, 7).box(INDIGO, 7, 12, 18, 16, 5).ellipse(7, 10, 18, 6, INDIGO[5])
    it.ellipse(9, 11, 14, 4, MOSS[4]).dots(WHITE, 11, 20, 15, 22, 19, 20, 15, 19)
    return it.stroke(WHITE, 12, 7, 11, 5, 13, 3, 12, 1).stroke(WHITE, 19, 7, 18, 5, 20, 3, 19, 1)


def _gourd():
    it = Sketch().tube(WOOD, 13, 0, 5, 5).orb(GOLD, 9, 3, 13).orb(GOLD, 5, 13, 21, 19).box(LACQUER, 10, 13, 11, 3)
    return it.rod(LACQUER, 2, 20, 14, 27, 15, 28, 24).rect(14, 20, 3, 8, LACQUER[3]).rect(11, 23, 9, 2, LACQUER[3])


def _rice_ball():
    it = Sketch().shape(_RICE, 14, 5, 18, 5, 21, 8, 28, 21, 28, 25, 25, 28, 7, 28, 4, 25, 4, 21, 11, 8)
    return it.rect(11, 18, 10, 11, MOSS[0]).rect(12, 19, 2, 8, MOSS[1]).dots(SNOW[2], 15, 10, 19, 14, 11, 15, 7, 23)


def _big_rice_ball():
    it = Sketch().leaf(JADE, 0, 27, 31, 27, 8)
    it.shape(_RICE, 13, 0, 18, 0, 22, 4, 30, 18, 30, 23, 26, 27, 5, 27, 1, 23, 1, 18, 9, 4)
    return it.rect(8, 18, 16, 10, MOSS[0]).rect(9, 19, 2, 7, MOSS[1]).orb(LACQUER, 12, 7, 8)


def _dango():
    return Sketch().rod(PAPER, 2, 1, 30, 30, 1).orb(MOSS, 4, 16, 12).orb(_RICE, 10, 10, 12).orb(SAKURA, 17, 3, 12)


def _herb_cake():
    it = Sketch().box(LACQUER, 1, 23, 30, 5, 2).orb(MOSS, 3, 8, 26, 18).speckle(MOSS[2], 0.08, 1, on=MOSS[3])
    return it.orb(SAKURA, 13, 6, 7, 5)


def _peach():
    it = Sketch().shape(SAKURA, 9, 9, 18, 1, 23, 9).orb(SAKURA, 4, 5, 24, 22).stroke(SAKURA[2], 18, 4, 20, 12, 19, 21)
    return it.leaf(MOSS, 16, 27, 1, 26, 8).leaf(MOSS, 16, 27, 31, 26, 8)


def _chilli():
    it = Sketch().shape(LACQUER, 19, 6, 27, 10, 26, 18, 20, 26, 11, 30, 2, 28, 10, 24, 15, 17)
    return it.rod(MOSS, 2, 23, 7, 25, 2, 29, 1).shape(MOSS, 17, 8, 21, 4, 27, 7, 28, 12, 23, 9)


def _chestnut():
    it = Sketch().shape(WOOD, 16, 2, 21, 8, 28, 14, 29, 22, 2, 22, 3, 14, 11, 8).box(STONE, 2, 20, 28, 9, 4)
    return it.stroke(WOOD[5], 11, 11, 7, 16, width=2).dots(STONE[5], 7, 24, 13, 25, 19, 25, 25, 24)


def _talisman(word, ramp, *outline):
    """A paper charm; each summon's is cut differently."""
    it = Sketch().shape(ramp, *outline).rect(7, 7, 18, 18, PAPER[4])
    return it.paste(lettering(word, ramp[1]), 8, 8).rect(14, 3, 4, 2, GOLD[4])


def _feather():
    it = Sketch().leaf(_RICE, 6, 25, 29, 1, 13).leaf(SPIRIT, 20, 10, 30, 0, 8).rod(GOLD, 2, 2, 30, 14, 17)
    return it.stroke(SNOW[2], 11, 13, 13, 17).stroke(SNOW[2], 17, 15, 21, 17).orb(LACQUER, 4, 23, 5)


def _mirror():
    it = Sketch().tube(LACQUER, 13, 20, 6, 12).disc(GOLD, 4, 0, 24).orb(SPIRIT, 7, 3, 18)
    return it.stroke(WHITE, 11, 14, 18, 7, width=2).stroke(WHITE, 16, 16, 20, 12)


def _whetstone():
    it = Sketch().box(WOOD, 1, 20, 30, 6).box(WOOD, 4, 26, 5, 3).box(WOOD, 23, 26, 5, 3)
    it.shape(STONE, 3, 14, 8, 9, 28, 9, 28, 16, 24, 21, 3, 21).stroke(STONE[5], 4, 14, 23, 14, 27, 10)
    return it.spark(9, 4)


def _scissors():
    it = Sketch().shape(SNOW, 10, 21, 22, 2, 26, 1, 14, 23).shape(SNOW, 21, 21, 9, 2, 5, 1, 17, 23)
    return it.hoop(LACQUER, 3, 20, 12, 11, 3).hoop(LACQUER, 17, 20, 12, 11, 3).orb(GOLD, 14, 14, 4)


def _flute():
    it = Sketch().rod(GOLD, 6, 3, 25, 28, 4).stroke(LACQUER[2], 5, 20, 9, 24, width=2)
    for x, y in ((12, 16), (16, 13), (20, 9)):
        it.rect(x, y, 2, 2, INK)
    return it.rod(LACQUER, 1, 26, 9, 26, 16).shape(LACQUER, 26, 16, 29, 26, 23, 26)


def _wine():
    it = Sketch().orb(_IRON, 4, 9, 24, 22).tube(_IRON, 11, 5, 10, 6).shape(LACQUER, 7, 8, 10, 1, 21, 1, 24, 8, 16, 6)
    return it.shape(LACQUER, 16, 13, 23, 20, 16, 27, 9, 20).dots(GOLD[5], 14, 19, 18, 19).rect(14, 22, 5, 1, INK)


def _bamboo():
    it = Sketch()
    for x, top in ((4, 7), (20, 10), (12, 2)):
        it.tube(JADE, x, top, 8, 30 - top).ellipse(x, top - 2, 8, 5, MOSS[5]).ellipse(x + 2, top - 1, 4, 2, MOSS[2])
        it.rect(x, top + 7, 8, 1, JADE[1])
    return it.box(GOLD, 3, 21, 26, 3)


def _iron_sand():
    it = Sketch().shape(_IRON, 4, 21, 12, 9, 16, 6, 20, 9, 28, 21).speckle(STONE[5], 0.1, 3)
    return it.shape(WOOD, 0, 20, 31, 20, 26, 28, 5, 28)


def _spool():
    it = Sketch().tube(PLUM, 8, 6, 15, 20)
    for y in range(8, 24, 3):
        it.stroke(PLUM[5], 8, y + 1, 19, y)
    return it.box(WOOD, 4, 2, 23, 5, 2).box(WOOD, 4, 25, 23, 5, 2).stroke(PLUM[5], 23, 12, 28, 15, 27, 20, 30, 24)


def _gem():
    it = Sketch().shape(SPIRIT, 9, 5, 22, 5, 30, 13, 16, 30, 1, 13).stroke(SPIRIT[5], 2, 13, 29, 13)
    return it.stroke(SPIRIT[5], 13, 6, 10, 13, 15, 27).stroke(SPIRIT[2], 18, 6, 21, 13, 17, 27)


def _ember():
    it = Sketch().shape(EMBER, 7, 18, 9, 7, 13, 10, 17, 0, 21, 9, 25, 6, 26, 18).ellipse(13, 9, 7, 10, EMBER[5])
    return it.shape(_IRON, 2, 22, 8, 16, 25, 15, 30, 21, 26, 29, 6, 30).stroke(EMBER[4], 7, 23, 13, 21, 17, 26, 24, 20)


def _scale():
    it = Sketch().shape(SNOW, 16, 1, 27, 8, 29, 18, 24, 26, 16, 30, 8, 26, 3, 18, 5, 8).ellipse(8, 8, 15, 15, GOLD[4])
    return it.ellipse(13, 7, 12, 12, SNOW[3]).stroke(PLUM[5], 6, 19, 10, 25, 16, 28, 23, 24).spark(21, 12)


def _rough_stone():
    it = Sketch().shape(STONE, 3, 23, 7, 11, 17, 6, 26, 11, 29, 23, 18, 28, 8, 27)
    it.stroke(STONE[2], 9, 12, 15, 17, 26, 14)
    return it.stroke(STONE[2], 15, 17, 14, 26).rect(19, 19, 3, 2, EMBER[3]).rect(8, 19, 2, 2, EMBER[3])


def _fine_stone():
    it = Sketch().shape(INDIGO, 3, 14, 8, 10, 15, 25, 8, 27).shape(INDIGO, 29, 12, 23, 10, 17, 25, 24, 27)
    it.shape(INDIGO, 16, 1, 21, 7, 20, 26, 12, 26, 11, 7).stroke(INDIGO[5], 15, 4, 15, 22)
    return it.box(STONE, 4, 25, 24, 5, 2)


def _star_stone():
    it = Sketch().shape(GOLD, 16, 1, 20, 11, 31, 12, 23, 19, 26, 30, 16, 24, 6, 30, 9, 19, 1, 12, 12, 11)
    return it.orb(LACQUER, 12, 13, 8).spark(27, 4)


def _glue():
    it = Sketch().rod(WOOD, 3, 18, 13, 27, 1).box(EMBER, 4, 12, 23, 18, 7).disc(PAPER, 5, 9, 21, 7)
    return it.box(PAPER, 8, 13, 4, 10, 2).rod(WOOD, 3, 19, 11, 27, 1)


def _helper_soul():
    return Sketch().centre(icons.soul(SAKURA).trimmed().scaled(1.6)).spark(3, 5, GOLD[5]).spark(28, 9, GOLD[5])


def _shard():
    it = Sketch().shape(PLUM, 14, 1, 24, 11, 15, 30, 5, 17).stroke(PLUM[5], 14, 3, 12, 16, 15, 27)
    return it.shape(SAKURA, 26, 18, 30, 24, 23, 28).spark(26, 5)


def _key():
    it = Sketch().rod(GOLD, 4, 13, 13, 28, 28).rod(GOLD, 3, 21, 22, 16, 27).rod(GOLD, 3, 25, 26, 21, 30)
    return it.hoop(GOLD, 1, 1, 16, 16, 4)


def _tag():
    it = Sketch().hoop(LACQUER, 12, 0, 8, 8).shape((*WOOD[1:], PAPER[4]), 16, 5, 26, 10, 26, 30, 5, 30, 5, 10)
    return it.paste(lettering("祭", LACQUER[1]), 8, 12)


def _seed_bag():
    it = Sketch().leaf(MOSS, 16, 9, 6, 1, 6).leaf(MOSS, 16, 9, 26, 1, 6).shape(PAPER, 9, 8, 22, 8, 19, 14, 12, 14)
    return it.orb(PAPER, 5, 13, 22, 18).box(LACQUER, 11, 13, 10, 2).leaf(MOSS, 12, 27, 20, 19, 6)


def _rice_ear():
    it = Sketch().leaf(MOSS, 7, 30, 1, 10, 4).rod(MOSS, 2, 7, 31, 9, 12, 14, 4, 21, 4)
    for x, y in ((12, 5), (15, 0), (18, 6), (22, 2), (21, 12), (26, 8), (26, 15), (23, 19)):
        it.orb(GOLD, x, y, 5, 7)
    return it


def _peach_stone():
    it = Sketch().rod(MOSS, 2, 16, 12, 17, 5).leaf(MOSS, 17, 6, 28, 1, 6).orb(SKIN[:1] + SKIN[:5], 7, 10, 18, 21)
    it.stroke(SKIN[0], 16, 12, 14, 19, 17, 23, 15, 29).stroke(SKIN[0], 11, 16, 10, 22)
    return it.stroke(SKIN[0], 20, 16, 21, 24)


def _mushroom_log():
    it = Sketch().tube(WOOD, 4, 16, 26, 13, True).disc(PAPER, 0, 16, 9, 13).ring(2, 19, 5, 7, WOOD[4])
    return it.tube(PAPER, 13, 10, 4, 8).orb(LACQUER, 8, 4, 14, 8).tube(PAPER, 24, 14, 3, 5).orb(LACQUER, 21, 10, 9, 6)


def _bundle():
    it = Sketch().leaf(JADE, 16, 11, 5, 2, 7).leaf(JADE, 16, 11, 27, 2, 7).orb(JADE, 2, 10, 28, 20)
    it.orb(JADE, 12, 8, 8, 6)
    for x, y in ((6, 17), (14, 21), (22, 17)):
        it.ring(x, y, 5, 5, JADE[5])
    return it


def _locked_box():
    it = Sketch().box(WOOD, 2, 13, 28, 15).box(WOOD, 1, 8, 30, 7).box(STONE, 5, 8, 3, 20).box(STONE, 24, 8, 3, 20)
    return it.hoop(STONE, 12, 11, 8, 9).box(GOLD, 11, 16, 10, 8, 1).rect(15, 18, 2, 4, INK)


def _misty_chest():
    it = Sketch().box(LACQUER, 2, 4, 28, 18, 7).box(LACQUER, 2, 15, 28, 13).rect(3, 14, 26, 1, GOLD[5])
    it.box(GOLD, 6, 4, 3, 24).box(GOLD, 23, 4, 3, 24).box(PAPER, 13, 7, 6, 16).stroke(LACQUER[2], 16, 9, 15, 13, 16, 20)
    return it.orb(PLUM, 0, 24, 12, 7).orb(PLUM, 19, 25, 13, 7)


def _dew():
    it = Sketch().leaf(JADE, 1, 26, 31, 25, 10).shape(SPIRIT, 16, 2, 22, 14, 9, 14).ball(8, 10, 16, 16, SPIRIT)
    return it.rect(12, 13, 2, 3, WHITE).spark(26, 7)


def _bell():
    it = Sketch().hoop(LACQUER, 5, 1, 11, 8).hoop(LACQUER, 16, 1, 11, 8).orb(GOLD, 5, 8, 22)
    it.box(LACQUER, 13, 4, 6, 6, 2)
    return it.rect(5, 17, 22, 2, GOLD[1]).ellipse(14, 22, 4, 4, INK).rect(15, 25, 2, 5, INK)


def _unknown():
    return Sketch().box(PAPER, 4, 4, 24, 24, 5).centre(lettering("？", WOOD[1]))


def sketches():
    return {
        items.MONEY: Sketch().paste(icons.coin(17), 12, 2).paste(icons.coin(20), 1, 9),
        items.HERB: _herb(), items.FINE_HERB: _fine_herb(), items.LINGZHI: _lingzhi(), items.ANTIDOTE: _antidote(),
        items.WAKING_TEA: _tea(), items.PANACEA: _gourd(),
        items.RICE_BALL: _rice_ball(), items.BIG_RICE_BALL: _big_rice_ball(), items.DANGO: _dango(),
        items.HERB_CAKE: _herb_cake(), items.PEACH: _peach(), items.CHILLI: _chilli(), items.CHESTNUT: _chestnut(),
        items.FIRE_TALISMAN: _talisman("火", LACQUER, 5, 6, 7, 0, 11, 3, 16, 0, 20, 3, 24, 0, 26, 6, 26, 31, 5, 31),
        items.WAVE_TALISMAN: _talisman("浪", INDIGO, 9, 1, 22, 1, 26, 5, 26, 27, 22, 31, 16, 27, 10, 31, 5, 27, 5, 5),
        items.WIND_TALISMAN: _talisman("風", JADE, 5, 1, 26, 1, 26, 31, 16, 27, 5, 31),
        items.THUNDER_TALISMAN: _talisman("雷", GOLD, 5, 1, 29, 1, 26, 12, 30, 12, 26, 31, 2, 31, 5, 20, 1, 20),
        items.BLOSSOM_TALISMAN: _talisman("花", SAKURA, 16, 0, 26, 4, 30, 16, 26, 27, 16, 31, 5, 27, 1, 16, 5, 4),
        items.MIST_TALISMAN: _talisman("鬼", PLUM, 2, 0, 9, 3, 22, 3, 29, 0, 26, 9, 26, 26, 16, 31, 5, 26, 5, 9),
        items.HOMING_FEATHER: _feather(), items.MIRROR: _mirror(), items.WHETSTONE: _whetstone(),
        items.SCISSORS: _scissors(), items.FLUTE: _flute(), items.DEMON_WINE: _wine(),
        items.BAMBOO: _bamboo(), items.IRON_SAND: _iron_sand(), items.SPIRIT_THREAD: _spool(), items.WATER_JADE: _gem(),
        items.EMBER: _ember(), items.MOON_SCALE: _scale(), items.ROUGH_STONE: _rough_stone(),
        items.FINE_STONE: _fine_stone(), items.STAR_STONE: _star_stone(), items.GLUE: _glue(),
        items.HELPER_SOUL: _helper_soul(), items.MEMORY_SHARD: _shard(), items.WELL_KEY: _key(),
        items.FESTIVAL_TAG: _tag(),
        items.HERB_SEED: _seed_bag(), items.RICE_SEED: _rice_ear(), items.PEACH_STONE: _peach_stone(),
        items.LINGZHI_LOG: _mushroom_log(),
        items.DUSTY_BUNDLE: _bundle(), items.LOCKED_BOX: _locked_box(), items.MISTY_CHEST: _misty_chest(),
        items.SPIRIT_WISP: Sketch().centre(icons.soul().trimmed().scaled(1.4), down=2), items.SWEET_DEW: _dew(),
        items.SEAL_BELL: _bell(),
    }


# The pictures of items on a floor, where several items share one (`floor_name`): each says what kind of thing lies
# there, and not which of its kind.


def _medicine_packet():
    """A folded paper of medicine, with the herb that went into it."""
    it = Sketch().leaf(MOSS, 15, 8, 25, 0, 8).leaf(MOSS, 15, 8, 8, 1, 6)
    it.shape(PAPER, 4, 7, 28, 7, 30, 30, 2, 30).shape(PAPER, 4, 7, 16, 12, 28, 7)
    it.rect(3, 26, 26, 2, LACQUER[2])
    return it.paste(lettering("藥", LACQUER[1]), 8, 10)


def _rice_balls():
    """Two of them, for the small and the large."""
    it = Sketch().leaf(JADE, 0, 28, 31, 28, 7)
    for x in (1, 13):
        it.shape(_RICE, x + 7, 6, x + 11, 6, x + 18, 22, x + 18, 25, x + 15, 27, x + 3, 27, x, 25, x, 22)
        it.rect(x + 5, 19, 8, 8, MOSS[0]).rect(x + 6, 20, 2, 6, MOSS[1])
    return it


def _sweets():
    """Rice cakes on a lacquered dish."""
    it = Sketch().disc(LACQUER, 1, 20, 30, 10).ellipse(4, 21, 24, 6, LACQUER[1])
    it.orb(MOSS, 3, 11, 14, 12).orb(SAKURA, 15, 9, 14, 13).orb(_RICE, 9, 4, 13, 11)
    return it


def _produce_basket():
    """A basket of what the hills give: a peach, a chestnut and a chilli."""
    it = Sketch().orb(SAKURA, 3, 3, 15, 14).shape(LACQUER, 17, 2, 22, 1, 28, 10, 26, 14, 20, 10)
    it.shape(WOOD, 14, 6, 19, 9, 23, 14, 10, 14)
    it.box(WOOD, 2, 13, 28, 16, 3)
    for x in range(5, 28, 4):
        it.stroke(WOOD[1], x, 15, x, 27)
    it.stroke(WOOD[5], 4, 15, 27, 15).stroke(WOOD[5], 4, 21, 27, 21)
    return it.leaf(MOSS, 9, 6, 2, 0, 5)


def _blank_talisman():
    """A charm of plain paper: which summon it calls shows only when it is picked up."""
    it = Sketch().shape(SNOW, 6, 3, 26, 3, 26, 31, 21, 28, 16, 31, 11, 28, 6, 31).rect(9, 7, 14, 18, PAPER[5])
    it.paste(lettering("符", LACQUER[2]), 8, 8)
    return it.box(LACQUER, 5, 1, 22, 4)


def _tool_box():
    """An open box with a feather, a flute and a pair of scissors."""
    it = Sketch().leaf(_RICE, 7, 20, 3, 0, 8).rod(GOLD, 4, 17, 22, 22, 2)
    it.hoop(LACQUER, 22, 6, 8, 7, 2).rod(SNOW, 2, 25, 12, 22, 19)
    it.box(WOOD, 1, 15, 30, 15, 2).rect(2, 16, 28, 3, WOOD[1])
    it.hoop(STONE, 0, 18, 5, 6, 1).hoop(STONE, 27, 18, 5, 6, 1)
    return it.rect(3, 22, 26, 1, WOOD[2]).rect(3, 26, 26, 1, WOOD[2])


#: Black sand, darker than ore, with a glint here and there.
_SAND = (INK, INK, *STONE[:4])


def _sand_heap(seed, *coordinates):
    return Sketch().shape(_SAND, *coordinates).speckle(STONE[4], 0.1, seed)


def _materials():
    """A hemp pouch of stuff for the smithy, tied with a red cord, heaped with dark sand that has spilt at its foot."""
    hemp = (WOOD[1], WOOD[3], PAPER[1], PAPER[2], PAPER[3], PAPER[4])
    it = _sand_heap(5, 7, 13, 10, 7, 16, 4, 22, 7, 25, 13)
    it.shape(hemp, 8, 13, 24, 13, 28, 21, 28, 28, 24, 31, 6, 31, 2, 28, 2, 21)
    it.stroke(PAPER[1], 9, 18, 7, 28).stroke(PAPER[1], 16, 17, 16, 29).stroke(PAPER[1], 22, 18, 24, 28)
    it.box(LACQUER, 6, 12, 20, 3).rod(LACQUER, 1, 25, 13, 29, 17).rod(LACQUER, 1, 26, 13, 27, 19)
    return it.paste(_sand_heap(6, 17, 31, 20, 27, 25, 25, 30, 27, 31, 31))


def _pass():
    """A wooden pass with its key."""
    it = Sketch().hoop(GOLD, 18, 0, 12, 12, 4).rod(GOLD, 4, 24, 11, 24, 30).rod(GOLD, 3, 24, 25, 29, 25)
    it.rod(GOLD, 3, 24, 29, 28, 29).rod(LACQUER, 1, 9, 7, 13, 2, 20, 5)
    it.shape((*WOOD[1:], PAPER[4]), 0, 8, 18, 8, 18, 27, 9, 30, 0, 27).hoop(LACQUER, 7, 5, 5, 5, 1)
    return it.paste(lettering("通", LACQUER[1]), 1, 10)


def _sprout():
    """A sprout in a pot: something to plant."""
    it = Sketch().leaf(MOSS, 16, 14, 3, 4, 9).leaf(MOSS, 16, 14, 29, 4, 9).rod(MOSS, 2, 16, 20, 16, 11)
    it.shape(EMBER, 4, 18, 28, 18, 24, 31, 8, 31).box(EMBER, 2, 16, 28, 5, 2)
    return it.ellipse(6, 17, 20, 3, WOOD[1])


def floor_sketches():
    """The picture of each group that shares a name on a floor, by an item of the group."""
    return {
        items.HERB: _medicine_packet(), items.RICE_BALL: _rice_balls(), items.DANGO: _sweets(),
        items.PEACH: _produce_basket(), items.FIRE_TALISMAN: _blank_talisman(), items.HOMING_FEATHER: _tool_box(),
        items.BAMBOO: _materials(), items.WELL_KEY: _pass(), items.HERB_SEED: _sprout(),
    }

def _back():
    canvas = Canvas(48, 48).rect(0, 0, 48, 48, INK, 6).block(1, 1, 46, 46, WOOD, 5).rect(3, 3, 42, 42, NIGHT[1], 4)
    return canvas.rect(4, 4, 40, 40, NIGHT[3], 3).ellipse(7, 7, 34, 34, mix(NIGHT[3], NIGHT[4], 0.6))


def floor_name(item):
    """Items of a type, or of a kind or rarity within it, share one picture on a floor."""
    variant = {ItemType.FOOD: item.kind, ItemType.INSTANT: item.kind, ItemType.UNIDENTIFIED: item.rarity,
               ItemType.MATERIAL: int(item.kind == items.PASS)}.get(item.type)
    return f"{item.type.value}" if variant is None else f"{item.type.value}_{variant}"


def floor_pictures(icons_by_item):
    """The picture of each name on a floor: an item's own icon where it is alone under its name, else its group's."""
    groups = {}
    for item in items.ITEMS:
        groups.setdefault(floor_name(item), []).append(item)
    drawn = {floor_name(item): sketch for item, sketch in floor_sketches().items()}
    return {name: drawn[name].finished() if len(group) > 1 else icons_by_item[group[0]]
            for name, group in groups.items()}


def _bobbing(icon):
    """The sprite hangs from the near corner of its cells, so the picture is raised to their middle."""
    return [Canvas(icon.width, icon.height + 28).paste(icon, 0, drop) for drop in (2, 1, 0, 0, 1, 2)]


def build(out):
    pictures = {item: sketch.finished() for item, sketch in sketches().items()}
    for item in items.ITEMS:
        out.texture(f"004/{item.id}", pictures[item])
    out.texture("004/0", _unknown().finished())
    out.texture("004/b", _back())

    # Money's name, "0", is also the fallback's.
    for name, icon in floor_pictures(pictures).items():
        out.sprite(f"003/{name}", {"idle_1": _bobbing(icon)})
