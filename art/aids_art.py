#!/usr/bin/env python3
"""Writes the pictures of the learning aids and the game records into
art/svg/: the title's Replay key, the turn marks of the legal squares and
the hint key of touch play.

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


# The title's Puzzles key, below the board editor's EDIT key at (244, 130)
# (src/screen/globals.cpp listens to 244-314 x 130-152), only while the
# puzzles option is on.
PUZZLES = (244, 314, 130, 152)


def puzzles_button():
    """The Puzzles key: the size and look of the Replay key, in teal."""
    x0, x1, y0, y1 = PUZZLES
    grad, body = g.screen_button(0, x1 - x0, 0, y1 - y0, "PUZZLES", 11, "#1f9c8c", "#0b3d38",
                                 "#bff5ec")
    return g.svg(x1 - x0 + 1, y1 - y0 + 1, body, grad)


# The title's Stats key, under the Puzzles key on the right (src/screen/
# globals.cpp gives it 244-314 x 156-178), shown while kept records can be
# counted.
STATS = (244, 314, 156, 178)


def stats_button():
    """The Stats key: Replay's size and look, in teal."""
    x0, x1, y0, y1 = STATS
    grad, body = g.screen_button(0, x1 - x0, 0, y1 - y0, "STATS", 11, "#2a9a9a", "#0c3c40",
                                 "#b8f4f0")
    return g.svg(x1 - x0 + 1, y1 - y0 + 1, body, grad)


# The title's Saves key, under the one player's pharaoh on the left
# (src/screen/globals.cpp gives it 6-76 x 164-185), shown once a game has
# been saved into a slot: it opens the list of the saved games.
SAVES = (6, 76, 164, 185)


def saves_button():
    """The Saves key: Replay's size and look, in Continue's gold."""
    x0, x1, y0, y1 = SAVES
    grad, body = g.screen_button(0, x1 - x0, 0, y1 - y0, "SAVES", 11, "#c8962a", "#5a3a08",
                                 "#ffe6a8")
    return g.svg(x1 - x0 + 1, y1 - y0 + 1, body, grad)


# The turn marks of the legal squares, in the 10-pixel strip right of the
# board (src/game/aids.cpp puts them at x 310, counter-clockwise at y 92 and
# clockwise at y 126), and the hint key of touch play in the strip left of
# it (x 0, y 100). Each is lit or grey.
MARK_W, MARK_H = 10, 22
HINT_W, HINT_H = 10, 40


def turn_mark(clockwise, lit):
    """A small curved arrow the way the turn goes, on a dark plate."""
    ink = "#3ad84a" if lit else "#6a6c74"
    rim = "#b6ffb6" if lit else "#3a3b40"
    arc = (f'<path d="M5 5 A4 4 0 1 1 1.5 9" fill="none" stroke="{ink}" stroke-width="1.8" '
           f'stroke-linecap="round"/><path d="M5.6 2.6 L2.6 5 L5.6 7.4 Z" fill="{ink}"/>')
    flip = "translate(10 0) scale(-1 1)" if clockwise else ""
    body = (f'<rect x="0.5" y="0.5" width="{MARK_W - 1}" height="{MARK_H - 1}" rx="2" '
            f'fill="#14151a" stroke="{rim}"/>'
            f'<g transform="translate(0 5)"><g transform="{flip}">{arc}</g></g>')
    return g.svg(MARK_W, MARK_H, body)


def hint_key():
    """The hint key: a gold question mark on a dark plate."""
    body = (f'<rect x="0.5" y="0.5" width="{HINT_W - 1}" height="{HINT_H - 1}" rx="2" '
            f'fill="#14151a" stroke="{g.GOLD}"/>'
            f'<text x="5" y="25" text-anchor="middle" font-size="13" {g.FONT} '
            f'fill="{g.GOLD}">?</text>')
    return g.svg(HINT_W, HINT_H, body)


def main():
    """Writes every SVG of this script; returns the number written."""
    os.makedirs(g.OUT, exist_ok=True)
    g.write("replay_button", replay_button())
    g.write("puzzles_button", puzzles_button())
    g.write("stats_button", stats_button())
    g.write("saves_button", saves_button())
    for clockwise, stem in ((False, "legal_ccw"), (True, "legal_cw")):
        g.write(stem, turn_mark(clockwise, True))
        g.write(stem + "_off", turn_mark(clockwise, False))
    g.write("hint_key", hint_key())
    return 8


if __name__ == "__main__":
    n = main()
    print(f"wrote {n} pictures to {os.path.relpath(g.OUT)}", file=sys.stderr)
