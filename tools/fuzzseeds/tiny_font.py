#!/usr/bin/env python3
"""Writes a small TrueType font of the project's own: a box for 'A' and one
for 'あ', the seed of the font-file fuzz target.

Usage: tiny_font.py OUT
"""
import struct
import sys


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def box_glyph(x0, y0, x1, y1):
    # One closed contour of four on-curve points, coordinates as shorts.
    pts = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
    out = struct.pack(">hhhhh", 1, x0, y0, x1, y1)
    out += struct.pack(">H", 3)  # end point of the contour
    out += struct.pack(">H", 0)  # no instructions
    out += bytes([0x01] * 4)  # on curve, two-byte coordinates
    prev = 0
    for x, _ in pts:
        out += struct.pack(">h", x - prev)
        prev = x
    prev = 0
    for _, y in pts:
        out += struct.pack(">h", y - prev)
        prev = y
    return out + b"\0" * (-len(out) % 2)


def main(path):
    upem = 1000
    glyphs = [b"", box_glyph(100, 0, 500, 700), box_glyph(80, -100, 920, 800)]
    advances = [500, 600, 1000]
    loca, glyf = [], b""
    for g in glyphs:
        loca.append(len(glyf) // 2)
        glyf += g
    loca.append(len(glyf) // 2)
    tables = {}
    tables[b"glyf"] = glyf
    tables[b"loca"] = struct.pack(">%dH" % len(loca), *loca)
    tables[b"head"] = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0,
                                  0x5F0F3CF5, 0x000B, upem, 0, 0, 0, -100, 920, 800, 0, 8, 2,
                                  0, 0)
    tables[b"hhea"] = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 0, 1000, 0,
                                  80, 500, 920, 1, 0, 0, 0, 0, 0, 0, len(glyphs))
    tables[b"maxp"] = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, len(glyphs), 4, 1, 0, 0, 2,
                                  0, 0, 0, 0, 0, 0, 0, 0)
    tables[b"hmtx"] = b"".join(struct.pack(">Hh", a, 0) for a in advances)
    # cmap format 4: 'A' (0x41) to glyph 1, 'あ' (0x3042) to glyph 2.
    segs = [(0x41, 0x41, 1), (0x3042, 0x3042, 2), (0xFFFF, 0xFFFF, 0)]
    n = len(segs)
    sub = struct.pack(">HHHHHHH", 4, 0, 0, n * 2, 4, 1, n * 2 - 4)
    sub += b"".join(struct.pack(">H", e) for _, e, _ in segs) + b"\0\0"
    sub += b"".join(struct.pack(">H", s) for s, _, _ in segs)
    sub += b"".join(struct.pack(">h", (g - s) if g else 1) for s, _, g in segs)
    sub += b"".join(struct.pack(">H", 0) for _ in segs)
    sub = sub[:2] + struct.pack(">H", len(sub)) + sub[4:]
    tables[b"cmap"] = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    name = "Sweetshop Seed".encode("utf-16-be")
    records = [(3, 1, 0x409, i, len(name), 0) for i in (1, 2, 4, 6)]
    tables[b"name"] = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records)) + b"".join(
        struct.pack(">HHHHHH", *r) for r in records) + name
    tables[b"post"] = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables[b"OS/2"] = struct.pack(">HhHHHhhhhhhhhhhh", 1, 600, 400, 5, 0, 650, 600, 0, 75, 650,
                                  600, 0, 350, 50, 300, 0) + b"\0" * 10 + b"\0" * 16 + \
        b"SWSH" + struct.pack(">HHHhhhHHII", 0x40, 0x41, 0x3042, 800, -200, 0, 800, 200, 1, 0)
    tags = sorted(tables)
    offset = 12 + 16 * len(tags)
    header = struct.pack(">IHHHH", 0x00010000, len(tags), 128, 3, len(tags) * 16 - 128)
    directory, body = b"", b""
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(header + directory + body)
    # The whole file's check adjustment, in the head table.
    head_at = offset + body.index(tables[b"head"])
    struct.pack_into(">I", font, head_at + 8, (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(font)


if __name__ == "__main__":
    main(sys.argv[1])
