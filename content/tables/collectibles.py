"""Collectibles. They have no table: a model is named by its mob, the others by the number of their picture."""

from .wire import Reward

MODEL, MINIATURE, STAMP = 1, 2, 3

# Number 0 is the village, which every player has.
MINIATURES = {0: "village", 1: "grove", 2: "waterway", 3: "peak", 4: "blossom", 5: "festival", 6: "moon"}

# What each stamp says. 0 stands in for unknown ones, 1 to 5 greet in a dungeon, and everybody has 10 to 22.
STAMPS = {
    0: "足跡",
    1: "你好", 2: "加油", 3: "謝謝", 4: "小心", 5: "再會",
    10: "早安", 11: "午安", 12: "晚安", 13: "多謝", 14: "辛苦", 15: "恭喜", 16: "厲害",
    17: "來玩", 18: "路過", 19: "抱歉", 20: "餓了", 21: "同行", 22: "平安",
    23: "大吉", 24: "招財", 25: "無雙", 26: "滿月",
}


def model(mob):
    return Reward.collectible(MODEL, mob.id)


def miniature(number):
    return Reward.collectible(MINIATURE, number)


def stamp(number):
    return Reward.collectible(STAMP, number)
