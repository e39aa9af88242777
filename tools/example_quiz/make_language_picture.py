#!/usr/bin/env python3
"""Writes examples/EN.BMP, the language picture that goes with the English block of
examples/qzr_lang.asc: a 201 x 202 Windows bitmap, 24 bits per pixel, showing the
letters "EN" in white on the deep blue of the game window inside a gold frame.

Standard library only. Run from anywhere:
python3 tools/example_quiz/make_language_picture.py
"""

import struct
from pathlib import Path

WIDTH, HEIGHT = 201, 202
DEEP_BLUE = (0x0B, 0x1E, 0x5B)
GOLD = (0xE8, 0xB9, 0x23)
WHITE = (0xFF, 0xFF, 0xFF)
BACKGROUND = (0xFF, 0xFF, 0xFF)

FRAME_MARGIN = 8
FRAME_WIDTH = 7
CORNER_RADIUS = 28
SCALE = 10  # pixels per glyph cell
GLYPHS = {
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
}
LETTER_GAP = 2  # cells between letters


def inside_rounded_box(x, y, left, top, right, bottom, radius):
    """Whether (x, y) lies in the box with rounded corners."""
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def text_cells(text):
    """The set of (column, row) cells the text covers, and its size in cells."""
    cells = set()
    column = 0
    for letter in text:
        for row, line in enumerate(GLYPHS[letter]):
            for offset, mark in enumerate(line):
                if mark == "#":
                    cells.add((column + offset, row))
        column += len(GLYPHS[letter][0]) + LETTER_GAP
    return cells, column - LETTER_GAP, len(GLYPHS[text[0]])


def picture():
    cells, columns, rows = text_cells("EN")
    text_left = (WIDTH - columns * SCALE) // 2
    text_top = (HEIGHT - rows * SCALE) // 2
    outer = (FRAME_MARGIN, FRAME_MARGIN, WIDTH - 1 - FRAME_MARGIN, HEIGHT - 1 - FRAME_MARGIN)
    inner = (outer[0] + FRAME_WIDTH, outer[1] + FRAME_WIDTH,
             outer[2] - FRAME_WIDTH, outer[3] - FRAME_WIDTH)
    pixels = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            colour = BACKGROUND
            if inside_rounded_box(x, y, *outer, CORNER_RADIUS):
                colour = GOLD
            if inside_rounded_box(x, y, *inner, CORNER_RADIUS - FRAME_WIDTH):
                colour = DEEP_BLUE
                cell = ((x - text_left) // SCALE, (y - text_top) // SCALE)
                if x >= text_left and y >= text_top and cell in cells:
                    colour = WHITE
            row.append(colour)
        pixels.append(row)
    return pixels


def bitmap(pixels):
    """The bytes of a bottom-up 24-bit Windows bitmap."""
    row_size = (WIDTH * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        line += bytes(row_size - len(line))
        data += line
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + bytes(data)


def main():
    target = Path(__file__).resolve().parents[2] / "examples" / "EN.BMP"
    target.write_bytes(bitmap(picture()))
    print(f"{target}: {WIDTH} x {HEIGHT}")


if __name__ == "__main__":
    main()
