"""The music of the title, the story and the village."""

from sound import score
from sound.score import DRONE, HOPPING_BASS, LONG_BASS, OFFBEAT, RIPPLE, SLOW_RIPPLE, STRUM, Tune
from sound.synth import chime, flute, koto, marimba, reed, shamisen

VILLAGE = Tune(96, 67, (flute, koto), """
    3 - 5 6 5 - 3 2 | 1 - 2 3 6, - - . | 1 - 2 3 5 - 6 5 | 2 - - - - - . .
    3 - 5 6 1' - 6 5 | 6 - 5 3 2 - 1 2 | 3 5 2 3 6, - 5, 6, | 1 - - - - - . .
    6 - 6 1' 2' - 1' 6 | 5 - 3 5 6 - - . | 1' - 6 5 3 - 5 3 | 2 - 1 2 3 - - .
    3 - 5 6 5 - 3 2 | 1 - 2 3 6 - 5 3 | 2 - 3 2 6, - 5, 6, | 1 - - - - - . .
""", "1 6 4 5 1 2 5 1 4 6 1 5 1 6 2 1", (RIPPLE, LONG_BASS), "d.......k.....s.")

TITLE = Tune(92, 69, (flute,), """
    3 - 5 6 1' - - 6 | 5 - 6 1' 2' - - - | 3' - 2' 1' 6 - 5 3 | 2 - 3 5 6 - 5 6 | 1' - - - - - - -
""", "1 5 6 2 1", (RIPPLE, LONG_BASS, *DRONE), "D.......d...d.d.", loops=False)

PLAYFUL_TALK = Tune(116, 72, (marimba, shamisen), """
    1 . 3 . 5 6 5 . | 3 5 3 2 1 . 6, . | 2 . 2 3 2 1 6, . | 5, 6, 1 2 - . 5 .
    1 . 3 . 5 6 1' . | 6 5 3 5 6 . 3 . | 2 3 5 3 2 . 6, 5, | 1 . 5 . 1 . . .
""", "1 6 2 5 1 6 5 1", (OFFBEAT, HOPPING_BASS), "d...k...d.d.k...")

TENSE_TALK = Tune(84, 67, (koto, flute), """
    6, - - 7, 1 - 7, - | 6, - - - . . 3 4 | 3 - - 1 7, - 1 - | 7, - - - - - . .
    6, - - 1 3 - 4 - | 6 - - - 4 - 3 - | 4 - 3 1 7, - 1 7, | 6, - - - - - . .
""", "6 6 6 3 6 4 2 6", (LONG_BASS, *DRONE), "D..d............")

STORY = Tune(72, 70, (flute, chime), """
    6, - - 1 2 - 3 - | 5 - 3 2 3 - - - | 6 - - 5 3 - 2 1 | 2 - - - - - . .
    3 - - 5 6 - 1' - | 6 - 5 3 2 - - 3 | 1 - 2 1 5, - 1 - | 6, - - - - - . .
""", "6 1 4 5 6 2 5 6", (SLOW_RIPPLE, LONG_BASS, *DRONE))

LOADING = Tune(108, 72, (marimba,), """
    5, . 1 2 3 . 3 . | 2 3 2 1 6, . . . | 6, . 1 2 3 5 3 1 | 2 - . . 5, . . .
    5, . 1 2 3 . 5 . | 6 5 3 5 6 . . . | 5 3 2 3 2 1 6, 5, | 1 - . . . . . .
""", "1 6 4 5 1 4 5 1", (SLOW_RIPPLE, HOPPING_BASS), "..s...s...s...k.")

RESULT = Tune(120, 67, (reed, flute), """
    5 - 5 6 1' - 5 - | 6 5 3 5 6 - - . | 6 - 1' 6 5 - 3 - | 2 3 5 3 2 - - .
    5 - 5 6 1' - 2' - | 3' - 2' 1' 6 - - . | 5 6 1' 3' 2' - 6 - | 1' - - - 1' . . .
""", "1 6 4 5 1 6 5 1", (STRUM, HOPPING_BASS), "D...c.d.D.d.c...")


def build(out):
    score.emit(out, {1: VILLAGE, 2: TITLE, 3: PLAYFUL_TALK, 4: TENSE_TALK, 23: STORY, 26: LOADING, 28: RESULT})
    # Heard before anything has been downloaded.
    out.bundle(*(f"200/b{number:03}.ogg" for number in (1, 2, 3, 4, 23, 26)))
