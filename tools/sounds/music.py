"""The office tune and the fever loop. A bar is a chord and eight eighth notes: "-" holds, "." rests."""

from functools import lru_cache

from synth import bass, bell, enveloped, flute, hertz, keys, marimba, mix, noise, sweep, with_room

# Chord: (root and fifth for the bass, voicing for the keys).
CHORDS = {
    "C": ("C3 G2", "E4 G4 C5"),
    "C7": ("C3 G2", "E4 G4 Bb4"),
    "Dm": ("D3 A2", "D4 F4 A4"),
    "D7": ("D3 A2", "C4 F#4 A4"),
    "Em": ("E2 B2", "D4 G4 B4"),
    "F": ("F2 C3", "C4 F4 A4"),
    "Fm": ("F2 C3", "C4 F4 Ab4"),
    "G": ("G2 D3", "D4 G4 B4"),
    "G7": ("G2 D3", "D4 F4 B4"),
    "Am": ("A2 E2", "C4 E4 A4"),
    "A7": ("A2 E2", "C#4 G4 A4"),
}

OPENING = [
    ("C", "E5 .  G5 E5 .  D5 C5 . "),
    ("Am", "E5 .  A5 -  .  G5 E5 . "),
    ("Dm", "F5 .  A5 F5 .  E5 D5 . "),
    ("G", "B4 D5 .  G5 -  -  .  . "),
]
QUESTION = [
    ("Em", "G5 .  B5 G5 .  E5 G5 . "),
    ("A7", "A5 .  G5 E5 .  C#5 E5 . "),
    ("Dm", "F5 E5 D5 A4 .  D5 F5 . "),
    ("G7", "E5 -  D5 -  .  .  G4 B4"),
]
ANSWER = [
    ("C7", "E5 .  G5 Bb5 . A5 G5 . "),
    ("F", "A5 .  C6 A5 .  F5 A5 . "),
    ("G7", "G5 F5 D5 B4 .  D5 E5 D5"),
    ("C", "C5 -  -  -  .  .  .  . "),
]
BRIDGE = [
    ("F", "A5 -  -  G5 A5 -  C6 - "),
    ("G", "B5 -  -  A5 G5 -  D5 - "),
    ("Em", "G5 -  -  E5 G5 -  B5 - "),
    ("Am", "A5 -  -  -  E5 -  .  . "),
    ("F", "F5 -  -  G5 A5 -  F5 - "),
    ("Fm", "Ab5 - -  G5 F5 -  C5 - "),
    ("D7", "D5 -  F#5 - A5 -  C6 - "),
    ("G7", "B5 -  -  -  G5 -  .  . "),
]
BREATHER = [
    ("Am", "C6 -  .  .  .  .  B5 . "),
    ("Em", "G5 -  .  .  .  .  .  . "),
    ("F", "A5 -  .  .  .  .  G5 . "),
    ("C", "E5 -  .  .  .  .  .  . "),
    ("Dm", "F5 -  .  .  A5 -  .  . "),
    ("Am", "E5 -  .  .  C6 -  .  . "),
    ("D7", "A5 -  .  .  F#5 - .  . "),
    ("G7", "G5 -  .  .  .  .  .  . "),
]
FEVER = [
    ("C", "G5 G5 .  E5 G5 .  C6 . "),
    ("F", "A5 A5 .  F5 A5 .  C6 A5"),
    ("Am", "E6 .  C6 A5 .  C6 E6 . "),
    ("G", "D6 .  B5 G5 A5 B5 D6 . "),
    ("C", "E6 E6 .  C6 G5 .  C6 . "),
    ("F", "C6 C6 .  A5 F5 .  A5 C6"),
    ("Dm", "D6 .  A5 F5 .  A5 C6 . "),
    ("G7", "B5 .  G5 .  D5 F5 G5 . "),
]

