#!/usr/bin/env python3
"""Synthesises assets/sounds/*.ogg (all, or the names given) and measures each file as decoded.

Needs oggenc and oggdec (vorbis-tools). Fails if a file clips or clicks where it ends or loops.
"""

import math
import subprocess
import sys
from array import array
from pathlib import Path

sys.dont_write_bytecode = True

from effects import EFFECTS
from music import MUSIC
from synth import RATE, count, peak

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
FULL_SCALE = 32767
CLIPPING = 0.98
CLICK = 0.02


def encode(sound, peak_db, path):
    gain = FULL_SCALE * 10 ** (peak_db / 20) / peak(sound)
    samples = array("h", (round(sample * gain) for sample in sound))
    # A fixed serial number keeps the file the same from run to run.
    options = ["--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3", "--serial=1"]
    subprocess.run(["oggenc", *options, "-o", path, "-"], input=samples.tobytes(), check=True)


def decode(path):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True)
    return [sample / FULL_SCALE for sample in array("h", raw.stdout)]


def loudest_stretch(sound, length=count(0.1)):
    stretches = (sound[at : at + length] for at in range(0, len(sound), length))
    return max(math.hypot(*stretch) for stretch in stretches) / math.sqrt(min(length, len(sound)))


def decibels(level):
    return 20 * math.log10(level)


def main(names):
    recipes = EFFECTS | MUSIC
    faulty = []
    print(f"{'':20} seconds  peak dB  loudest 0.1 s dB    seam")
    for name in names or recipes:
        make, peak_db = recipes[name]
        path = FOLDER / f"{name}.ogg"
        encode(make(), peak_db, path)
        sound = decode(path)
        seam = abs(sound[0] - sound[-1])
        print(f"{name:20} {len(sound) / RATE:7.2f} {decibels(peak(sound)):8.1f} "
              f"{decibels(loudest_stretch(sound)):17.1f} {seam:7.4f}")
        if peak(sound) > CLIPPING or seam > CLICK:
            faulty.append(name)
    return f"Clips or clicks: {', '.join(faulty)}" if faulty else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
