"""Each lottery's two pictures: a strip for the list, and a poster. They are drawn in art pixels."""

from typing import NamedTuple

from figures import helpers as helper_figures, props
from figures.anatomy import Pose
from figures.colours import FLAME, WHITE
from figures.motion import drawn, headline
from interface import icons, parts
from kit import panels
from kit.canvas import Canvas, chance, lettering
from kit.palette import EMBER, GOLD, INDIGO, INK, JADE, LACQUER, PAPER, PLUM, SAKURA, STONE, alpha, mix
from tables import equipment as gear, helpers, items
from tables.server.gacha import GACHAS
from things import equipment_pictures, item_pictures

STRIP_SIZE, POSTER_SIZE = (236, 70), (256, 148)


class Look(NamedTuple):
    ramp: tuple
    slogan: str
    promise: str
    prizes: list  # three pictures, the best in the middle


def helper(record):
    figure = helper_figures.HELPERS[record.id]
    return drawn(helper_figures.SIZE, helper_figures.SIZE, lambda b: figure(b, Pose())).outlined()


def looks():
    """By lottery."""
    pieces = {piece: sketch.finished() for piece, sketch in equipment_pictures.sketches().items()}
    things = {item: sketch.finished() for item, sketch in item_pictures.sketches().items()}
    blossom = icons.blossom(SAKURA, GOLD[4]).scaled(2)
    return {
        1: Look(SAKURA, "新村長限定", "必定遇見一位付喪神", [blossom, helper(helpers.FIREFLY), blossom]),
        2: Look(PLUM, "十連多送一次", "五星雛鳳等你來結緣",
                [helper(helpers.GOLDFISH), helper(helpers.PHOENIX), helper(helpers.MOON_RABBIT)]),
        3: Look(LACQUER, "十連附星鍛石", f"五星{gear.MOON_BLADE.name}奉納中",
                [pieces[gear.DEMON_CLUB], pieces[gear.MOON_BLADE], pieces[gear.DUSK_ROBE]]),
        4: Look(JADE, "用友情魂來抽", "道具、模型與印章",
                [things[items.RICE_BALL], things[items.HELPER_SOUL], things[items.FIRE_TALISMAN]]),
        5: Look(EMBER, "每天免費一次", "今天的運勢如何呢？",
                [things[items.DANGO], things[items.MISTY_CHEST], things[items.PEACH_STONE]]),
        6: Look(INDIGO, "必得四星以上", "付費小判專用，一人一次",
                [pieces[gear.THUNDER_MALLET], helper(helpers.MOON_RABBIT), pieces[gear.JADE_BEADS]]),
    }


def _sunburst(b):
    for turn in range(0, 360, 24):
        with b.at(turn=turn):
            b.poly(WHITE, "0,0 -26,-260 26,-260", opacity=0.11)


def ground(size, ramp, focus):
    """Dyed cloth with rays from the focus, and a few sparks."""
    width, height = size
    canvas = Canvas(*size).gradient(0, 0, *size, (ramp[1], ramp[2], mix(ramp[2], ramp[3])))
    canvas.paste(drawn(480, 300, _sunburst), focus[0] - 240, focus[1] - 150).glow(*focus, 46, GOLD[5], 130)
    dice = chance(str(ramp))
    for _ in range(width * height // 2400):
        spark = drawn(10, 10, lambda b: b.star(FLAME, 0, 0, dice.choice((3, 4, 5)), flat=True))
        canvas.paste(spark.faded(0.8), dice.randrange(width), dice.randrange(height))
    return canvas


def framed(canvas):
    width, height = canvas.size
    canvas = canvas.masked(Canvas(width, height).rect(0, 0, width, height, INK, 4))
    canvas.border(1, 1, width - 2, height - 2, GOLD[4], 3).border(2, 2, width - 4, height - 4, GOLD[2], 2)
    return canvas.border(0, 0, width, height, INK, 4)


def title(words, ramp):
    face = lettering(words, INK).scaled(2).padded(2)
    face = Canvas(*face.size).gradient(0, 0, *face.size, (PAPER[5], GOLD[5], GOLD[4])).masked(face)
    return face.outlined(ramp[0], corners=True).outlined()


def strip(name, look):
    canvas = ground(STRIP_SIZE, look.ramp, (36, 35)).centre(look.prizes[1].trimmed(), -82, 0)
    canvas.wash(68, 45, 168, 19, alpha(look.ramp[0], 170))
    canvas.centre(title(name, look.ramp), 32, -11)
    return framed(canvas.centre(lettering(look.slogan, PAPER[5]), 32, 19))


def poster(name, look):
    width, height = POSTER_SIZE
    canvas = ground(POSTER_SIZE, look.ramp, (width // 2, 88))
    canvas.paste(parts.waves(width, 24, 28, 8, alpha(look.ramp[4], 0), alpha(look.ramp[4], 70)), 0, 100)
    left, best, right = (prize.trimmed() for prize in look.prizes)
    canvas.centre(left, -84, 18).centre(right, 84, 18)
    canvas.centre(best.scaled(2), 0, 12).centre(headline(name), 0, -45)
    canvas.wash(0, height - 24, width, 24, alpha(look.ramp[0], 215))
    return framed(canvas.centre(lettering(look.promise, PAPER[5]), 0, 61))


def plain_strip():
    """Stands in for a strip that is missing."""
    statue = drawn(44, 66, lambda b: props.fox_statue(b, 2, 0, 0.9), foot=4)
    return strip("神籤", Look(STONE, "雙子狐神社", "", [None, statue, None]))


def build(out):
    by_id = looks()
    for gacha in GACHAS:
        out.texture(f"120/g{gacha.id}b", strip(gacha.name, by_id[gacha.id]).scaled(panels.PIXEL))
        out.texture(f"120/g{gacha.id}p", poster(gacha.name, by_id[gacha.id]).scaled(panels.PIXEL))
    out.texture("106/0", plain_strip().scaled(panels.PIXEL))
