#!/usr/bin/env python3
"""Draws the pictures of the start assistant into data/bitmaps as PNG files:
the start button in its four states, the assistant's picture and the tick.

    python3 scripts/pictures.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "bitmaps")


def png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def canvas(size, colour=(0, 0, 0, 0)):
    return [[colour for _ in range(size)] for _ in range(size)]


def button(face, light, dark, arrow, pressed=False, focused=False):
    size = 32
    p = canvas(size)
    for y in range(size):
        for x in range(size):
            edge_tl = x < 2 or y < 2
            edge_br = x >= size - 2 or y >= size - 2
            if edge_br:
                p[y][x] = light if pressed else dark
            elif edge_tl:
                p[y][x] = dark if pressed else light
            else:
                p[y][x] = face
    shift = 1 if pressed else 0
    # A triangle pointing right: "start".
    for y in range(9, 23):
        half = min(y - 9, 22 - y)
        for x in range(11, 11 + half + 1 + half // 2):
            p[y + shift][x + shift] = arrow
    if focused:
        for i in range(4, size - 4, 2):
            for x, y in ((i, 4), (i, size - 5), (4, i), (size - 5, i)):
                p[y][x] = (20, 20, 20, 255)
    return p


def picture():
    size = 40
    p = canvas(size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= 19:
                p[y][x] = (30, 90, 170, 255) if d > 17 else (60, 130, 210, 255)
    for y in range(9, 13):
        for x in range(18, 22):
            p[y][x] = (255, 255, 255, 255)
    for y in range(16, 31):
        for x in range(18, 22):
            p[y][x] = (255, 255, 255, 255)
    return p


def tick():
    size = 24
    p = canvas(size)
    green = (20, 140, 40, 255)
    for x in range(3, 21):
        y = 13 + (x - 3) if x < 9 else 19 - (x - 9)
        for t in range(-1, 2):
            if 0 <= y + t < size:
                p[y + t][x] = green
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    face, light, dark, white = (40, 150, 120, 255), (150, 220, 200, 255), (10, 70, 55, 255), (255, 255, 255, 255)
    grey, grey_light, grey_dark = (170, 170, 170, 255), (220, 220, 220, 255), (110, 110, 110, 255)
    png(os.path.join(OUT, "frun_bmbttnu.png"), button(face, light, dark, white))
    png(os.path.join(OUT, "frun_bmbttnd.png"), button((25, 115, 90, 255), light, dark, white, pressed=True))
    png(os.path.join(OUT, "frun_bmbttnf.png"), button(face, light, dark, white, focused=True))
    png(os.path.join(OUT, "frun_bmbttnx.png"), button(grey, grey_light, grey_dark, (230, 230, 230, 255)))
    png(os.path.join(OUT, "13701.png"), picture())
    png(os.path.join(OUT, "13708.png"), tick())
    png(os.path.join(OUT, "13709.png"), tick())


if __name__ == "__main__":
    main()