KICK = enveloped(sweep(150, 48, 0.16), 0.002, 0.06)
SNAP = enveloped(noise(0.1, 1900, resonance=1.5), 0.001, 0.022)
SHAKER = enveloped(noise(0.07, 7000, resonance=1.5), 0.008, 0.02)

# Voice: (gain, the note for a frequency and a length in seconds).
MALLETS = (0.5, lambda frequency, seconds: marimba(frequency, 0.6))
FLUTE = (0.24, lru_cache(maxsize=None)(flute))
BELLS = (0.3, lambda frequency, seconds: bell(frequency, 1.6))
SPARKLE = (0.07, lambda frequency, seconds: bell(frequency * 2, 0.7))

# What each player does on the eight eighths of a bar. The bass plays root, fifth or octave.
STROLL = {"bass": "r..rf..f", "keys": "..x..x..", "kick": "x...x...", "snap": "..x...x.", "shaker": "xxxxxxxx"}
FLOAT = {"bass": "r...f...", "keys": "x..x..x.", "kick": "x.......", "snap": "......x.", "shaker": ".x.x.x.x"}
DASH = {"bass": "rorororo", "keys": ".x.x.x.x", "kick": "x.x.x.x.", "snap": "..x...x.", "shaker": "xxxxxxxx"}


def notes_of(line):
    """Yields (eighth, note, length in eighths)."""
    steps = line.split()
    for at, step in enumerate(steps):
        if step not in "-.":
            length = 1
            while steps[at + length : at + length + 1] == ["-"]:
                length += 1
            yield at, step, length


def hits(pattern):
    return [(at, mark) for at, mark in enumerate(pattern) if mark != "."]


def perform(sections, tempo, swing):
    """Plays (bars, voices, groove) sections as one seamless loop; swing delays the off-beats."""
    eighth = 30 / tempo
    bars = [(chord, line, voices, groove) for part, voices, groove in sections for chord, line in part]
    tuned, rhythm = [], []
    for number, (chord, line, voices, groove) in enumerate(bars):
        times = [(number * 8 + at + swing * (at % 2)) * eighth for at in range(8)]
        root, fifth = CHORDS[chord][0].split()
        low = {"r": hertz(root), "f": hertz(fifth), "o": hertz(root, 1)}
        for at, note, length in notes_of(line):
            accent = 0.85 if at % 2 else 1
            tuned += [(times[at], gain * accent, voice(hertz(note), length * eighth)) for gain, voice in voices]
        for at, _ in hits(groove["keys"]):
            tuned += [(times[at] + 0.009 * i, 0.12, keys(hertz(note), eighth * 1.5))
                      for i, note in enumerate(CHORDS[chord][1].split())]
        rhythm += [(times[at], 0.3, bass(low[mark], eighth * (0.8 if at % 2 else 1.7)))
                   for at, mark in hits(groove["bass"])]
        for player, gain, sound in (("kick", 0.3, KICK), ("snap", 0.2, SNAP), ("shaker", 0.09, SHAKER)):
            rhythm += [(times[at], gain * (0.6 if at % 2 else 1), sound) for at, _ in hits(groove[player])]
    seconds = len(bars) * 8 * eighth
    return mix((0, 1, with_room(mix(*tuned), 0.2)), *rhythm, loop=seconds)


def office_tune():
    return perform([
        (OPENING + QUESTION, [MALLETS], STROLL),
        (OPENING + ANSWER, [MALLETS, SPARKLE], STROLL),
        (BRIDGE, [FLUTE], STROLL),
        (OPENING + ANSWER, [MALLETS, SPARKLE], STROLL),
        (BREATHER, [BELLS], FLOAT),
    ], tempo=108, swing=0.22)


def fever_loop():
    return perform([(FEVER, [MALLETS], DASH), (FEVER, [MALLETS, SPARKLE], DASH)], tempo=156, swing=0)


# File name: (how it is made, peak in dB below full scale).
MUSIC = {"music_main": (office_tune, -18), "music_fever": (fever_loop, -16)}
