#!/usr/bin/env python3
"""Draws the game view's control pictures into content/system/.

buttoneffect.png (128 wide): page arrows and their lit variants, minus and
plus and their lit variants, the three selection-marker pieces and the track
bar knob, each inside the source rectangle the game view's texture table
gives it. notes.png (63 wide): the notes strip. The output is the same byte
for byte on every run.

    python3 tools/draw_controls.py [output folder]
"""

import os
import struct
import sys
import zlib


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.put(i, j, c)

    def disc(self, cx, cy, r, c):
        for j in range(int(cy - r) - 1, int(cy + r) + 2):
            for i in range(int(cx - r) - 1, int(cx + r) + 2):
                if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                    self.put(i, j, c)

    def triangle(self, a, b, c, col):
        def side(p, q, r):
            return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])

        xs = [a[0], b[0], c[0]]
        ys = [a[1], b[1], c[1]]
        for j in range(int(min(ys)), int(max(ys)) + 1):
            for i in range(int(min(xs)), int(max(xs)) + 1):
                p = (i + 0.5, j + 0.5)
                d1, d2, d3 = side(a, b, p), side(b, c, p), side(c, a, p)
                neg = d1 < 0 or d2 < 0 or d3 < 0
                pos = d1 > 0 or d2 > 0 or d3 > 0
                if not (neg and pos):
                    self.put(i, j, col)

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


OUTLINE = (96, 52, 20, 255)
ARROW = (255, 176, 64, 255)
ARROW_LIT = (255, 232, 96, 255)
BUTTON = (120, 190, 250, 255)
BUTTON_LIT = (170, 225, 255, 255)
SIGN = (255, 255, 255, 255)
MARKER = (255, 96, 48, 255)
KNOB = (230, 230, 236, 255)


def arrow(p, x, y, w, h, left, fill):
    # An outlined triangle pointing sideways, filling its cell.
    tip_x = x + 1 if left else x + w - 1
    base_x = x + w - 2 if left else x + 1
    p.triangle((tip_x, y + h / 2), (base_x, y + 1), (base_x, y + h - 1), OUTLINE)
    inset = 2
    tip_x2 = tip_x + inset if left else tip_x - inset
    base_x2 = base_x - 1 if left else base_x + 1
    p.triangle((tip_x2, y + h / 2), (base_x2, y + 1 + inset), (base_x2, y + h - 1 - inset), fill)


def button(p, x, y, w, h, plus, fill):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2 - 0.5
    p.disc(cx, cy, r, OUTLINE)
    p.disc(cx, cy, r - 1.5, fill)
    bar = max(2, int(r / 3))
    length = int(r * 1.1)
    p.rect(int(cx - length / 2), int(cy - bar / 2), length, bar, SIGN)
    if plus:
        p.rect(int(cx - bar / 2), int(cy - length / 2), bar, length, SIGN)


def marker(p, x, y, w, h, part):
    # The outline of a marked row: left edge, stretchable middle, right edge.
    p.rect(x, y, w, 2, MARKER)
    p.rect(x, y + h - 2, w, 2, MARKER)
    if part == "left":
        p.rect(x, y, 2, h, MARKER)
    if part == "right":
        p.rect(x + w - 2, y, 2, h, MARKER)


def knob(p, x, y, w, h):
    p.rect(x + 1, y, w - 2, h, OUTLINE)
    p.rect(x, y + 1, w, h - 2, OUTLINE)
    p.rect(x + 1, y + 1, w - 2, h - 2, KNOB)
    p.rect(x + 2, y + h // 2 - 1, w - 4, 2, OUTLINE)


def notes():
    p = Picture(63, 22)
    p.rect(0, 0, 63, 22, (40, 40, 60, 200))
    for k, cx in enumerate((12, 32, 52)):
        head_y = 16 if k % 2 == 0 else 13
        p.disc(cx, head_y, 3.2, SIGN)
        p.rect(cx + 2, 3, 2, head_y - 3, SIGN)
        p.rect(cx + 2, 3, 5, 2, SIGN)
    return p


def button_effect():
    p = Picture(128, 113)
    arrow(p, 0, 57, 15, 20, True, ARROW)
    arrow(p, 15, 57, 15, 20, False, ARROW)
    arrow(p, 31, 57, 20, 26, True, ARROW_LIT)
    arrow(p, 52, 57, 20, 26, False, ARROW_LIT)
    button(p, 1, 85, 22, 21, False, BUTTON)
    button(p, 24, 85, 22, 21, True, BUTTON)
    button(p, 47, 85, 28, 28, False, BUTTON_LIT)
    button(p, 76, 85, 28, 28, True, BUTTON_LIT)
    marker(p, 70, 1, 7, 26, "left")
    marker(p, 78, 1, 8, 26, "centre")
    marker(p, 87, 1, 7, 26, "right")
    knob(p, 73, 57, 9, 23)
    return p


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "content", "system")
    os.makedirs(out, exist_ok=True)
    for name, picture in (("buttoneffect.png", button_effect()), ("notes.png", notes())):
        with open(os.path.join(out, name), "wb") as f:
            f.write(picture.png())


if __name__ == "__main__":
    main()
