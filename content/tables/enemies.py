"""How each enemy behaves and what it leaves behind. A floor gives it its level."""

from dataclasses import replace
from enum import IntEnum

from . import items, mobs, summons
from .actions import (BossStyle, Reaction, Signal, become_enemy, boss_death, change_form, on, raise_signal,
                      room_attack, summon_attack)
from .options import Charm
from .wire import Drop, Enemy

BOSS_MUSIC, LAST_BOSS_MUSIC = 14, 17


class Mode(IntEnum):
    INVULNERABLE = 0
    CHASE = 1
    FLUTTER = 2
    FLEE = 3
    ROOTED = 4
    INERT = 5
    HESITATE = 6
    FIXED_GAZE = 9


def _coins(amount, chance):
    return Drop(items.MONEY, chance, amount)


_FEARS_FLUTE = (on(Signal.FLUTE, Reaction.LEAVE),)

DUMPLING = Enemy(mobs.MIST_DUMPLING, drops=(Drop(items.HERB, 12), Drop(items.SPIRIT_WISP, 20)),
                 switch_actions=_FEARS_FLUTE)
MUSHROOM = Enemy(mobs.HOPPING_MUSHROOM, drops=(Drop(items.BAMBOO, 20), Drop(items.HERB_SEED, 8)))
POISON_MUSHROOM = replace(MUSHROOM, options=(Charm.POISON(8),), drops=(Drop(items.ANTIDOTE, 30),))
UMBRELLA = Enemy(mobs.TORN_UMBRELLA, options=(Charm.PIN(8),), drops=(Drop(items.BAMBOO, 20), _coins(30, 20)))
BAT = Enemy(mobs.NIGHT_BAT, Mode.FLUTTER, options=(Charm.CONFUSE(6),), switch_actions=_FEARS_FLUTE,
            drops=(Drop(items.SPIRIT_THREAD, 15), Drop(items.DANGO, 6)))
FLAME = Enemy(mobs.BLUE_FLAME, extra_attacks=(summon_attack(summons.GHOST_WHEEL, 15),),
              drops=(Drop(items.FIRE_TALISMAN, 15), Drop(items.EMBER, 8), Drop(items.SPIRIT_WISP, 20)))
MOUSE = Enemy(mobs.PURSE_MOUSE, Mode.FLEE, weight=3, leaves_after_turns=20, drops=(_coins(300, 101),),
              hit_text="%s 的錢袋叮噹作響！")
VINE = Enemy(mobs.CLINGING_VINE, Mode.ROOTED, weight=6, options=(Charm.BIND(8),),
             drops=(Drop(items.RICE_SEED, 20), Drop(items.PEACH_STONE, 10), Drop(items.CHILLI, 10)))
CRAB = Enemy(mobs.STONE_CRAB, Mode.HESITATE, options=(Charm.RUST(10),),
             drops=(Drop(items.IRON_SAND, 30), Drop(items.WATER_JADE, 10)))
DOLL = Enemy(mobs.PAPER_DOLL, options=(Charm.SEAL(10), Charm.LOWER_ATTACK(4)),
             drops=(Drop(items.SCISSORS, 12), Drop(items.GLUE, 8), Drop(items.WIND_TALISMAN, 6)))
WARDED_DOLL = replace(DOLL, weight=4, options=(Charm.WARD(1), Charm.STARVE(10)), hit_text="%s 的身上有一層結界。",
                      drops=(Drop(items.MISTY_CHEST, 20),))
IMP = Enemy(mobs.RED_IMP, weight=7, options=(Charm.LOWER_DEFENCE(5),),
            drops=(Drop(items.DEMON_WINE, 8), Drop(items.EMBER, 12), Drop(items.BIG_RICE_BALL, 12)))
LANTERN = Enemy(mobs.STONE_LANTERN, Mode.FIXED_GAZE, weight=5,
                extra_attacks=(summon_attack(summons.STRAY_THUNDER, 8),),
                drops=(Drop(items.FINE_STONE, 20), Drop(items.THUNDER_TALISMAN, 8)))
TREASURE_JAR = Enemy(mobs.SEALED_JAR, Mode.INERT, weight=3, death_text="%s 裂開了。",
                     drops=(Drop(items.DUSTY_BUNDLE, 40), Drop(items.SWEET_DEW, 40), _coins(80, 21)))
HAUNTED_JAR = Enemy(mobs.SEALED_JAR, Mode.ROOTED, weight=3, drops=(Drop(items.LOCKED_BOX, 50),),
                    death_actions=(change_form(mobs.SEALED_JAR, mobs.BLUE_FLAME),),
                    switch_actions=(on(Signal.TRANSFORMED, Reaction.STARTLE_PLAYER),))

# It sits on the stairs until a boss falls or the bell is picked up.
STAIRS_SEAL = Enemy(mobs.SEALED_JAR, Mode.INVULNERABLE, switch_text="%s 壓住了階梯，怎麼也打不破。",
                    death_text="%s 消失了，階梯露了出來！",
                    switch_actions=(on(Signal.SEEN, Reaction.SPEAK), on(Signal.SEAL_BROKEN, Reaction.LEAVE)))


def _boss(mob, style, calm_music, music=BOSS_MUSIC, **more):
    """The boss's music starts when it is seen, and `calm_music` when it has fallen."""
    reactions = (on(Signal.SEEN, Reaction.SPEAK), on(Signal.SEEN, Reaction.STARTLE_PLAYER),
                 on(Signal.SEEN, Reaction.PLAY_MUSIC, music), on(Signal.TRANSFORMED, Reaction.SPEAK),
                 on(Signal.DIED, Reaction.PLAY_MUSIC, calm_music))
    return Enemy(mob, switch_actions=reactions, death_actions=(raise_signal(Signal.SEAL_BROKEN), boss_death(style)),
                 **more)


def elder(calm_music):
    """Like the next two, gives the boss's forms in the order in which they are fought."""
    return [_boss(mobs.MUSHROOM_ELDER, BossStyle.TREMBLE, calm_music, extra_attacks=(room_attack(2, 25, 50),),
                  drops=(Drop(items.LINGZHI, 101),),
                  switch_text="%s「是誰踩了老夫的菌絲！」", death_text="%s「唔……老夫剛才做了什麼？」")]


def catfish(calm_music):
    return [_boss(mobs.BELL_CATFISH, BossStyle.TREMBLE, calm_music, drops=(Drop(items.LOCKED_BOX, 101),),
                  extra_attacks=(summon_attack(summons.MUDDY_WAVE, 15), room_attack(4, 20, 50)),
                  switch_text="%s「噹——吵得我睡不著啊！」", death_text="%s「鐘總算不響了……晚安。」")]


def mist_lord(calm_music):
    dragon = _boss(mobs.MOON_DRAGON, BossStyle.SWELL, calm_music, LAST_BOSS_MUSIC,
                   drops=(Drop(items.MOON_SCALE, 101),),
                   extra_attacks=(summon_attack(summons.NIGHT_MIST, 15), room_attack(5, 20, 40)),
                   switch_text="%s「月亮是我的，誰也別想拿走！」", death_text="%s 吐出了月亮，霧漸漸散去。")
    masked = replace(dragon, mob=mobs.FACELESS_LORD, extra_attacks=(summon_attack(summons.NIGHT_MIST, 15),),
                     death_actions=(become_enemy(mobs.FACELESS_LORD, 2),), switch_text="%s「就讓黃昏永遠持續下去吧。」")
    return [masked, dragon]
