"""Every sound effect, by group and number. A group's bank lists all its effects."""

from kit.canvas import chance
from sound.synth import (HOLLOW, RATE, REEDY, burst, chime, flute, glide, koto, layered, levelled, marimba, metal, reed,
                         repeated, run, shamisen, taiko, whoosh, woodblock)

LOUDNESS = 0.17
#: Effects that repeat quickly, by (group, number), and their lower levels.
QUIET = {(0, 1): 0.11, (0, 5): 0.08, (0, 8): 0.07, (0, 115): 0.05, (1, 47): 0.09}
#: Groups that are heard before anything has been downloaded.
BUNDLED_GROUPS = (0, 9)
RISING = (72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96)


def scattered(make, count, seconds, low, high):
    """Short sounds of random pitch at random times, fainter towards the end."""
    dice = chance(count)
    starts = [(index + dice.random() * 0.7) / count for index in range(count)]
    return layered(*((start * seconds, make(dice.uniform(low, high)) * (1 - 0.6 * start)) for start in starts))


def coins(count):
    return scattered(lambda pitch: metal(pitch, 0.22), count, count * 0.055, 93, 101)


def bubbles(count, seconds):
    return scattered(lambda pitch: glide(pitch, pitch + 12, 0.07), count, seconds, 62, 80)


def crackle(count, seconds):
    return scattered(lambda pitch: burst(0.03, pitch * 15, pitch * 50), count, seconds, 60, 120)


def shrine_bells(seconds):
    return scattered(lambda pitch: metal(pitch, 0.2), int(seconds * 30), seconds, 98, 103)


def sparkle(count=6, gap=0.045):
    return run(chime, RISING[-count:], gap, 0)


def chord(instrument, pitches, seconds):
    return run(instrument, pitches, 0.012, seconds) / len(pitches) ** 0.5


def fanfare(lead_in, final, gap=0.1):
    """A run of notes that lands on a chord and a drum."""
    landing = layered(chord(reed, final, 0.6), chord(koto, final, 0.5), 0.7 * taiko())
    return layered(run(reed, lead_in, gap, gap * 0.9), (len(lead_in) * gap, landing))


def blow(pitch=48):
    return layered(taiko(pitch, 0.18), 1.3 * burst(0.1, 400, 3500))


def blast(seconds):
    return layered(taiko(33, seconds), 2 * burst(seconds, 50, 700), burst(seconds / 3, 500, 4000))


def slash():
    return layered(whoosh(0.1, 5000, 2000), (0.06, 1.5 * burst(0.14, 2000, 7000)), (0.06, 0.3 * metal(98, 0.2)))


def splash(seconds):
    return layered(1.5 * burst(seconds, 600, 5000), (0.05, 0.4 * bubbles(int(seconds * 14), seconds)))


def flame(seconds):
    return layered(2 * whoosh(seconds, 220, 700), crackle(int(seconds * 20), seconds))


def wail(start, end, seconds):
    overtone = glide(start + 6, end + 6, seconds, wobble=0.8)
    return layered(glide(start, end, seconds, wobble=0.6, speed=6), 0.5 * overtone)


def anvil():
    return layered(metal(86, 0.45), burst(0.04, 1500, 7000), 0.5 * taiko(52, 0.1))


def healing():
    return layered(run(chime, (72, 76, 79, 84, 88), 0.08, 0.1), 0.3 * whoosh(0.7, 2500, 6000))


def pick_up():
    return run(marimba, (79, 84, 91), 0.055, 0.1)


