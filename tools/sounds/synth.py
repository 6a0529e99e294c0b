"""A very small synthesiser. A sound is a list of samples; time is in seconds and pitch in hertz."""

import math
import random
import struct
import wave

RATE = 24000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def count(seconds):
    return round(seconds * RATE)


def tone(hertz, seconds, harmonics=(1,), glide=1):
    """A note with the given strengths of its harmonics, whose pitch ends `glide` times as high."""
    samples, phase, length = [], 0, count(seconds)
    for i in range(length):
        samples.append(sum(level * math.sin(phase * n) for n, level in enumerate(harmonics, 1)))
        phase += math.tau * hertz * glide ** (i / length) / RATE
    return samples


def noise(seconds, seed):
    source = random.Random(seed)
    return [source.random() * 2 - 1 for _ in range(count(seconds))]


def low_pass(sound, hertz):
    """Two poles, so that noise loses its hiss."""
    follow = 1 - math.exp(-math.tau * hertz / RATE)
    first = second = 0
    result = []
    for sample in sound:
        first += follow * (sample - first)
        second += follow * (first - second)
        result.append(second)
    return result


def band_pass(sound, low, high):
    return [a - b for a, b in zip(low_pass(sound, high), low_pass(sound, low))]


def strike(sound, decay, attack=0.003, release=0.02):
    """Rises over `attack`, falls to a third every `decay`, and ends in silence."""
    end = len(sound) - 1
    return [
        sample * min(1, i / count(attack), (end - i) / count(release)) * math.exp(-i / RATE / decay)
        for i, sample in enumerate(sound)
    ]


def mix(*parts, loop_seconds=None):
    """Adds (start, gain, sound) parts. In a loop, whatever rings past the end wraps to the start."""
    if loop_seconds:
        length = count(loop_seconds)
    else:
        length = max(count(start) + len(sound) for start, _, sound in parts)
    result = [0.0] * length
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, count(start)):
            result[i % length] += gain * sample
    return result


def room(sound, loop_seconds=None):
    """A few dull reflections."""
    dull = low_pass(sound, 2500)
    echoes = [(0.043, 0.14), (0.079, 0.11), (0.131, 0.08), (0.197, 0.05)]
    return mix((0, 1, sound), *((delay, gain, dull) for delay, gain in echoes), loop_seconds=loop_seconds)


def levelled(sound, decibels):
    """Scaled so that its loudest tenth of a second has that level, but never to within 2 dB of clipping."""
    window = count(0.1)
    starts = range(0, len(sound), window // 4)
    loudest = max(math.sqrt(sum(x * x for x in sound[i : i + window]) / window) for i in starts)
    gain = min(10 ** (decibels / 20) / loudest, 0.79 / max(map(abs, sound)))
    return [sample * gain for sample in sound]


def save(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))
