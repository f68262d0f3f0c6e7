#!/usr/bin/env python3
"""Turns a layout file half round with the colours swapped.

  turn_layout.py IN OUT

Every piece goes to the square opposite (x, y) -> (9 - x, 7 - y), red
becomes blue and blue red, every facing turns by half a turn, and the side
to move swaps. A position turned twice is the position again. The game's
computer finds blue's move on the position turned like this.
"""
import sys

SIDE = {"R": "B", "B": "R", "RED": "BLUE", "BLUE": "RED"}
FACING = {"U": "D", "D": "U", "L": "R", "R": "L"}


def turned_line(line):
    """One line of the file, turned: a header word or a piece."""
    word = line.strip()
    if word in SIDE:
        return SIDE[word]
    parts = word.split(" ")
    if len(parts) != 5:
        return word
    kind, side, facing, x, y = parts
    if x == "-":
        return " ".join([kind, SIDE[side], FACING[facing], x, y])
    return " ".join([kind, SIDE[side], FACING[facing], str(9 - int(x)), str(7 - int(y))])


def main(argv):
    with open(argv[1]) as f:
        lines = f.read().splitlines()
    with open(argv[2], "w") as f:
        for line in lines:
            f.write(turned_line(line) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
