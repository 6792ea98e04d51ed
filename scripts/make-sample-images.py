#!/usr/bin/env python3
"""Draws the sample game's sprite page, game/Assets/BundleResources/Atlas/CommonPage.png (128 x 192), the page
Atlas/Common.atlas.json cuts its sprites from.

The regions match Atlas/Common.atlas.json (rectangles from the bottom-left corner): hero (0,0,64,64),
coin (64,0,32,32), tower (0,64,64,128), arrow (64,32,64,16), bar (96,0,32,4). Plain shapes, so the page is small and anyone can redraw it."""
import struct
import sys
import zlib

W, H = 128, 192
pixels = [[(0, 0, 0, 0)] * W for _ in range(H)]


def put(x, y, colour):
    # x, y from the bottom-left corner, as the atlas counts
    if 0 <= x < W and 0 <= y < H:
        pixels[H - 1 - y][x] = colour


def disc(cx, cy, r, colour):
    for y in range(int(cy - r), int(cy + r) + 1):
        for x in range(int(cx - r), int(cx + r) + 1):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                put(x, y, colour)


def box(x0, y0, x1, y1, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            put(x, y, colour)


# hero: a knight's head and shoulders, standing on the region's bottom edge (pivot 0.5, 0)
box(16, 0, 48, 28, (40, 90, 200, 255))
disc(32, 40, 14, (240, 200, 160, 255))
box(18, 44, 46, 56, (150, 150, 160, 255))
disc(26, 40, 2, (20, 20, 20, 255))
disc(38, 40, 2, (20, 20, 20, 255))
# coin
disc(80, 16, 14, (200, 150, 20, 255))
disc(80, 16, 10, (250, 210, 60, 255))
# tower: stone body, battlements, a door and a flag
box(12, 64, 52, 160, (140, 130, 120, 255))
for x in range(8, 56, 12):
    box(x, 160, x + 8, 172, (120, 110, 100, 255))
box(26, 64, 38, 84, (70, 45, 25, 255))
box(31, 172, 33, 190, (60, 60, 60, 255))
for y in range(180, 190):
    for x in range(33, 33 + (190 - y)):
        put(x, y, (210, 40, 40, 255))
for row in range(100, 156, 14):
    box(12, row, 52, row + 1, (110, 100, 90, 255))
# arrow: pointing right (+x), a shaft with a head and fletching, so its turn shows
box(70, 39, 116, 41, (120, 80, 40, 255))
for i in range(8):
    box(116 + i, 40 - (7 - i), 117 + i, 40 + (7 - i) + 1, (190, 190, 200, 255))
for i in range(6):
    put(66 + i, 41 + i // 2 + 1, (230, 230, 230, 255))
    put(66 + i, 38 - i // 2, (230, 230, 230, 255))
# bar: plain white, tinted by whoever draws it (health and shield bars)
box(96, 0, 128, 4, (255, 255, 255, 255))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
out = sys.argv[1] if len(sys.argv) > 1 else "game/Assets/BundleResources/Atlas/CommonPage.png"
with open(out, "wb") as f:
    f.write(png)
