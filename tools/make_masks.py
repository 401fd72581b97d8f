#!/usr/bin/env python3
"""Draws the painted shapes of the time-of-day feature as 64x64 PNGs under
assets/Resources/Textures: white, with the shape in the alpha channel.

    ShadowRound   a soft disc (trees, the fountain)
    ShadowBox     a soft rounded square (buildings, shelters, buses, walls)
    LightPool     a pool of light, brightest in the middle

The shadow and light planes of the depot (tools/make_depot.py) are drawn with them. Only the
standard library is used; the output is committed, so rerun it after changing a shape.
"""

import math
import os

from make_icons import png

SIZE = 64


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3.0 - 2.0 * t)


def round_shadow(u, v):
    """u, v from -1 to 1 across the image."""
    return 1.0 - smoothstep(0.35, 1.0, math.hypot(u, v))


def box_shadow(u, v):
    # The distance outside a rounded square, fading out towards the image's edge.
    half, radius = 0.55, 0.25
    qx, qy = max(abs(u) - half, 0.0), max(abs(v) - half, 0.0)
    outside = math.hypot(qx, qy) - radius
    return 1.0 - smoothstep(-0.2, 0.2, outside)


def light_pool(u, v):
    r = min(math.hypot(u, v), 1.0)
    return (1.0 - r * r) ** 2


SHAPES = {"ShadowRound": round_shadow, "ShadowBox": box_shadow, "LightPool": light_pool}


def draw(shape):
    pixels = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            u = (x + 0.5) / SIZE * 2.0 - 1.0
            v = (y + 0.5) / SIZE * 2.0 - 1.0
            pixels += bytes((255, 255, 255, round(255 * min(max(shape(u, v), 0.0), 1.0))))
    return bytes(pixels)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folder = os.path.join(root, "assets", "Resources", "Textures")
    os.makedirs(folder, exist_ok=True)
    for name, shape in SHAPES.items():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(SIZE, SIZE, draw(shape)))
    print(f"wrote {len(SHAPES)} masks to {os.path.normpath(folder)}")


if __name__ == "__main__":
    main()
