#!/usr/bin/env python3
"""Checks that a screenshot of the game shows exactly a position.

  position_check.py SHOT DATA_DIR LAYOUT_FILE [LOOSE_SQUARE]

Every piece of the layout file must show on its square, turned to its
facing; every other square must show the bare board. LOOSE_SQUARE ("x,y",
where the cursor stands) is compared more loosely, since the cursor is
drawn over it. Exit 0 when all squares agree; otherwise each square that
differs is printed and the status is 1.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_check as sc  # noqa: E402

KINDS = {"S": "sphynx", "P": "pharaoh", "Y": "pyramid", "C": "scarab", "A": "anubis"}
SIDES = {"R": "red", "B": "blue"}
QUARTERS = {"U": 0, "R": 1, "D": 2, "L": 3}


def turned(image, quarters):
    """The image turned clockwise by quarter turns, as the game turns pieces."""
    w, h, d, px = image
    if quarters == 0:
        return image
    out = bytearray(len(px))
    for j in range(h):
        for i in range(w):
            src = (j * w + i) * d
            if quarters == 1:
                x, y = h - 1 - j, i
            elif quarters == 2:
                x, y = w - 1 - i, h - 1 - j
            else:
                x, y = j, w - 1 - i
            dst = (y * w + x) * d
            out[dst:dst + d] = px[src:src + d]
    return (w, h, d, bytes(out))


def pieces(path):
    """(kind, side, facing, x, y) of every piece on the board in a layout file."""
    with open(path) as f:
        lines = f.read().split("\n")[3:]
    for line in lines:
        fields = line.split()
        if len(fields) == 5 and fields[3] != "-":
            yield fields[0], fields[1], fields[2], int(fields[3]), int(fields[4])


def main(argv):
    shot = sc.load(argv[1])
    data = argv[2]
    loose = argv[4] if len(argv) > 4 else ""
    board = sc.load(os.path.join(data, "board.png"))
    images = {}
    bad = []
    occupied = set()
    for kind, side, facing, x, y in pieces(argv[3]):
        occupied.add((x, y))
        key = (kind, side, facing)
        if key not in images:
            base = sc.load(os.path.join(data, f"{SIDES[side]}_{KINDS[kind]}.png"))
            images[key] = turned(base, QUARTERS[facing])
        image = images[key]
        need = 0.6 if f"{x},{y}" == loose else 0.9
        seen = sc.part_shown(shot, image, 30 * x + 11, 30 * y + 1, 0, 0, image[0], image[1])
        if seen < need:
            bad.append(f"({x}, {y}) does not show {kind} {side} {facing}: {seen:.2f}")
    for x in range(10):
        for y in range(8):
            if (x, y) in occupied or f"{x},{y}" == loose:
                continue
            seen = sc.part_shown(shot, board, 10, 0, 30 * x + 3, 30 * y + 3, 24, 24)
            if seen < 0.97:
                bad.append(f"({x}, {y}) should be empty: {seen:.2f}")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