def interface():
    return {
        1: layered(woodblock(84), 0.5 * marimba(84, 0)),  # tap
        2: run(koto, (79, 86), 0.065, 0),  # confirm
        3: layered(run(koto, (74, 79, 86), 0.05, 0), (0.1, 0.5 * chime(91, 0))),  # weighty choice
        4: run(marimba, (76, 69), 0.07, 0),  # cancel
        5: layered(whoosh(0.28, 1500, 4000), 0.5 * crackle(7, 0.25)),  # the scroll unrolls
        8: scattered(woodblock, 4, 0.2, 86, 94),  # charms clatter
        9: layered(whoosh(0.32, 300, 900), (0.29, woodblock(62)), (0.29, 0.6 * taiko(50, 0.12))),  # doors close
        10: layered(0.4 * woodblock(67), whoosh(0.25, 900, 400), (0.28, whoosh(0.25, 900, 400))),  # doors open
        24: fanfare((72, 76, 79), (76, 79, 84)),  # reward
        25: layered(fanfare((72, 74, 76, 79, 81), (76, 79, 84), 0.085), (0.45, 0.6 * sparkle())),  # rare reward
        26: layered(fanfare((67, 72, 76, 79, 76, 79, 84), (79, 84, 88)), (0.7, 0.6 * sparkle(11, 0.07))),  # rarest
        30: layered(repeated(taiko(), 2, 0.16), (0.32, run(flute, (79, 81, 86), 0.11, 0.25))),  # departure
        69: healing(),
        113: repeated(glide(50, 49, 0.12, HOLLOW), 2, 0.14),  # refusal
        115: glide(79, 77, 0.035, HOLLOW),  # a letter of talk
        116: layered(taiko(), run(koto, RISING[:8], 0.04, 0.2), (0.3, 0.5 * shrine_bells(0.5))),  # play starts
    }


def dungeon_events():
    return {
        12: coins(4),
        29: layered((0.25, blow(40)), 0.5 * whoosh(0.27, 2500, 600)),  # the result's stamp
        32: pick_up(),
        34: layered(run(koto, RISING, 0.05, 0.2), (0.5, chord(chime, (84, 88, 91), 0.6))),  # paradise
        35: layered(metal(43, 1.8), (0.15, 0.5 * wail(76, 67, 1.3))),  # haunted house
        36: layered(run(koto, (76, 72, 71, 65, 64), 0.17, 0.2), (0.85, metal(45, 1.6))),  # the player falls
        37: layered(*((step * 0.14, woodblock(69 - 3 * step) * 0.85**step) for step in range(5))),  # stairs
        38: fanfare((67, 69, 72, 74, 76, 79, 76, 79, 81), (72, 79, 84), 0.15),  # cleared
        40: layered(glide(60, 96, 0.6, wobble=1.5), whoosh(0.6, 600, 4000)),  # escape
        41: layered(burst(0.05, 500, 3000), (0.06, metal(84, 0.25))),  # put on
        42: layered(whoosh(0.12, 2500, 900), (0.08, 0.6 * woodblock(69))),  # take off, lift
        43: layered(repeated(whoosh(0.1, 900, 2500), 2, 0.09), 0.2 * woodblock(72)),  # the bag
        52: layered(run(reed, (72, 76, 79, 84, 79, 84, 88), 0.07, 0.08), (0.45, chime(88, 0.3))),  # level up
        53: layered(chord(chime, (81, 88, 93), 0.3), 0.3 * glide(69, 93, 0.3)),  # ready to evolve
        54: layered(0.5 * glide(48, 84, 0.8, REEDY, 0.7), (0.7, 0.6 * blast(0.6)), (0.7, sparkle())),  # evolution
        55: layered(glide(72, 84, 0.12), (0.1, chime(88, 0))),  # an item is used
        56: layered(woodblock(88), (0.07, blow(55)), (0.07, 0.5 * glide(70, 52, 0.3, HOLLOW))),  # a trap springs
        57: layered(woodblock(88), (0.12, 0.6 * glide(67, 60, 0.25)), (0.1, 0.5 * burst(0.3, 1500, 4000))),  # a dud
        68: glide(48, 39, 0.7, REEDY, 2.5, 9),  # the belly growls
        69: healing(),
        70: layered(repeated(burst(0.09, 600, 2800), 3, 0.15), (0.48, 0.5 * glide(55, 67, 0.12))),  # eating
        71: layered(bubbles(9, 0.55), (0.55, chord(chime, (84, 91), 0.1))),  # mixing
        72: layered(0.5 * glide(76, 64, 0.12), (0.11, taiko(55, 0.12))),  # an item is dropped
        73: layered(0.6 * shrine_bells(0.6), wail(62, 81, 1.0), taiko()),  # a spirit is called
    }


