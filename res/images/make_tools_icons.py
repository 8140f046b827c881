#!/usr/bin/env python3
"""Draws the two picture buttons of the Tools dialog's "Setup" group as .ico files.

tools_colors.ico: four colour swatches, for "Dialog Color Settings".
tools_advanced.ico: a grey gear, for "Advanced Settings".
Each holds 16 and 32 pixel images in 32-bit colour with alpha, drawn from shapes with 4 x 4
samples a pixel. Usage: make_tools_icons.py [FOLDER] (default: this script's folder).
"""
import math
import os
import struct
import sys

SAMPLES = 4


def swatches(x, y):
    """The colour (r, g, b) at x, y in a unit square, or None outside the shape."""
    colours = [[(0xD8, 0x30, 0x30), (0x30, 0xA0, 0x40)], [(0x30, 0x60, 0xD8), (0xF0, 0xC0, 0x20)]]
    edge = (0x40, 0x40, 0x40)
    lo, hi, gap = 0.06, 0.94, 0.04
    if not (lo <= x <= hi and lo <= y <= hi):
        return None
    mid = 0.5
    if abs(x - mid) < gap or abs(y - mid) < gap:
        return None
    col, row = int(x > mid), int(y > mid)
    # A thin dark border round each swatch.
    left = lo if col == 0 else mid + gap
    right = mid - gap if col == 0 else hi
    top = lo if row == 0 else mid + gap
    bottom = mid - gap if row == 0 else hi
    border = 0.06
    if min(x - left, right - x, y - top, bottom - y) < border:
        return edge
    return colours[row][col]


def gear(x, y):
    """A gear of eight teeth with a hole, or None outside it."""
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r < 0.14:
        return None
    angle = math.atan2(dy, dx)
    tooth = math.cos(8 * angle) > 0.1
    outer = 0.47 if tooth else 0.35
    if r > outer:
        return None
    if r > outer - 0.07 or r < 0.2:
        return (0x50, 0x50, 0x58)
    return (0xA0, 0xA4, 0xAC)


def render(shape, size):
    """Rows of (b, g, r, a), top row first."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0]
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shape((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if c:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                r, g, b = (acc[i] // hits for i in range(3))
                row.append((b, g, r, 255 * hits // (SAMPLES * SAMPLES)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def icon_image(rows):
    """One icon image: a bitmap header of twice the height, the colours bottom-up, the mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes(p) for row in reversed(rows) for p in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def write_icon(path, shape):
    images = [(size, icon_image(render(shape, size))) for size in (16, 32)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(path, "wb") as f:
        f.write(out)


def main(folder):
    write_icon(os.path.join(folder, "tools_colors.ico"), swatches)
    write_icon(os.path.join(folder, "tools_advanced.ico"), gear)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
