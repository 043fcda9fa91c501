#!/usr/bin/env python3
"""Draws the palette's pictures as RGBA PNG files into resources/pictures/.

Standard library only. Shapes are tests of a point; every pixel is sampled 4 x 4
times for smooth edges. The output is byte-for-byte reproducible.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SAMPLES = 4

# --- shapes: functions (x, y) -> bool in pixel units, (0, 0) the top-left corner ---


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, inner, outer):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def stroke(points, width):
    """A polyline of the given width with round joints."""
    half = width / 2

    def near(x, y):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half:
                return True
        return False
    return near


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def above(shape, limit):
    return lambda x, y: y < limit and shape(x, y)


# --- painting ---


def rgba(value, alpha=255):
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255, alpha)


def paint(width, height, layers, opacity=1.0):
    """Composites (shape, colour) layers, first at the bottom; returns RGBA rows."""
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            r = g = b = a = 0.0  # premultiplied
            for shape, (cr, cg, cb, ca) in layers:
                hits = sum(shape(px + ox, py + oy) for oy in offsets for ox in offsets)
                if not hits:
                    continue
                alpha = ca / 255 * hits / (SAMPLES * SAMPLES)
                r = cr * alpha + r * (1 - alpha)
                g = cg * alpha + g * (1 - alpha)
                b = cb * alpha + b * (1 - alpha)
                a = alpha + a * (1 - alpha)
            if a > 0:
                row += bytes((round(r / a), round(g / a), round(b / a), round(a * opacity * 255)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


# --- the pictures ---


def plate_marker():
    # Marks the row whose plate is open in the editor, over the plate's light tint.
    return 20, 20, [(polygon([(4, 4), (13, 10), (4, 16)]), rgba(0x2B2B2B))]


def edit_button():
    # White lower-right half over the coloured frame: the two-coloured square.
    return 20, 20, [(polygon([(20, 0), (20, 20), (0, 20)]), rgba(0xFFFFFF))]


def colour_face():
    # Laid over a coloured square: a white frame and a small colour wheel, the rest clear.
    frame = minus(rounded(1, 1, 19, 19, 3), rounded(3, 3, 17, 17, 1.5))
    wheel = [(disc(14, 14, 4.6), rgba(0xFFFFFF))]
    for quarter, colour in enumerate((0xE53935, 0xFDD835, 0x43A047, 0x1E88E5)):
        start = quarter * math.pi / 2

        def sector(x, y, start=start):
            angle = math.atan2(y - 14, x - 14) % (2 * math.pi)
            return start <= angle < start + math.pi / 2 and (x - 14) ** 2 + (y - 14) ** 2 <= 3.5 ** 2
        wheel.append((sector, rgba(colour)))
    return 20, 20, [(frame, rgba(0xFFFFFF, 230))] + wheel


def padlock(closed, fill, edge):
    # The open shackle is lifted and its right leg stands clear of the body.
    cy = 8.0 if closed else 5.4
    right_end = 10 if closed else cy + 0.5
    shackle = union(above(ring(10, cy, 2.2, 4.4), cy), rect(5.6, cy, 7.8, 10), rect(12.2, cy, 14.4, right_end))
    shackle_edge = union(above(ring(10, cy, 1.2, 5.4), cy), rect(4.6, cy, 8.8, 10),
                         rect(11.2, cy, 15.4, right_end + 1))
    body = rounded(4, 9.5, 16, 17, 1.5)
    body_edge = rounded(3, 8.5, 17, 18, 2.5)
    keyhole = union(disc(10, 12.3, 1.3), rect(9.45, 12.3, 10.55, 15))
    return 20, 18, [
        (shackle_edge, rgba(edge)),
        (shackle, rgba(fill)),
        (body_edge, rgba(edge)),
        (body, rgba(fill)),
        (keyhole, rgba(edge)),
    ]


def greyed(picture, opacity=0.45):
    """The picture drawn whole, then made see-through, so that its layers do not add up."""
    width, height, layers = picture
    return width, height, layers, opacity


def trash(highlighted):
    # Only the left 26 pixels of this 100 x 25 canvas lie inside the palette.
    lift = -1 if highlighted else 0
    body = polygon([(5, 8), (19, 8), (17.5, 23), (6.5, 23)])
    body_edge = polygon([(4, 7), (20, 7), (18.4, 24), (5.6, 24)])
    lid = rounded(3, 4 + lift, 21, 7 + lift, 1)
    lid_edge = rounded(2, 3 + lift, 22, 8 + lift, 1.5)
    handle = minus(rounded(8.5, 1 + lift, 15.5, 5 + lift, 1.5), rect(10, 2.5 + lift, 14, 5 + lift))
    ribs = union(*(stroke([(x, 10.5), (x + (12 - x) * 0.08, 20.5)], 1.2) for x in (9, 12, 15)))
    fill, edge, rib = (0xE53935, 0x4A0A0A, 0xFFFFFF) if highlighted else (0xF2F2F2, 0x333333, 0x7A7A7A)
    return 100, 25, [
        (body_edge, rgba(edge)),
        (body, rgba(fill)),
        (ribs, rgba(rib)),
        (handle, rgba(edge)),
        (lid_edge, rgba(edge)),
        (lid, rgba(fill)),
    ]


def hide_button(under_pointer):
    if under_pointer:
        return 10, 10, [(disc(5, 5, 4.8), rgba(0x8A5A00)), (disc(5, 5, 4.0), rgba(0xF5A623)),
                        (rect(2.6, 4.3, 7.4, 5.7), rgba(0x5A3A00))]
    return 10, 10, [(disc(5, 5, 4.8), rgba(0x555555)), (disc(5, 5, 4.0), rgba(0xB8B8B8))]


def icon():
    layers = [(rounded(2, 2, 62, 62, 12), rgba(0x3B4252)),
              (rounded(6, 6, 58, 58, 9), rgba(0xDBC800))]
    for k, colour in enumerate((0xDBC800, 0xA5680B, 0x67AD7A, 0xBA0014, 0x6B59D8)):
        x = 11 + 9 * k
        if k == 0:
            layers.append((rect(x - 1, 10, x + 8, 19), rgba(0xFFF7B0)))
        layers.append((rect(x, 11, x + 7, 18), rgba(colour)))
    for n in range(3):
        y = 24 + 10 * n
        layers.append((rounded(10, y, 44, y + 7, 1.5), rgba(0xFFF7B0)))
        layers.append((rect(13, y + 3, 13 + (20, 26, 14)[n], y + 4), rgba(0x6B6B6B)))
        layers.append((rect(47, y, 54, y + 7), rgba(0xFFF7B0)))
        layers.append((polygon([(54, y), (54, y + 7), (47, y + 7)]), rgba(0xFFFFFF)))
    return 64, 64, layers


PICTURES = {
    "pointe1.png": plate_marker,
    "triangleBlanc2.png": edit_button,
    "pourcouleur.png": colour_face,
    "icone64.png": icon,
    "FermeT.png": lambda: padlock(True, 0xE0E0E0, 0x4A4A4A),
    "FermeB.png": lambda: padlock(True, 0xFFFFFF, 0x000000),
    "FermeG.png": lambda: greyed(padlock(True, 0xC8C8C8, 0x8C8C8C)),
    "OuvertT.png": lambda: padlock(False, 0xE0E0E0, 0x4A4A4A),
    "OuvertB.png": lambda: padlock(False, 0xFFFFFF, 0x000000),
    "OuvertG.png": lambda: greyed(padlock(False, 0xC8C8C8, 0x8C8C8C)),
    "corbeilleAT.png": lambda: trash(False),
    "corbeilleAB.png": lambda: trash(True),
    "miniA.png": lambda: hide_button(True),
    "MiniB 2.png": lambda: hide_button(False),
}


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "pictures"
    out.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        width, height, *rest = draw()
        (out / name).write_bytes(png(width, height, paint(width, height, *rest)))
        print(f"{out / name}: {width} x {height}")


if __name__ == "__main__":
    main()