def combat():
    return {
        44: blow(),
        45: slash(),
        46: blast(1.3),  # a boss bursts
        47: whoosh(0.16, 700, 2600),  # swing
        48: layered(whoosh(0.2, 4000, 1200), 0.2 * glide(88, 76, 0.15)),  # miss
        50: layered(2 * whoosh(1.2, 70, 160), 0.5 * repeated(blow(38), 6, 0.17, 0.9)),  # a boss shudders
        51: layered(glide(79, 48, 0.35, HOLLOW, 1.5, 25), burst(0.35, 400, 2500)),  # an enemy vanishes
        81: repeated(layered(woodblock(64), 1.5 * burst(0.07, 900, 4500)), 2, 0.08),  # bite
        82: splash(0.35),
        83: layered(flame(0.4), 0.5 * blow()),
        84: blast(0.45),  # heavy smash
        85: layered(glide(91, 67, 0.3, wobble=2, speed=28), 0.6 * blow(55)),  # spirit magic
        114: layered(slash(), (0.06, blast(0.4)), (0.06, 0.7 * metal(91, 0.5))),  # critical hit
    }


def ailments():
    return {
        58: layered(glide(62, 60, 0.45, REEDY, 7, 42), crackle(9, 0.4)),  # paralysis
        59: layered(taiko(38), 0.5 * wail(55, 46, 0.5)),  # shadow pinned
        60: layered(whoosh(0.15, 900, 3000), (0.12, repeated(glide(52, 60, 0.08, REEDY), 3, 0.08))),  # bound
        61: glide(79, 72, 0.8, wobble=4, speed=7),  # confusion
        62: layered(blow(43), glide(67, 48, 0.4, HOLLOW)),  # health drained
        63: layered(glide(72, 45, 0.9, HOLLOW, 3, 5), repeated(whoosh(0.22, 600, 1800), 4, 0.24, 0.8)),  # sent spinning
        64: layered(metal(77, 0.2), (0.1, metal(71, 0.35)), crackle(5, 0.3)),  # equipment worn down
        65: layered(burst(0.06, 800, 5000), (0.04, metal(55, 0.8))),  # sealed
        66: glide(55, 41, 0.55, REEDY, 2, 11),  # hunger
        67: layered(bubbles(6, 0.45), 0.6 * glide(52, 46, 0.55, HOLLOW, 1)),  # poison
    }


def summons():
    return {
        121: layered(flame(1.2), (0.45, 0.7 * blast(0.8))),  # fire
        122: layered(2 * whoosh(0.8, 300, 1600), (0.5, splash(0.9))),  # wave
        123: layered(whoosh(1.2, 500, 2400), repeated(whoosh(0.3, 3200, 1000), 4, 0.24)),  # wind
        124: layered(2 * crackle(8, 0.16), (0.12, blast(1.5))),  # thunder
        125: layered(healing(), (0.4, 0.6 * sparkle(8, 0.07))),
        126: layered(wail(69, 75, 1.4), (0.3, 0.6 * wail(81, 70, 1.2)), whoosh(1.5, 400, 1200)),  # mist
    }


def home():
    return {
        11: layered(whoosh(0.16, 400, 1000), (0.13, woodblock(65))),  # a drawer
        12: coins(8),
        31: layered(repeated(burst(0.1, 300, 1600), 2, 0.14), (0.3, 0.6 * glide(72, 86, 0.12))),  # sowing
        101: layered(chime(93, 0.2), (0.13, 0.7 * chime(88, 0.2)), (0.3, 0.5 * chime(96, 0.3))),  # the wind chime
    }


