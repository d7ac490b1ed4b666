#!/usr/bin/env python3
"""Writes the outings' backgrounds and the fishing pictures of data/UI/texture/: plain shapes drawn here, so
no art is needed. The results are committed; run this only to change them."""
import math
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "data" / "UI" / "texture"
W, H = 320, 180


def png(path, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def scene(top, bottom, shapes):
    """A vertical gradient with ellipses (cx, cy, rx, ry, colour) laid over it, last on top."""
    def pixel(x, y):
        c = mix(top, bottom, y / (H - 1))
        for cx, cy, rx, ry, colour in shapes:
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                c = colour
        return (*c, 255)
    return pixel


BACKGROUNDS = {
    # A cave mouth with two dark passages.
    "cave": scene((40, 36, 44), (18, 16, 20), [(160, 200, 220, 60, (30, 26, 24)), (90, 95, 34, 50, (8, 8, 10)),
                                               (230, 100, 30, 46, (8, 8, 10))]),
    # A dug-over chamber with a mound.
    "cave22": scene((52, 44, 38), (24, 20, 18), [(160, 190, 200, 50, (70, 54, 40)), (160, 150, 40, 18, (96, 74, 52))]),
    # The gambling hall: red walls, a green table.
    "erna": scene((90, 26, 30), (40, 12, 14), [(160, 150, 130, 30, (30, 90, 50)), (160, 40, 30, 12, (240, 200, 110))]),
    # Lanterns in a back street.
    "blackmarket": scene((22, 20, 40), (12, 10, 18), [(60, 60, 10, 14, (230, 140, 60)), (260, 54, 10, 14, (230, 140, 60)),
                                                    (160, 200, 200, 60, (34, 28, 30))]),
    # A sewer tunnel with water.
    "xiashuidao11": scene((34, 44, 40), (14, 18, 16), [(160, 90, 120, 80, (10, 14, 12)),
                                                       (160, 190, 200, 40, (40, 70, 60))]),
    # A golden door in the rock.
    "golddoor": scene((40, 34, 30), (16, 14, 12), [(160, 100, 46, 70, (200, 160, 60)), (160, 100, 36, 60, (236, 196, 90)),
                                                   (176, 104, 4, 4, (120, 80, 20))]),
    # A sea of gold behind the door.
    "goldocean": scene((250, 220, 140), (180, 120, 30), [(160, 220, 260, 70, (230, 180, 60)),
                                                         (240, 40, 24, 24, (255, 250, 220))]),
}


def disc(rgb, radius=32):
    size = radius * 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - radius, y + 0.5 - radius)
        return (*rgb, 255) if d <= radius - 1 else (0, 0, 0, 0)
    return size, size, pixel


def rod(rgb):
    def pixel(x, y):
        # A rod from the lower left to the upper right, thicker at the handle.
        along = (x + (63 - y)) / 126
        off = abs(x - (63 - y)) / 1.4
        return (*rgb, 255) if off < 1.5 + 3 * (1 - along) else (0, 0, 0, 0)
    return 64, 64, pixel


def bait(rgb, kind):
    def pixel(x, y):
        dx, dy = x - 32, y - 32
        if kind == 0:
            inside = dx * dx + dy * dy < 18 * 18
        elif kind == 1:
            inside = abs(dy - 10 * math.sin(dx / 6)) < 5 and abs(dx) < 26
        else:
            inside = (dx / 24) ** 2 + (dy / 11) ** 2 < 1 or (dx > 18 and abs(dy) < (dx - 18))
        return (*rgb, 255) if inside else (0, 0, 0, 0)
    return 64, 64, pixel


PICTURES = {
    "circle_full": disc((255, 255, 255)),
    "fishpole_w": rod((200, 200, 200)),
    "fishpole_b": rod((90, 140, 210)),
    "fishpole_p": rod((170, 80, 180)),
    "fishpole_o": rod((250, 130, 60)),
    "fish_ertuan": bait((220, 200, 150), 0),
    "fish_chong": bait((200, 110, 90), 1),
    "fish_xiaoyu": bait((150, 180, 200), 2),
}

if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, pixel in BACKGROUNDS.items():
        png(OUT / f"{name}.png", W, H, pixel)
    for name, (w, h, pixel) in PICTURES.items():
        png(OUT / f"{name}.png", w, h, pixel)
