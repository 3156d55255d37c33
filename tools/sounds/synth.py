"""A small synthesiser. A sound is a list of mono samples at RATE."""

import math
import random
from functools import lru_cache
from operator import add

RATE = 32000
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note, octaves=0):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4 + octaves)


def count(seconds):
    return round(seconds * RATE)


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def enveloped(sound, attack=0.003, decay=math.inf, release=0.02):
    """Fades in, decays exponentially and fades out, so that neither end clicks."""
    rise, fall, last = count(attack), count(release), len(sound) - 1
    return [
        sample * min(1, i / rise, (last - i) / fall) * math.exp(-i / RATE / decay)
        for i, sample in enumerate(sound)
    ]


def glide(frequency_at, seconds, harmonics=(1,)):
    """A tone whose frequency is a function of its progress from 0 to 1."""
    sound, phase, length = [], 0, count(seconds)
    for i in range(length):
        phase += TAU * frequency_at(i / length) / RATE
        sound.append(sum(gain * math.sin(phase * n) for n, gain in enumerate(harmonics, 1)))
    return sound


def sweep(start, end, seconds, harmonics=(1,)):
    return glide(lambda progress: start * (end / start) ** progress, seconds, harmonics)


@lru_cache(maxsize=None)
def struck(frequency, seconds, partials, attack=0.003):
    """A struck or plucked note; each partial is (frequency ratio, gain, decay in seconds)."""
    sound = [0.0] * count(seconds)
    for ratio, gain, decay in partials:
        step, damping = TAU * frequency * ratio / RATE, -1 / RATE / decay
        if step < math.pi * 0.9:
            sound = [s + gain * math.sin(step * i) * math.exp(damping * i) for i, s in enumerate(sound)]
    return enveloped(sound, attack, release=min(0.06, seconds / 3))


def marimba(frequency, seconds=0.45):
    return struck(frequency, seconds, ((1, 1, 0.2), (2, 0.1, 0.12), (4, 0.2, 0.04), (9.2, 0.04, 0.012)))


def bell(frequency, seconds=0.7):
    decay = seconds / 4
    return struck(frequency, seconds, ((1, 1, decay), (2, 0.25, decay * 0.6), (3.01, 0.09, decay * 0.3)))


def keys(frequency, seconds):
    return struck(frequency, seconds, ((1, 1, 0.6), (2, 0.3, 0.3), (3, 0.1, 0.16), (4, 0.04, 0.08)), 0.008)


def bass(frequency, seconds):
    # The upper partials carry the note on a phone's speaker.
    return struck(frequency, seconds, ((1, 1, 0.45), (2, 0.6, 0.22), (3, 0.3, 0.12), (4, 0.14, 0.07)), 0.006)


def flute(frequency, seconds):
    def wavering(progress):
        return frequency * (1 + 0.005 * progress * math.sin(TAU * 5.3 * progress * seconds))

    return enveloped(glide(wavering, seconds, (1, 0.2, 0.07)), 0.03, 1.6, 0.07)


def noise(seconds, start, end=None, resonance=1.0, seed=1):
    """Noise through a band-pass filter whose centre moves from start to end Hz; peaks at 1."""
    source, sound, length = random.Random(seed), [], count(seconds)
    first = second = 0
    for i in range(length):
        centre = start * ((end or start) / start) ** (i / length)
        g = math.tan(math.pi * centre / RATE)
        band = (first + g * (source.uniform(-1, 1) - second)) / (1 + g * (g + 1 / resonance))
        first = 2 * band - first
        second += 2 * g * band
        sound.append(band)
    return scaled(sound, 1 / peak(sound))


def mix(*parts, loop=None):
    """Adds up (start in seconds, gain, sound) parts. In a loop of that many seconds, tails wrap round."""
    track = [0.0] * max(max(count(start) + len(sound) for start, _, sound in parts), count(loop or 0))
    for start, gain, sound in parts:
        span = slice(count(start), count(start) + len(sound))
        track[span] = map(add, track[span], scaled(sound, gain))
    if loop:
        track, tail = track[: count(loop)], track[count(loop) :]
        track[: len(tail)] = map(add, track, tail)
    return track


def with_room(sound, wet=0.16, loop=None):
    """Adds a few fading echoes, which set the sound in a room."""
    delays = (0.043, 0.079, 0.127, 0.191, 0.263)
    echoes = [(delay, wet * (-0.72) ** n, sound) for n, delay in enumerate(delays)]
    return mix((0, 1, sound), *echoes, loop=loop)


def peak(sound):
    return max(map(abs, sound))
