#!/usr/bin/env python3
"""Writes the item frames and icons of data/UI/texture/: plain shapes, drawn here so no art is needed."""
import math
from pathlib import Path

from png_file import png

OUT = Path(__file__).resolve().parent.parent / "data" / "UI" / "texture"


RARITY = [(150, 140, 125), (90, 170, 90), (80, 130, 210), (200, 120, 230)]
FILL = (43, 33, 27, 245)
GOLD = (232, 176, 84, 255)


def frame(rgb, player):
    w, h, r = 130, 170, 14

    def pixel(x, y):
        dx = max(r - x, 0, x - (w - 1 - r))
        dy = max(r - y, 0, y - (h - 1 - r))
        d = math.hypot(dx, dy)
        if d > r:
            return (0, 0, 0, 0)
        edge = min(x, y, w - 1 - x, h - 1 - y) if d == 0 else r - d
        if edge < 4:
            return (*rgb, 255)
        if player and edge < 8:
            return GOLD
        return FILL
    return w, h, pixel


def icon(shape, rgb):
    s = 64

    def pixel(x, y):
        u, v = (x - 31.5) / 32, (31.5 - y) / 32
        return (*rgb, 255) if shape(u, v) else (0, 0, 0, 0)
    return s, s, pixel


SHAPES = {
    "Equip_Sword": (lambda u, v: abs(u + v) < 0.12 and -0.8 < u < 0.7 or abs(u - v + 0.9) < 0.1 and u < -0.2
                    and u > -0.75, (210, 210, 220)),
    "Equip_fazhang": (lambda u, v: abs(u) < 0.08 and v < 0.5 or math.hypot(u, v - 0.65) < 0.22, (150, 110, 230)),
    "Equip_Bow": (lambda u, v: abs(math.hypot(u + 0.5, v) - 0.9) < 0.09 and u > -0.1 or abs(u) < 0.03
                  and abs(v) < 0.75, (200, 160, 100)),
    "Equip_Azhanshi": (lambda u, v: abs(u) < 0.7 - max(v, 0) * 0 and -0.8 < v < 0.7 and math.hypot(u, v + 0.1)
                       < 0.85, (170, 170, 180)),
    "Equip_Afashi": (lambda u, v: abs(u) < 0.35 + (0.7 - v) * 0.35 and -0.85 < v < 0.7, (120, 90, 200)),
    "Equip_Agongshou": (lambda u, v: abs(u) < 0.6 and -0.8 < v < 0.55 or abs(u) < 0.25 and v < 0.8,
                        (110, 150, 80)),
}

if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for i, rgb in enumerate(RARITY, start=1):
        png(OUT / f"Equip_{i}.png", *frame(rgb, False))
        png(OUT / f"Equip_player{i}.png", *frame(rgb, True))
    for name, (shape, rgb) in SHAPES.items():
        png(OUT / f"{name}.png", *icon(shape, rgb))
