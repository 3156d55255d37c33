"""The sound effects: short, rounded, and tuned to C major so that they sit well over the music."""

import math
import random

from synth import TAU, bell, enveloped, glide, hertz, marimba, mix, noise, struck, sweep, with_room


def run(voice, notes, gap, start=0, gain=1):
    return [(start + i * gap, gain, voice(hertz(note))) for i, note in enumerate(notes.split())]


def blip(start, end, seconds, harmonics=(1, 0.12)):
    return enveloped(sweep(start, end, seconds, harmonics), decay=seconds / 2.5)


def swish(start, end, seconds, seed=1):
    return enveloped(noise(seconds, start, end, 1.6, seed), seconds * 0.4, release=seconds * 0.55)


def tick(frequency, seconds=0.05, seed=1):
    return enveloped(noise(seconds, frequency, resonance=2.5, seed=seed), 0.001, seconds / 4)


def put_paper():
    return mix((0, 0.45, swish(2600, 1400, 0.07)), (0.015, 1, blip(440, 300, 0.08)))


def collect_paper():
    return mix((0, 0.4, swish(1500, 3000, 0.07)), (0.01, 1, blip(380, 660, 0.08)))


def unlock():
    rise = run(marimba, "C5 E5 G5 C6", 0.07, 0.04)
    return with_room(mix((0, 0.9, blip(200, 520, 0.12)), *rise, *run(bell, "E6 G6 C7", 0.035, 0.3, 0.35)))


def upgrade():
    return with_room(mix((0, 0.25, swish(700, 4000, 0.3)), *run(marimba, "G4 C5 D5 G5 C6", 0.05),
                         *run(bell, "G6", 0, 0.26, 0.5)))


def fanfare():
    chord = run(lambda frequency: bell(frequency, 1.2), "C5 E5 G5 C6 E6", 0.015, 0.72, 0.55)
    return with_room(mix(*run(marimba, "G4 C5 E5 G5 E5 G5", 0.12), *chord))


def coin(frequency):
    return bell(frequency, 0.28)


def collect_money():
    return with_room(mix(*run(coin, "E6 G6 E6 A6 G6 C7", 0.06, gain=0.7), (0, 0.3, tick(3200))))


def cash():
    return mix((0, 0.3, tick(3000)), (0, 0.7, bell(hertz("G5"), 0.1)), (0.05, 1, bell(hertz("C6"), 0.2)))


def gem():
    return with_room(mix(*run(lambda frequency: bell(frequency, 0.35), "E6 A6 D7", 0.04)), 0.25)


def whistle():
    def blow(seconds):
        trill = glide(lambda p: 1750 + 130 * min(1, 6 * p) + 70 * math.sin(TAU * 34 * p * seconds), seconds)
        return enveloped(mix((0, 1, trill), (0, 0.2, noise(seconds, 1900, resonance=5))), 0.015, release=0.05)

    return mix((0, 0.8, blow(0.13)), (0.19, 1, blow(0.42)))


def open_door():
    return mix((0, 0.7, tick(1500)), (0, 0.7, blip(330, 280, 0.06)), (0.04, 0.6, swish(350, 900, 0.3)))


def close_door():
    return mix((0, 0.35, swish(800, 380, 0.16)), (0.13, 1, blip(210, 120, 0.14, (1, 0.5, 0.2))),
               (0.15, 0.4, tick(1300)))


def glass_smash(seed):
    source = random.Random(seed)
    ring = ((1, 1, 0.045), (1.59, 0.5, 0.03), (2.32, 0.3, 0.02))
    shards = [(0.4 * (i / 14) ** 1.5, 0.55 * (1 - i / 17), struck(source.uniform(1700, 4200), 0.2, ring, 0.001))
              for i in range(14)]
    return enveloped(mix((0, 1, tick(3600, 0.2, seed)), (0, 0.5, blip(420, 220, 0.06)), *shards))


def goat_eating_book():
    bites = [(0.17 * i, 0.9, mix((0, 0.8, tick(1500 - 150 * i, 0.14, i)), (0, 0.6, blip(260, 170, 0.08))))
             for i in range(4)]
    voice = glide(lambda p: 340 - 45 * p + 22 * math.sin(TAU * 5 * p), 0.5, (0.6, 0.8, 0.4, 0.3, 0.45, 0.25))
    return mix(*bites, (0.76, 0.35, enveloped(voice, 0.04, release=0.2)))


def morph():
    """A soft poof, and a run of bells rising out of it as the reader springs up."""
    poof = enveloped(noise(0.32, 700, 260, 1.2, 7), 0.012, release=0.2)
    sparkle = run(lambda frequency: bell(frequency, 0.4), "G5 C6 E6 G6 C7", 0.045, 0.08, 0.42)
    return with_room(mix((0, 0.8, poof), (0.02, 0.5, blip(240, 620, 0.16)), *sparkle), 0.2)


def hacker():
    beeps = run(lambda frequency: blip(frequency, frequency, 0.07), "E6 C6 G6", 0.08, 0.5, 0.4)
    return mix(*[(0.075 * i + 0.02 * (i % 3), 1, tick(1900 + 250 * (i % 4), seed=i)) for i in range(6)], *beeps)


