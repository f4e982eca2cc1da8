#!/usr/bin/env python3
"""Draws the office tileset image used by the level maps: assets/levels/tilesets/office.png.

Eight 32-pixel tiles in one row, plain shapes in flat colours so that a level reads clearly in
the Tiled editor and in the game until painted art replaces them:
0 floor, 1 wall, 2 platform, 3 trap (spikes), 4 crate, 5 desk, 6 window, 7 plant.
Run it from the repository root; it writes the PNG with the standard library only.
"""
import struct
import zlib
from pathlib import Path

TILE = 32
COLUMNS = 8
OUT = Path("assets/levels/tilesets/office.png")

FLOOR = (120, 110, 100)
WALL = (80, 90, 110)
PLATFORM = (150, 120, 70)
TRAP = (200, 40, 40)
CRATE = (170, 120, 60)
DESK = (110, 80, 50)
WINDOW = (150, 200, 230)
PLANT = (60, 150, 70)
EDGE = (30, 30, 30)
CLEAR = (0, 0, 0, 0)


def tile_pixel(index, x, y):
    """The RGBA colour of pixel (x, y) of tile `index`; y counts down from the top."""
    edge = x in (0, TILE - 1) or y in (0, TILE - 1)
    if index == 0:
        return (*(EDGE if edge or y == 6 else FLOOR), 255)
    if index == 1:
        brick = y % 8 == 0 or (x + (8 if (y // 8) % 2 else 0)) % 16 == 0
        return (*(EDGE if edge or brick else WALL), 255)
    if index == 2:
        return (*(EDGE if edge else PLATFORM), 255) if y < 12 else CLEAR
    if index == 3:
        # Spikes pointing up from the bottom of the tile.
        column = x % 8
        top = TILE - 1 - 3 * min(column, 7 - column) * 2
        return (*TRAP, 255) if y >= max(top, 8) else CLEAR
    if index == 4:
        cross = abs(x - y) < 2 or abs(x - (TILE - 1 - y)) < 2
        return (*(EDGE if edge or cross else CRATE), 255)
    if index == 5:
        top = y < 8
        legs = x < 4 or x >= TILE - 4
        return (*(EDGE if edge and top else DESK), 255) if top or legs else CLEAR
    if index == 6:
        bar = x == TILE // 2 or y == TILE // 2
        return (*(EDGE if edge or bar else WINDOW), 255)
    pot = y >= 22 and 8 <= x < 24
    leaf = (x - 16) ** 2 + (y - 12) ** 2 < 90
    return (*(DESK if pot else PLANT), 255) if pot or leaf else CLEAR


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[tile_pixel(x // TILE, x % TILE, y) for x in range(TILE * COLUMNS)]
            for y in range(TILE)]
    OUT.write_bytes(png(TILE * COLUMNS, TILE, rows))
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
