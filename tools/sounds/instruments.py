"""The toy orchestra that plays both the music and the effects."""

from functools import cache

from synth import band_pass, low_pass, mix, noise, pitch, strike, tone


def struck_bar(note, seconds, modes):
    """`modes` are (multiple of the pitch, gain, decay). Those too high to be sampled are left out."""
    hertz = pitch(note)
    audible = (mode for mode in modes if hertz * mode[0] < 9000)
    return mix(*((0, gain, strike(tone(hertz * ratio, seconds), decay)) for ratio, gain, decay in audible))


@cache
def marimba(note):
    return struck_bar(note, 0.8, [(1, 1, 0.2), (2, 0.12, 0.1), (4, 0.25, 0.04), (9.2, 0.06, 0.012)])


@cache
def bell(note, decay=0.22):
    return struck_bar(note, decay * 4, [(1, 1, decay), (2, 0.25, decay / 2), (3, 0.1, decay / 4)])


@cache
def pluck(note):
    return struck_bar(note, 0.3, [(n, 1 / n, 0.12 / n**0.7) for n in range(1, 7)])


@cache
def bass(note):
    # Strong harmonics carry the line on a speaker too small for the note itself.
    return strike(tone(pitch(note), 0.34, (1, 0.6, 0.3, 0.12)), 0.22, attack=0.006, release=0.06)


@cache
def horn(note, seconds, glide=1):
    bright = tone(pitch(note), seconds, [1 / n for n in range(1, 8)], glide)
    return strike(low_pass(bright, 2200), seconds * 1.5, attack=0.025, release=seconds / 3)


def pop(hertz, glide, seconds=0.09):
    return strike(tone(hertz, seconds, (1, 0.15), glide), seconds / 3)


@cache
def kick():
    return pop(150, 0.3, 0.16)


@cache
def clap():
    return strike(band_pass(noise(0.12, seed=1), 900, 3500), 0.03)


@cache
def shaker():
    return strike(band_pass(noise(0.07, seed=2), 4000, 9000), 0.018, attack=0.008)


def run(instrument, notes, gap):
    """The notes one after another, `gap` seconds apart."""
    return mix(*((i * gap, 1, instrument(note)) for i, note in enumerate(notes.split())))