def binding_machine():
    press = mix((0, 1, blip(190, 110, 0.14, (1, 0.6, 0.3))), (0, 0.4, tick(1100)))
    return mix((0, 0.8, press), (0.12, 0.3, swish(1800, 3400, 0.2)), (0.32, 1, press))


def printer():
    motor = enveloped(sweep(196, 262, 0.16, (1, 0.5, 0.25)), 0.03, release=0.06)
    return mix((0, 0.7, motor), (0.05, 0.5, swish(1200, 2400, 0.14)), (0.17, 0.5, tick(1400, 0.04)))


def typing():
    taps = ((0, 1, 1500), (0.07, 0.7, 1900), (0.16, 0.9, 1300))
    return mix(*[(at, gain, mix((0, 1, tick(pitch, 0.04, pitch)), (0, 0.5, blip(pitch / 3, pitch / 4, 0.04))))
                 for at, gain, pitch in taps])


def till():
    return with_room(mix((0, 0.6, tick(1200, 0.07)), (0.05, 0.5, tick(1800)), *run(bell, "E6 C7", 0.07, 0.1)))


def repair():
    ring = ((1, 1, 0.05), (2.76, 0.3, 0.02))
    knocks = [(at, 1, struck(hertz(note), 0.18, ring, 0.001)) for at, note in ((0.3, "G5"), (0.55, "G5"), (0.8, "A5"))]
    ratchet = [(1.15 + 0.06 * i, 0.5, tick(1700 + 120 * i, 0.04, i)) for i in range(7)]
    return mix(*knocks, *ratchet)


def truck():
    def honk(seconds):
        notes = [(0, 1, sweep(hertz(n), hertz(n), seconds, (1, 0.6, 0.4, 0.15))) for n in ("E4", "G4")]
        return enveloped(mix(*notes), 0.012, release=0.04)

    return mix((0, 1, honk(0.12)), (0.17, 1, honk(0.26)))


def bubbles_loop():
    source = random.Random(4)
    pitches = [source.uniform(380, 900) for _ in range(30)]
    return mix(*[(source.uniform(0, 6), source.uniform(0.3, 1), blip(pitch, pitch * 1.8, 0.07, (1,)))
                 for pitch in pitches], loop=6)


def birds_loop():
    def song(start, low, high, notes, gap):
        chirp = enveloped(glide(lambda p: low + (high - low) * math.sin(2.4 * p), gap * 0.7), 0.012, release=0.03)
        return [(start + i * gap, 1 - 0.1 * i, chirp) for i in range(notes)]

    songs = song(0.6, 2500, 3600, 3, 0.14) + song(3.4, 3900, 3000, 6, 0.08) + song(6.1, 2300, 3000, 2, 0.26)
    return with_room(mix(*songs, *song(8.8, 2700, 3800, 4, 0.12)), 0.25, loop=12)


# File name: (how it is made, peak in dB below full scale). What plays many times a second is quietest.
EFFECTS = {
    "put_paper": (put_paper, -11),
    "collect_paper": (collect_paper, -11),
    "unlock": (unlock, -5),
    "upgrade": (upgrade, -5),
    "unlock_next_office": (fanfare, -4),
    "collect_money": (collect_money, -7),
    "cash": (cash, -13),
    "gem": (gem, -11),
    "whistle": (whistle, -13),
    "open_door": (open_door, -10),
    "close_door": (close_door, -9),
    "sliding_door_open": (lambda: swish(450, 1500, 0.45), -13),
    "sliding_door_close": (lambda: mix((0, 1, swish(1400, 450, 0.4)), (0.35, 0.7, blip(220, 150, 0.08))), -13),
    "glass_smash_1": (lambda: glass_smash(1), -8),
    "glass_smash_2": (lambda: glass_smash(2), -8),
    "glass_smash_3": (lambda: glass_smash(3), -8),
    "goat_eating_book": (goat_eating_book, -8),
    "hacker": (hacker, -12),
    "binding_machine": (binding_machine, -11),
    "printer": (printer, -21),
    "typing": (typing, -17),
    "till": (till, -13),
    "repair": (repair, -12),
    "truck": (truck, -11),
    "button": (lambda: mix((0, 1, blip(620, 840, 0.06)), (0, 0.15, tick(2400, 0.03))), -11),
    "window_open": (lambda: mix((0, 0.3, swish(600, 2200, 0.16)), *run(marimba, "G4 D5", 0.06, 0.02)), -12),
    "window_close": (lambda: mix((0, 0.3, swish(2000, 600, 0.14)), *run(marimba, "D5 G4", 0.055)), -14),
    "pop": (lambda: blip(300, 980, 0.09), -9),
    "morph": (morph, -13),
    "error": (lambda: mix((0, 1, blip(311, 294, 0.14, (1, 0.4, 0.2))), (0.13, 1, blip(247, 220, 0.22, (1, 0.4, 0.2)))), -9),
    "zone_bubbles": (bubbles_loop, -17),
    "zone_birds": (birds_loop, -20),
    "wheel_tick": (lambda: mix((0, 0.7, tick(3400, 0.025)), (0, 1, blip(1250, 980, 0.035))), -15),
}
