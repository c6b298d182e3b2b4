#!/usr/bin/env python3
"""Draws the keypad frame's pictures into content/system/.

keypad01.png (512 wide): the whole keypad with its arrows and decide key,
the soft-key buttons (plain, lit, greyed, and the small developer ones), the
lit arrows and decide key, the two frames of the site logo, the notice lines
and the pad-switch marks. keypad02.png (512 wide): the soft-key bar's strips
and the two corner frames of the overlap mode. battery.png (128 wide): the
clock's digits, colon and AM/PM marks, fourteen battery levels and the charge
mark. Each piece fills the source rectangle the keypad's texture table gives
it; the output is the same byte for byte on every run.

    python3 tools/draw_keypad.py [output folder]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_controls import Picture  # noqa: E402

BODY = (226, 206, 178, 255)
BODY_EDGE = (150, 118, 86, 255)
PAD = (196, 170, 138, 255)
ARROW = (120, 84, 60, 255)
LIT = (255, 196, 84, 255)
LIT_EDGE = (214, 130, 40, 255)
KEY = (250, 244, 232, 255)
KEY_EDGE = (170, 140, 110, 255)
GREY = (200, 196, 190, 255)
GREY_EDGE = (160, 156, 150, 255)
INK = (60, 50, 44, 255)
LCD = (40, 40, 40, 255)
GREEN = (80, 190, 90, 255)
RED = (220, 70, 60, 255)


def framed(p, x, y, w, h, fill, edge):
    p.rect(x + 1, y, w - 2, h, edge)
    p.rect(x, y + 1, w, h - 2, edge)
    p.rect(x + 2, y + 2, w - 4, h - 4, fill)


def arrow(p, x, y, w, h, direction, fill):
    cx, cy = x + w / 2, y + h / 2
    r = min(w, h) * 0.36
    if direction == "up":
        pts = ((cx, cy - r), (cx - r * 1.3, cy + r * 0.8), (cx + r * 1.3, cy + r * 0.8))
    elif direction == "down":
        pts = ((cx, cy + r), (cx + r * 1.3, cy - r * 0.8), (cx - r * 1.3, cy - r * 0.8))
    elif direction == "left":
        pts = ((cx - r, cy), (cx + r * 0.8, cy + r * 1.3), (cx + r * 0.8, cy - r * 1.3))
    else:
        pts = ((cx + r, cy), (cx - r * 0.8, cy - r * 1.3), (cx - r * 0.8, cy + r * 1.3))
    p.triangle(pts[0], pts[1], pts[2], fill)


def lit_arrow(p, x, y, w, h, direction):
    framed(p, x, y, w, h, LIT, LIT_EDGE)
    arrow(p, x, y, w, h, direction, INK)


def keypad01():
    p = Picture(512, 256)
    # The keypad body: the arrows and the decide key are part of it.
    framed(p, 0, 0, 320, 160, BODY, BODY_EDGE)
    p.rect(100, 2, 120, 154, PAD)
    p.rect(76, 26, 168, 110, PAD)
    arrow(p, 104, 0, 109, 57, "up", ARROW)
    arrow(p, 106, 107, 109, 57, "down", ARROW)
    arrow(p, 79, 27, 56, 109, "left", ARROW)
    arrow(p, 186, 25, 56, 109, "right", ARROW)
    p.disc(160, 80, 30, KEY_EDGE)
    p.disc(160, 80, 27, KEY)
    p.rect(282, 140, 34, 16, LCD)  # behind the clock and the battery
    # Soft-key buttons: plain, lit, greyed.
    framed(p, 1, 161, 73, 37, KEY, KEY_EDGE)
    framed(p, 75, 161, 81, 47, LIT, LIT_EDGE)
    framed(p, 237, 161, 73, 34, GREY, GREY_EDGE)
    # Small developer buttons.
    framed(p, 0, 198, 38, 20, KEY, KEY_EDGE)
    framed(p, 320, 230, 41, 22, LIT, LIT_EDGE)
    framed(p, 237, 196, 37, 17, GREY, GREY_EDGE)
    # Lit arrows and decide key.
    lit_arrow(p, 322, 1, 109, 57, "up")
    lit_arrow(p, 322, 59, 109, 57, "down")
    lit_arrow(p, 322, 117, 56, 109, "left")
    lit_arrow(p, 379, 117, 56, 109, "right")
    p.disc(196, 200, 39, LIT_EDGE)
    p.disc(196, 200, 36, LIT)
    # The site logo, two frames of a turning leaf.
    p.disc(442.5, 22.5, 9, GREEN)
    p.rect(441, 14, 3, 18, INK)
    p.disc(464, 22.5, 9, GREEN)
    p.rect(455, 21, 18, 3, INK)
    # Notice lines (Japanese, English): rows of small strokes.
    for y0 in (0, 53):
        p.rect(432, y0, 52, 12, (0, 0, 0, 0))
        for i in range(0, 52, 4 if y0 == 0 else 3):
            p.rect(432 + i, y0 + 4, 2, 5, INK)
    # Pad-switch marks: on and off.
    framed(p, 432, 65, 22, 12, GREEN, INK)
    framed(p, 454, 65, 21, 12, RED, INK)
    return p


def keypad02():
    p = Picture(512, 208)
    framed(p, 0, 0, 320, 65, BODY, BODY_EDGE)
    # The strip above the view: its lower edge meets the view.
    p.rect(0, 67, 320, 50, BODY)
    p.rect(0, 113, 320, 4, BODY_EDGE)
    # The strip below the view: its upper edge meets the view.
    p.rect(0, 118, 320, 90, BODY)
    p.rect(0, 118, 320, 4, BODY_EDGE)
    # The corner frames of the overlap mode.
    framed(p, 320, 0, 85, 46, BODY, BODY_EDGE)
    framed(p, 320, 46, 85, 46, BODY, BODY_EDGE)
    return p


SEGMENTS = {  # a b c d e f g
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc",
    5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def digit(p, x, y, n, c):
    segs = SEGMENTS[n]
    if "a" in segs:
        p.rect(x + 1, y, 6, 1, c)
    if "g" in segs:
        p.rect(x + 1, y + 4, 6, 2, c)
    if "d" in segs:
        p.rect(x + 1, y + 9, 6, 1, c)
    if "f" in segs:
        p.rect(x, y + 1, 2, 4, c)
    if "b" in segs:
        p.rect(x + 6, y + 1, 2, 4, c)
    if "e" in segs:
        p.rect(x, y + 5, 2, 4, c)
    if "c" in segs:
        p.rect(x + 6, y + 5, 2, 4, c)


def battery_level(p, x, y, k, charge=False):
    p.rect(x, y, 19, 11, KEY)
    p.rect(x + 1, y + 1, 17, 9, LCD)
    p.rect(x + 19, y + 3, 2, 5, KEY)
    if charge:
        p.triangle((x + 11, y + 1), (x + 5, y + 6), (x + 10, y + 6), LIT)
        p.triangle((x + 8, y + 10), (x + 14, y + 5), (x + 9, y + 5), LIT)
        return
    fill = round(15 * k / 13)
    colour = RED if k <= 2 else GREEN
    p.rect(x + 2, y + 2, fill, 7, colour)


def battery():
    p = Picture(128, 64)
    for n in range(10):
        digit(p, 2 + 10 * n, 1, n, KEY)
    p.rect(103, 3, 1, 2, KEY)
    p.rect(103, 7, 1, 2, KEY)
    for x0, y0, a in ((106, 1, "A"), (106, 7, "P")):
        p.rect(x0, y0, 10, 5, KEY_EDGE)
        p.rect(x0 + 1, y0 + 1, 3 if a == "A" else 2, 3, KEY)
    for k in range(14):
        battery_level(p, 21 * (k % 5), 15 + 12 * (k // 5), k)
    battery_level(p, 84, 39, 0, charge=True)
    return p


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "content", "system")
    os.makedirs(out, exist_ok=True)
    for name, picture in (("keypad01.png", keypad01()), ("keypad02.png", keypad02()),
                          ("battery.png", battery())):
        with open(os.path.join(out, name), "wb") as f:
            f.write(picture.png())


if __name__ == "__main__":
    main()
