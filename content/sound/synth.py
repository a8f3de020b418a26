"""A small synthesiser. Sounds are arrays of samples; a pitch is a MIDI note number, and times are in seconds."""

import functools

import numpy as np

RATE = 22050
#: Waveforms, as the strengths of their harmonics.
SINE, HOLLOW, REEDY = (1,), (1, 0, 0.33, 0, 0.2, 0, 0.1), (1, 0.5, 0.33, 0.25, 0.2, 0.12)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def shaped(samples, attack=0.002, release=0.01):
    """With its ends ramped, so that it starts and stops without a click."""
    elapsed = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, elapsed / attack) * np.minimum(1, elapsed[::-1] / release)


def layered(*entries):
    """Mixes sounds, each given alone or as (start, sound)."""
    placed = [(int(entry[0] * RATE), entry[1]) if isinstance(entry, tuple) else (0, entry) for entry in entries]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def repeated(sound, count, gap, fade=1.0):
    return layered(*((index * gap, sound * fade**index) for index in range(count)))


def run(instrument, pitches, gap, seconds=0.2):
    """Notes one after another."""
    return layered(*((index * gap, instrument(pitch, seconds)) for index, pitch in enumerate(pitches)))


def levelled(samples, loudness):
    """Scaled to a root-mean-square level over its loudest third of a second, but never into clipping."""
    span = min(len(samples), RATE // 3)
    energy = np.concatenate(([0], np.cumsum(samples**2)))
    loudest = np.sqrt((energy[span:] - energy[:-span]).max() / span)
    return samples * min(loudness / loudest, 0.8 / np.abs(samples).max())


# Raw material

def tone(pitches, harmonics):
    """A wave that follows a pitch for every sample."""
    phase = 2 * np.pi * np.cumsum(hertz(pitches)) / RATE
    audible = harmonics[:int(RATE / 2 / hertz(pitches.max()))]
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(audible, 1) if strength)


def glide(start, end, seconds, harmonics=SINE, wobble=0.0, speed=12):
    """A fading tone that slides between two pitches, wobbling by some semitones `speed` times a second."""
    elapsed = times(seconds)
    pitches = np.linspace(start, end, len(elapsed)) + wobble * np.sin(2 * np.pi * speed * elapsed)
    return shaped(tone(pitches, harmonics) * (1 - elapsed / seconds))


def hiss(seconds, low, high, seed=0):
    """Steady noise between two frequencies."""
    count = int(seconds * RATE)
    frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4)
    samples = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).randn(count)) * band, count)
    return samples / samples.std() * 0.35


def burst(seconds, low, high):
    """Noise that dies away."""
    return shaped(hiss(seconds, low, high) * np.exp(-5 * times(seconds) / seconds), 0.001)


def whoosh(seconds, start, end):
    """Noise that swells and fades while its colour moves between two frequencies."""
    progress = times(seconds) / seconds
    first, last = hiss(seconds, start * 0.7, start * 1.4), hiss(seconds, end * 0.7, end * 1.4, 1)
    return (first * (1 - progress) + last * progress) * np.sin(np.pi * progress) ** 2


def struck(pitch, seconds, partials):
    """Something that rings: partials are (frequency ratio, strength, decay per second)."""
    elapsed = times(seconds)
    return shaped(sum(strength * np.sin(2 * np.pi * hertz(pitch) * ratio * elapsed) * np.exp(-decay * elapsed)
                      for ratio, strength, decay in partials if hertz(pitch) * ratio < RATE / 2), 0.002, seconds / 3)


# Instruments: (pitch, seconds held) to samples

@functools.cache
def koto(pitch, seconds):
    return struck(pitch, seconds + 0.6, [(n, 0.7 * abs(np.sin(n * 0.7)) / n, 2 + 1.6 * n) for n in range(1, 9)])


@functools.cache
def shamisen(pitch, seconds):
    string = struck(pitch, min(seconds, 0.5) + 0.15, [(n, 0.4 / n**0.6, 5 + n) for n in range(1, 12)])
    return layered(string, 0.3 * burst(0.02, 1200, 4000))


@functools.cache
def marimba(pitch, seconds):
    return struck(pitch, min(seconds, 0.3) + 0.2, [(1, 0.9, 8), (4, 0.3, 30), (9.2, 0.08, 60)])


@functools.cache
def chime(pitch, seconds):
    return struck(pitch, seconds + 0.7, [(1, 0.6, 3.5), (2, 0.15, 5), (3, 0.08, 8), (5.4, 0.07, 14)])


@functools.cache
def flute(pitch, seconds):
    """Slides up into the note, and trembles when it is held."""
    elapsed = times(seconds + 0.05)
    tremble = 0.16 * np.clip(elapsed * 2.5 - 0.5, 0, 1) * np.sin(2 * np.pi * 5.3 * elapsed)
    body = tone(pitch - 0.7 * np.exp(-35 * elapsed) + tremble, (0.5, 0.12, 0.1, 0.02))
    breath = hiss(seconds + 0.05, 1200, 3500) * (0.02 + 0.1 * np.exp(-20 * elapsed))
    return shaped((body + breath) * np.exp(-0.4 * elapsed), 0.03, 0.09)


@functools.cache
def reed(pitch, seconds):
    elapsed = times(seconds + 0.02)
    return shaped(0.33 * tone(pitch + 0.1 * np.sin(2 * np.pi * 6 * elapsed), REEDY) * np.exp(-elapsed), 0.01, 0.05)


@functools.cache
def organ(pitch, seconds):
    """A mouth organ that swells slowly, for held chords."""
    steady = np.full(len(times(seconds + 0.3)), float(pitch))
    return shaped(0.25 * (tone(steady, (1, 0.3, 0.15)) + 0.5 * tone(steady + 0.07, (1, 0.2))), 0.35, 0.5)


@functools.cache
def bass(pitch, seconds):
    return struck(pitch, seconds + 0.05, [(1, 0.8, 2), (2, 0.4, 3.5), (3, 0.2, 6), (4, 0.08, 9)])


# Percussion

@functools.cache
def taiko(pitch=41, seconds=0.4):
    elapsed = times(seconds)
    skin = tone(pitch + 12 * np.exp(-30 * elapsed), (1, 0.25)) * np.exp(-4 * elapsed / seconds)
    return layered(shaped(skin), 0.5 * burst(0.06, 150, 1200))


def woodblock(pitch=81):
    return struck(pitch, 0.09, [(1, 0.8, 50), (2.4, 0.35, 80), (3.9, 0.15, 110)])


def metal(pitch, seconds):
    """A coin, an anvil or a temple bell, by its pitch and length."""
    partials = ((1, 0.6), (1.004, 0.2), (2.02, 0.25), (2.76, 0.35), (4.1, 0.15), (5.4, 0.12))
    return struck(pitch, seconds, [(ratio, strength, (3 + ratio) / seconds) for ratio, strength in partials])