def farm():
    chirp = repeated(glide(98, 105, 0.06), 3, 0.09)
    return {
        32: layered(burst(0.12, 400, 2000), (0.08, glide(60, 84, 0.1)), (0.2, pick_up())),  # harvest
        106: layered(chirp, (0.42, 0.7 * glide(103, 96, 0.18, wobble=1, speed=30)), (0.7, 0.6 * chirp)),  # birds
    }


def bathhouse():
    return {105: layered(0.5 * splash(0.8), (0.35, repeated(marimba(67, 0), 4, 0.11, 0.45)))}


def smithy():
    return {
        13: anvil(),
        14: layered(0.6 * burst(0.8, 3000, 8000), sparkle(8)),  # it took
        15: layered(blast(0.5), 0.7 * metal(63, 0.4)),  # it cracked
        16: fanfare((74, 79), (79, 83, 86)),
        17: layered(fanfare((67, 71, 74, 79, 81), (79, 83, 86), 0.09), (0.45, 0.6 * sparkle(9))),
        18: run(marimba, (69, 69, 64), 0.16),  # no change
        19: layered(run(reed, (64, 63, 62), 0.24, 0.22), (0.72, 0.4 * glide(61, 58, 0.7, REEDY, 0.4, 6))),  # worse
        102: layered(0.5 * flame(0.9), repeated(anvil(), 2, 0.3, 0.7)),
    }


def market():
    return {
        21: layered(repeated(woodblock(88), 2, 0.15), (0.3, koto(84, 0))),  # listed
        22: layered(coins(7), (0.3, chord(chime, (88, 96), 0.1))),  # sold
        103: layered(scattered(woodblock, 6, 0.3, 84, 92), (0.3, run(shamisen, (69, 72, 74), 0.11))),  # the abacus
    }


def shrine():
    return {
        23: scattered(woodblock, 14, 0.6, 76, 90),  # the lots rattle
        104: layered(shrine_bells(0.7), (0.8, repeated(2 * burst(0.07, 700, 3000), 2, 0.25))),  # bells and two claps
        111: layered(*((step * 0.11, taiko(46, 0.2) * (0.3 + step / 40)) for step in range(25)),
                     0.5 * run(koto, RISING, 0.25)),  # suspense
        112: layered(metal(55, 1.6), taiko(), sparkle(11)),  # the lot is revealed
    }


def events():
    return {107: layered(run(taiko, (43, 43, 50, 43), 0.15, 0.3), 0.8 * run(flute, (86, 88, 91, 88), 0.15, 0.18))}


def talk():
    return {
        1: run(chime, (88, 93), 0.12),
        2: layered(woodblock(), glide(72, 93, 0.18, HOLLOW)),  # surprise
        3: blow(38),  # thud
        4: sparkle(8),
        5: layered(3 * whoosh(1.6, 60, 140), 0.4 * blast(1.2)),  # rumble
        6: glide(52, 66, 0.5, HOLLOW, 3, 15),  # boing
        7: metal(48, 3),  # temple bell
        8: layered(whoosh(1.6, 400, 1100), (0.6, 0.6 * whoosh(1.4, 1400, 500))),  # wind
    }


GROUPS = {0: (interface,), 1: (dungeon_events, combat, ailments, summons), 2: (home,), 3: (farm,), 4: (bathhouse,),
          5: (smithy,), 6: (market,), 7: (shrine,), 8: (events,), 9: (talk,)}


def build(out):
    for group, makers in GROUPS.items():
        effects = {number: samples for make in makers for number, samples in make().items()}
        for number, samples in effects.items():
            out.sound(group, number, levelled(samples, QUIET.get((group, number), LOUDNESS)), RATE)
        out.bank(group, sounds=sorted(effects))
    out.bundle(*(f"200/s{group:03}*" for group in BUNDLED_GROUPS))
