#!/usr/bin/env python3
"""Writes the pictures of the learning aids and the game records into
art/svg/: the title's Replay key.

It draws with generate.py's own helpers so the new pictures match the old.
tools/render_art runs it after generate.py and renders every SVG to its PNG
in data/.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate as g  # noqa: E402

# The title's Replay key, laid over the plain backdrop left of the box that
# Continue uses, at (6, 100) (src/screen/title.cpp listens to 6-76 x
# 100-122), only while a recorded game can be shown.
REPLAY = (6, 76, 100, 122)


def replay_button():
    """The Replay key: the size and look of the title's Options key, in violet."""
    x0, x1, y0, y1 = REPLAY
    grad, body = g.screen_button(0, x1 - x0, 0, y1 - y0, "REPLAY", 11, "#7a52c8", "#2c1460",
                                 "#dccbff")
    return g.svg(x1 - x0 + 1, y1 - y0 + 1, body, grad)


def main():
    """Writes every SVG of this script; returns the number written."""
    os.makedirs(g.OUT, exist_ok=True)
    g.write("replay_button", replay_button())
    return 1


if __name__ == "__main__":
    n = main()
    print(f"wrote {n} pictures to {os.path.relpath(g.OUT)}", file=sys.stderr)
