#!/usr/bin/env python3
"""Draws the icon set (facilities, and the emotes of the workers' bubbles) as 64x64 PNGs under
assets/Resources/Icons.

Flat shapes on a transparent background, anti-aliased by 4x4 supersampling. Only the standard
library is used: the PNG is written by hand with zlib. Run from anywhere; the output is
committed, so rerun it after changing a drawing.
"""

import math
import os
import struct
import zlib

SIZE = 64
SAMPLES = 4

WHITE = (255, 255, 255)
DARK = (40, 48, 60)
RED = (214, 60, 52)
BLUE = (48, 110, 200)
YELLOW = (245, 190, 40)
GREEN = (60, 170, 90)
GREY = (130, 140, 150)
BROWN = (150, 100, 60)
ORANGE = (240, 140, 40)
PORCELAIN = (225, 232, 240)


# Shapes answer whether a point (in pixels, y down) is inside them.
def rect(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def half_disc(cx, cy, r):
    """The lower half of a disc."""
    return lambda x, y: y >= cy and (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                hit = not hit
        return hit
    return inside


def line(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def star(cx, cy, r_out, r_in, points=5):
    corners = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        angle = math.pi * i / points - math.pi / 2
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return corners


# Drawings shared by the colours of the lines: (main colour, darker shade).
LINES = {
    "red": (RED, (170, 40, 36)),
    "blue": (BLUE, (36, 90, 170)),
    "yellow": (YELLOW, (200, 150, 20)),
}


def bus(body, stripe):
    return [
        (rect(6, 14, 58, 48, 6), body),
        (rect(10, 18, 22, 30, 2), WHITE),
        (rect(26, 18, 38, 30, 2), WHITE),
        (rect(42, 18, 54, 30, 2), WHITE),
        (rect(6, 36, 58, 39), stripe),
        (circle(18, 49, 6), DARK),
        (circle(46, 49, 6), DARK),
        (circle(18, 49, 2.5), GREY),
        (circle(46, 49, 2.5), GREY),
    ]


def stop(sign):
    return [
        (rect(29, 22, 35, 60), GREY),
        (circle(32, 18, 14), sign),
        (circle(32, 18, 10), WHITE),
        (rect(26, 12, 38, 24, 2), sign),
        (rect(20, 58, 44, 62, 2), DARK),
    ]


def seat(back, cushion):
    return [
        (rect(16, 6, 46, 38, 6), back),
        (rect(12, 36, 52, 46, 4), cushion),
        (rect(16, 46, 21, 60), DARK),
        (rect(43, 46, 48, 60), DARK),
    ]


def brush(head, bristles):
    return [
        (line(46, 8, 30, 34, 7), BROWN),
        (rect(20, 32, 40, 40, 2), GREY),
        (polygon([(18, 40), (42, 40), (46, 58), (14, 58)]), head),
        *[(line(20 + 6 * i, 46, 19 + 7 * i, 58, 1.5), bristles) for i in range(5)],
    ]


# Emotes shown in a worker's bubble: a white round bubble with a tail and a face inside.
FACE = (250, 204, 60)
FACE_DARK = (120, 72, 20)
TEAR = (80, 160, 240)
FLAME = (240, 110, 30)


def arc(cx, cy, r_out, r_in, lower):
    """Part of a ring below (a smile) or above (a frown) its centre line."""
    band = ring(cx, cy, r_out, r_in)
    return lambda x, y: band(x, y) and ((y >= cy) if lower else (y <= cy))


def bubble(face, *features):
    return [
        (polygon([(22, 52), (16, 63), (34, 56)]), WHITE),
        (circle(32, 30, 29), WHITE),
        (circle(32, 30, 23), face),
        *features,
    ]


def eyes(y=25, r=3.2):
    return [(circle(24, y, r), FACE_DARK), (circle(40, y, r), FACE_DARK)]


EMOTES = {
    "normal": bubble(FACE, *eyes(), (rect(23, 38, 41, 41, 1.5), FACE_DARK)),
    "happy": bubble(FACE, *eyes(), (arc(32, 31, 12, 9, True), FACE_DARK)),
    "super_happy": bubble(FACE, (arc(24, 27, 5, 2.5, False), FACE_DARK),
                          (arc(40, 27, 5, 2.5, False), FACE_DARK),
                          (half_disc(32, 33, 12), FACE_DARK),
                          (half_disc(32, 40, 6), (230, 90, 90))),
    "sad": bubble(FACE, *eyes(), (arc(32, 45, 10, 7, False), FACE_DARK)),
    "sad_crying": bubble(FACE, *eyes(), (arc(32, 45, 10, 7, False), FACE_DARK),
                         (polygon([(21, 29), (17, 40), (25, 40)]), TEAR),
                         (circle(21, 40, 4), TEAR)),
    "mad": bubble((235, 90, 60), *eyes(27), (line(17, 17, 28, 22, 3), FACE_DARK),
                  (line(47, 17, 36, 22, 3), FACE_DARK), (arc(32, 45, 10, 7, False), FACE_DARK)),
    "heat": bubble((250, 150, 60), *eyes(), (rect(23, 38, 41, 41, 1.5), FACE_DARK),
                   (polygon([(46, 10), (41, 20), (51, 20)]), TEAR), (circle(46, 20, 5), TEAR)),
    "fire": [
        (polygon([(22, 52), (16, 63), (34, 56)]), WHITE),
        (circle(32, 30, 29), WHITE),
        (polygon([(32, 6), (46, 26), (48, 40), (40, 52), (24, 52), (16, 40), (20, 24), (26, 32)]),
         FLAME),
        (polygon([(32, 24), (40, 38), (38, 48), (26, 48), (24, 38)]), YELLOW),
    ],
    "angel": bubble(FACE, (ring(32, 11, 9, 6.5), YELLOW), *eyes(27), (arc(32, 33, 11, 8, True), FACE_DARK)),
    "devil": bubble((200, 60, 170), (polygon([(14, 14), (16, 2), (24, 10)]), (150, 30, 120)),
                    (polygon([(50, 14), (48, 2), (40, 10)]), (150, 30, 120)), *eyes(27),
                    (arc(32, 33, 11, 8, True), FACE_DARK)),
}


ICONS = {
    "bus": bus(RED, (170, 40, 36)),
    **{f"bus_{name}": bus(*LINES[name]) for name in ("blue", "yellow")},
    "stop": stop(BLUE),
    **{f"stop_{name}": stop(LINES[name][0]) for name in ("red", "yellow")},
    "charging": [
        (rect(14, 8, 50, 60, 6), GREEN),
        (rect(20, 14, 44, 26, 2), WHITE),
        (polygon([(36, 30), (24, 46), (31, 46), (28, 58), (40, 40), (33, 40)]), YELLOW),
    ],
    "office": [
        (rect(12, 8, 52, 60, 2), BLUE),
        *[(rect(18 + 11 * c, 14 + 10 * r, 24 + 11 * c, 20 + 10 * r), WHITE)
          for r in range(4) for c in range(3)],
        (rect(27, 50, 37, 60), DARK),
    ],
    "chill_room": [
        (rect(8, 18, 56, 40, 6), ORANGE),
        (rect(4, 30, 14, 52, 4), (200, 110, 30)),
        (rect(50, 30, 60, 52, 4), (200, 110, 30)),
        (rect(14, 38, 50, 50, 3), (250, 175, 90)),
        (line(32, 40, 32, 50, 1.5), (200, 110, 30)),
        (rect(10, 52, 15, 58), DARK),
        (rect(49, 52, 54, 58), DARK),
        (rect(26, 4, 38, 14, 3), WHITE),
        (ring(40, 9, 4, 2), WHITE),
    ],
    "toilet": [
        (rect(14, 2, 50, 24, 4), DARK),
        (rect(17, 5, 47, 21, 2), PORCELAIN),
        (rect(38, 9, 44, 12, 1), GREY),
        (rect(22, 48, 42, 61, 2), DARK),
        (rect(25, 48, 39, 58, 1), PORCELAIN),
        (half_disc(32, 30, 22), DARK),
        (half_disc(32, 30, 19), PORCELAIN),
        (rect(8, 26, 56, 35, 4), DARK),
        (rect(11, 28, 53, 32, 2), WHITE),
    ],
    "garage": [
        (polygon([(4, 28), (32, 6), (60, 28)]), RED),
        (rect(10, 26, 54, 60), (200, 200, 205)),
        (rect(16, 34, 48, 60), DARK),
        *[(rect(16, 37 + 6 * i, 48, 39 + 6 * i), GREY) for i in range(4)],
    ],
    "brush": brush(BLUE, (30, 80, 160)),
    **{f"brush_{name}": brush(*LINES[name]) for name in ("red", "yellow")},
    "lift": [
        (rect(8, 50, 56, 58, 2), DARK),
        (rect(14, 20, 18, 50), GREY),
        (rect(46, 20, 50, 50), GREY),
        (rect(8, 16, 56, 22, 2), YELLOW),
        (polygon([(32, 26), (24, 38), (40, 38)]), ORANGE),
        (rect(29, 36, 35, 46), ORANGE),
    ],
    "seat": seat(BLUE, (36, 90, 170)),
    **{f"seat_{name}": seat(*LINES[name]) for name in ("red", "yellow")},
    "bench": [
        (rect(6, 18, 58, 26, 2), BROWN),
        (rect(6, 30, 58, 38, 2), BROWN),
        (rect(4, 40, 60, 46, 2), (120, 80, 48)),
        (rect(10, 46, 15, 60), DARK),
        (rect(49, 46, 54, 60), DARK),
    ],
    "coin": [
        (circle(32, 32, 26), (220, 160, 20)),
        (circle(32, 32, 21), YELLOW),
        (ring(32, 32, 21, 19), (220, 160, 20)),
        (polygon(star(32, 33, 14, 6)), (220, 160, 20)),
    ],
    **{f"emoji_{name}": shapes for name, shapes in EMOTES.items()},
}


def pointing_hand():
    """A white hand with a dark outline whose index finger points up: its tip, at the middle of
    the top edge, is the point it shows."""
    def parts(grow):
        return [
            rect(26 - grow, 2 - grow, 38 + grow, 40, 6 + grow),            # index finger
            rect(16 - grow, 30 - grow, 50 + grow, 54 + grow, 9 + grow),    # palm and knuckles
            rect(8 - grow, 34 - grow, 22 + grow, 44 + grow, 5 + grow),     # thumb
        ]
    cuff = [(rect(18, 52, 48, 63, 2), DARK), (rect(21, 55, 45, 62, 1), BLUE)]
    knuckles = [(line(38, 34, 38, 42, 1.2), DARK), (line(44, 35, 44, 42, 1.2), DARK)]
    return ([(shape, DARK) for shape in parts(2.5)] +
            [(shape, WHITE) for shape in parts(0)] + knuckles + cuff)


ICONS["hand"] = pointing_hand()


def render(shapes):
    pixels = bytearray(SIZE * SIZE * 4)
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) * step
                    y = py + (sy + 0.5) * step
                    colour = None
                    for shape, fill in shapes:
                        if shape(x, y):
                            colour = fill
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1.0
            at = (py * SIZE + px) * 4
            if a > 0:
                pixels[at:at + 4] = bytes((round(r / a), round(g / a), round(b / a),
                                           round(255 * a / (SAMPLES * SAMPLES))))
    return bytes(pixels)


def png(width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\x00" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folder = os.path.join(root, "assets", "Resources", "Icons")
    os.makedirs(folder, exist_ok=True)
    for name, shapes in ICONS.items():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(SIZE, SIZE, render(shapes)))
    print(f"wrote {len(ICONS)} icons to {os.path.normpath(folder)}")


if __name__ == "__main__":
    main()
