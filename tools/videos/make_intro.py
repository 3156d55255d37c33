#!/usr/bin/env python3
"""Makes assets/videos/intro.ogv: sheets pile up into a mountain, and a quill writes the name and lands on its peak.

Needs rsvg-convert, ffmpeg with libtheora, and the Quicksand font.
"""
import math
import re
import subprocess
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
WIDTH, HEIGHT, RATE, SECONDS = 540, 960, 30, 5
INK = "#2F3156"
LAYERS = 7
BASE_Y, LAYER_HEIGHT = 560, 31
NAME_LEFT, NAME_RIGHT, NAME_Y = 72, 468, 690
PEAK = (270, BASE_Y - LAYERS * LAYER_HEIGHT + 6)
WRITE, HOP = (1.5, 2.9), (2.9, 3.5)  # seconds
QUILL = re.sub(r"<svg[^>]*?viewBox=\"[^\"]*\"", "<g", (ASSETS / "icons/quill.svg").read_text()).replace("svg>", "g>")


def share(time, start, end):
    return min(max((time - start) / (end - start), 0), 1)


def overshoot(x):
    return 1 + 2.7 * (x - 1) ** 3 + 1.7 * (x - 1) ** 2


def sky(time):
    size = 190 * overshoot(share(time, 0, 0.6))
    return (f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#8FDCF2"/>'
            f'<circle cx="270" cy="400" r="{size * 1.16}" fill="#AEE9F8"/>'
            f'<circle cx="270" cy="400" r="{size}" fill="#FFC933"/>')


def mountain(time):
    shapes = ""
    for layer in range(LAYERS):
        fall = share(time, 0.1 + 0.16 * layer, 0.5 + 0.16 * layer)
        landed = time - (0.5 + 0.16 * layer)
        bounce = 14 * abs(math.sin(landed * 12)) * math.exp(-landed * 9) if landed > 0 else 0
        y = BASE_Y - (layer + 0.5) * LAYER_HEIGHT - 640 * (1 - fall**2) - bounce
        width = 370 - 48 * layer
        tilt = (-1) ** layer * (1.2 + 25 * (1 - fall))
        fill = "#C2D8FF" if layer % 2 else "#FFFFFF"
        shapes += (f'<rect x="{-width / 2}" y="-16" width="{width}" height="32" rx="11" fill="{fill}" stroke="{INK}"'
                   f' stroke-width="6" transform="translate(270 {y}) rotate({tilt})"/>')
    return shapes


def name(time):
    written = NAME_LEFT + (NAME_RIGHT - NAME_LEFT) * share(time, *WRITE)
    font = f'x="270" y="{NAME_Y}" text-anchor="middle" font-family="Quicksand" font-weight="bold" font-size="80"'
    return (f'<clipPath id="written"><rect width="{written}" height="{HEIGHT}"/></clipPath><g clip-path="url(#written)">'
            f'<text {font} fill="{INK}" stroke="{INK}" stroke-width="16" stroke-linejoin="round">Quillmont</text>'
            f'<text {font} fill="#FFFFFF">Quillmont</text></g>') if time > WRITE[0] else ""


def quill(time):
    arrive, write, hop = share(time, WRITE[0] - 0.4, WRITE[0]), share(time, *WRITE), share(time, *HOP)
    x = NAME_LEFT + (NAME_RIGHT - NAME_LEFT) * write - 300 * (1 - arrive) ** 2
    y = NAME_Y - 22 + 20 * math.sin(write * math.pi * 14)
    x += (PEAK[0] - x) * hop
    y += (PEAK[1] - y) * hop - 170 * math.sin(hop * math.pi)
    landed = max(time - HOP[1], 0)
    turn = -382 * hop + 16 * math.sin(landed * 16) * math.exp(-landed * 4)
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({3 + hop}) translate(-7 -42)">{QUILL}</g>'


def sparkles(time):
    shapes = ""
    for index, (x, y) in enumerate([(140, 270), (410, 300), (100, 410), (440, 430), (200, 180)]):
        size = overshoot(share(time, HOP[1] + 0.07 * index, HOP[1] + 0.35 + 0.07 * index))
        size *= 1 + 0.15 * math.sin(time * 7 + index * 2)
        shapes += (f'<path d="M0-22Q3-3 22 0Q3 3 0 22Q-3 3-22 0Q-3-3 0-22z" fill="#FFFFFF"'
                   f' transform="translate({x} {y}) scale({size})"/>')
    return shapes


def frame(time):
    picture = "".join(part(time) for part in (sky, mountain, name, sparkles, quill))
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">{picture}</svg>'
    return subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout


def main():
    frames = b"".join(frame(index / RATE) for index in range(SECONDS * RATE))
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "image2pipe", "-framerate", str(RATE), "-i", "-",
                    "-c:v", "libtheora", "-q:v", "7", "-g", "150", "-pix_fmt", "yuv420p", "-bitexact",
                    str(ASSETS / "videos/intro.ogv")], input=frames, check=True)


if __name__ == "__main__":
    main()
