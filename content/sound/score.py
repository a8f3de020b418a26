"""Plays tunes written in numbered notation.

A bar is eight steps (quavers) and bars are parted by "|". In a melody 1 to 7 are the degrees of the major scale,
with ' for the octave above and , for the one below; "-" holds the note and "." rests. Accompaniments are one bar in
the same notation, with 1 standing for the root of the bar's chord. A drum line has sixteen steps a bar.
"""

from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

import numpy as np

from sound import synth

SCALE = (0, 2, 4, 5, 7, 9, 11)
STEPS = 8
LOUDNESS = 0.15
#: Delay in seconds and strength of the reflections that give the music some room.
ECHOES = ((0.083, 0.16), (0.191, 0.13), (0.317, 0.1), (0.503, 0.06))
DRUMS = {
    "D": 0.55 * synth.taiko(),
    "d": 0.25 * synth.taiko(53, 0.15),
    "k": 0.16 * synth.woodblock(),
    "s": 0.14 * synth.burst(0.06, 4500, 9000),
    "c": 0.09 * synth.metal(91, 0.25),
    "G": 0.25 * synth.metal(45, 3),
}


@dataclass(frozen=True)
class Tune:
    tempo: int  # crotchets a minute
    key: int  # the pitch of 1
    leads: tuple  # the melody is played once on each of these instruments
    melody: str
    chords: str  # the root of each bar, as a degree
    backing: tuple  # of (instrument, octaves from the key, volume, bar)
    drums: str = ""
    loops: bool = True


def notes(line):
    """The notes of a line as [first step, steps held, degrees above 1], and its number of bars."""
    found = []
    bars = [bar.split() for bar in line.replace("\n", "|").split("|") if bar.strip()]
    for index, bar in enumerate(bars):
        if len(bar) != STEPS:
            raise ValueError(f"the bar '{' '.join(bar)}' does not have {STEPS} steps")
        for step, sign in enumerate(bar, index * STEPS):
            if sign == "-":
                found[-1][1] += 1
            elif sign != ".":
                found.append([step, 1, int(sign[0]) - 1 + len(SCALE) * (sign.count("'") - sign.count(","))])
    return found, len(bars)


def render(tune):
    """The samples of a tune. What rings past the end of a looping one sounds at its start, so the loop has no seam."""
    step = 30 / tune.tempo
    melody, bars = notes(tune.melody)
    verse = bars * STEPS * step
    backing = _backing(tune, bars, step)
    verses = [synth.layered(backing, _line(lead, melody, tune.key, step)) for lead in tune.leads]
    dry = synth.layered(*((index * verse, samples) for index, samples in enumerate(verses)))
    samples = synth.layered(dry, *((delay, strength * dry) for delay, strength in ECHOES))
    if tune.loops:
        length = int(len(verses) * verse * synth.RATE)
        samples = np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)
    return synth.levelled(samples, LOUDNESS)


def emit(out, tunes):
    """Emits a dictionary of music number to tune, several at a time because encoding them is the slow step."""
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda number: out.music(number, render(tunes[number]), synth.RATE), tunes))


def _line(instrument, line_notes, key, step):
    def pitch(degree):
        return key + 12 * (degree // len(SCALE)) + SCALE[degree % len(SCALE)]

    return synth.layered(*((start * step, instrument(pitch(degree), held * step))
                           for start, held, degree in line_notes))


def _backing(tune, bars, step):
    # Roots from 5 up are taken in the octave below, which keeps the accompaniment in one register.
    roots = [(int(root) + 2) % len(SCALE) - 3 for root in tune.chords.split()]
    if len(roots) != bars:
        raise ValueError(f"{len(roots)} chords for {bars} bars")
    parts = []
    for instrument, octaves, volume, pattern in tune.backing:
        line = [(bar * STEPS + start, held, root + degree)
                for bar, root in enumerate(roots) for start, held, degree in notes(pattern)[0]]
        parts.append(volume * _line(instrument, line, tune.key + 12 * octaves, step))
    beats = (tune.drums.replace(" ", "") * bars)[:2 * STEPS * bars]
    return synth.layered(*parts, *((index * step / 2, DRUMS[beat]) for index, beat in enumerate(beats) if beat != "."))


#: Accompaniments that many tunes share.
RIPPLE = (synth.koto, -1, 0.4, "1 5 1' 5 3' 5 1' 5")
SLOW_RIPPLE = (synth.koto, -1, 0.42, "1 - 5 - 1' - 5 -")
OFFBEAT = (synth.marimba, -1, 0.3, ". 5 . 1' . 5 . 1'")
STRUM = (synth.shamisen, -1, 0.4, "1 . 5 1' 1 . 5 1'")
DRONE = ((synth.organ, -1, 0.3, "1 - - - - - - -"), (synth.organ, -1, 0.22, "5 - - - - - - -"))
LONG_BASS = (synth.bass, -2, 0.42, "1 - - - - - 5 -")
HOPPING_BASS = (synth.bass, -2, 0.45, "1 - . 1 5 - . 5")
DRIVING_BASS = (synth.bass, -2, 0.45, "1 1 1' 1 1 1' 1 5")
