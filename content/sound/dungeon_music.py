"""The music of the floors, the bosses and the ends of a run."""

from sound import score
from sound.score import DRIVING_BASS, DRONE, HOPPING_BASS, LONG_BASS, OFFBEAT, RIPPLE, SLOW_RIPPLE, STRUM, Tune
from sound.synth import chime, flute, koto, marimba, reed, shamisen

BAMBOO_FOREST = Tune(112, 69, (flute, koto), """
    6, - 1 2 3 - 5 3 | 2 - 1 2 6, - - . | 1 - 2 3 5 - 6 5 | 3 - - 2 3 - . .
    6 - 5 6 1' - 6 5 | 3 - 5 3 2 - 1 2 | 3 5 3 2 1 - 5, - | 6, - - - - - . .
    2 - 2 3 5 - 3 2 | 1 2 1 6, 1 - - . | 2 3 5 6 5 - 2 - | 3 - - - - . 2 1
""", "6 2 1 6 4 1 5 6 2 4 5 3", (RIPPLE, HOPPING_BASS), "D...k..dd...k.s.")

WATER_CAVE = Tune(84, 74, (chime, marimba), """
    6, . . 3 2 - . . | 1 2 6, - - . . . | 6, . . 3 5 - 3 . | 2 - - - . . 1 2
    3 . . 6 5 - . . | 3 5 2 - - . 1 . | 2 . 1 . 5, - 1 . | 6, - - - . . . .
""", "6 4 6 5 6 2 5 6", (SLOW_RIPPLE, LONG_BASS, *DRONE), "......k......... ..........k..k..")

MIST = Tune(76, 68, (flute, koto), """
    3 - - 4 6 - - - | 7 - 6 4 3 - - - | 1 - - 7, 6, - 7, 1 | 3 - - - - - . .
    6 - - 7 1' - 7 6 | 4 - - - 6 - 4 - | 3 - 1 - 7, - 1 7, | 6, - - - - - . .
""", "6 3 4 6 6 2 3 6", (SLOW_RIPPLE, *DRONE), "G............... ........d.....d. ................ ....k.k.........")

FESTIVAL = Tune(128, 72, (flute, shamisen), """
    5 5 6 5 3 - 2 3 | 5 - 6 1' 6 - - . | 5 5 6 5 3 2 1 2 | 3 2 1 6, 2 - - .
    1 2 3 5 6 - 5 6 | 1' - 6 5 3 - 5 6 | 5 3 2 3 5 3 2 6, | 1 - 1 . 1 . . .
    6 . 6 . 6 5 3 5 | 2 . 2 . 2 1 6, 1 | 3 5 6 1' 6 5 3 2 | 5 - - - 5 . 2 3
""", "1 4 1 5 4 6 5 1 6 2 4 5", (STRUM, HOPPING_BASS), "D.ccD.c.DdDdc.c.")

BOSS = Tune(152, 67, (reed, shamisen), """
    6, - 6, 7, 1 - 7, 6, | 3 - 4 3 1 - 7, 1 | 6, - 6, 7, 1 - 3 4 | 3 - - - 3 4 6 7
    1' - 7 6 7 - 6 4 | 6 - 4 3 4 - 3 1 | 7, 1 3 4 3 1 7, 1 | 6, - - - 3 . 3 .
    4 - - 3 4 - 6 - | 3 - - 1 3 - - . | 4 - 6 7 1' - 7 6 | 7 - - - 3 3 1 7,
""", "6 6 4 3 6 2 3 6 4 6 2 3", (STRUM, DRIVING_BASS), "D.dkD.dkD.D.kdkd")

FINAL_BOSS = Tune(164, 65, (reed, flute), """
    6 - - 3 6 - 7 - | 1' - 7 6 7 - 3 - | 4 - - 6 1' - 3' - | 7 - - - - . 3 3
    6 - - 3 6 - 7 1' | 3' - 4' 3' 1' - 6 - | 4 6 1' 6 7 - 3 7 | 6 - - - - - . .
    4' - 3' - 1' - 6 - | 3' - 1' - 7 - 6 - | 4 6 7 1' 3' 1' 7 6 | 7 - 3 - 7 - 3' -
    6 7 1' 7 6 4 3 4 | 6 7 1' 3' 4' - 3' - | 1' 7 6 4 3 - 7 - | 6 - - - 3 . 3 .
""", "6 6 4 3 6 6 2 6 2 6 4 3 6 4 3 6", (RIPPLE, DRIVING_BASS, *DRONE), "D.dDk.D.D.dDk.cc")

PARADISE = Tune(124, 74, (chime, marimba), """
    1 3 5 6 1' - 6 5 | 6 - 5 3 5 - - . | 6, 1 2 3 5 - 3 1 | 2 - 3 5 2 - - .
    1 3 5 6 1' - 2' 1' | 6 - 1' 6 5 - 3 . | 2 3 5 6 5 3 2 3 | 1 - - - . . . .
""", "1 1 4 5 1 4 5 1", (RIPPLE, HOPPING_BASS), "d.s.c.s.d.s.c.ss")

HAUNTED_HOUSE = Tune(144, 70, (marimba, reed), """
    6, 7, 1 7, 6, . 4 3 | 6, 7, 1 7, 6, . 3, . | 4, 6, 7, 1 4 . 3 1 | 7, . 7, . 7, 1 7, .
    6 4 3 4 6 . 7 . | 6 4 3 1 3 . 4 . | 3 1 7, 1 3 4 3 7, | 6, . 3 . 6, . . .
""", "6 6 4 3 2 6 3 6", (DRIVING_BASS, *DRONE), "D.k.k.D.D.k.kkk.")

SHOP = Tune(104, 69, (shamisen, marimba), """
    2 . 2 3 5 . 3 2 | 6, . 1 . 2 - . . | 5 . 5 6 5 3 2 1 | 2 3 2 1 6, - . .
    1 . 1 2 3 . 5 6 | 1' . 6 . 5 - 3 . | 2 3 5 3 2 1 6, 1 | 2 - . 6, 2 . . .
""", "2 2 5 6 1 4 5 2", (OFFBEAT, HOPPING_BASS), "d...k.k.d...c...")

DEFEAT = Tune(60, 67, (flute,), """
    3 - - 1 7, - 6, - | 4 - - 3 1 - - - | 6, - 1 - 4 - 3 1 | 7, - - - - - . .
    3 - - 4 6 - 4 - | 3 - 1 - 6, - - - | 1 - 7, - 3, - 7, - | 6, - - - - - . .
""", "6 4 2 3 6 6 3 6", (SLOW_RIPPLE, *DRONE))

ESCAPE = Tune(88, 69, (koto,), """
    5 - 3 2 1 - 2 3 | 6, - 1 - 2 - - . | 3 - 5 6 5 - 3 1 | 2 - - - - - . .
    6 - 5 3 5 - 3 2 | 1 - 6, 1 3 - - . | 2 - 3 2 5, - 6, - | 1 - - - - - . .
""", "1 4 1 5 4 6 5 1", (SLOW_RIPPLE, LONG_BASS))


def build(out):
    score.emit(out, {11: BAMBOO_FOREST, 12: WATER_CAVE, 13: MIST, 14: BOSS, 15: HAUNTED_HOUSE, 16: PARADISE,
                     17: FINAL_BOSS, 18: FESTIVAL, 21: SHOP, 22: DEFEAT, 29: ESCAPE})
