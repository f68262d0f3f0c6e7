#!/usr/bin/env python3
"""Writes the computer's thinking mark into art/svg/.

An hourglass 10 pixels wide, the width of the strip beside the board, drawn
in the strip of the side to move while the hard and expert levels search.
It uses generate.py's colours and helpers so it matches the rest of the art.
"""
import os
import sys

import generate as g

WIDTH, HEIGHT = 10, 24
GLASS = "#eaf6ff"
SAND = g.GOLD


def hourglass():
    """Two glass bulbs between gold caps, sand fallen into the lower bulb."""
    body = (
        # the glass: two triangles meeting at the waist
        f'<path d="M1.5 2.5 H8.5 L5.6 12 L8.5 21.5 H1.5 L4.4 12 Z" fill="{GLASS}" '
        f'fill-opacity="0.85" stroke="{g.SILVER_EDGE}" stroke-width="1"/>'
        # what is left of the sand above, the stream and the heap below
        f'<path d="M3.6 8 H6.4 L5.3 11 H4.7 Z" fill="{SAND}"/>'
        f'<rect x="4.6" y="11" width="0.8" height="7" fill="{SAND}"/>'
        f'<path d="M2.2 21 L5 16.5 L7.8 21 Z" fill="{SAND}" stroke="{g.GOLD_DARK}" '
        'stroke-width="0.5"/>'
        # the caps
        f'<rect x="0.5" y="0.5" width="9" height="2.5" rx="1" fill="{g.GOLD}" '
        f'stroke="{g.GOLD_DARK}" stroke-width="1"/>'
        f'<rect x="0.5" y="21" width="9" height="2.5" rx="1" fill="{g.GOLD}" '
        f'stroke="{g.GOLD_DARK}" stroke-width="1"/>'
    )
    return g.svg(WIDTH, HEIGHT, body)


def main():
    """Writes the thinking mark's SVG; returns the number written."""
    os.makedirs(g.OUT, exist_ok=True)
    g.write("thinking", hourglass())
    return 1


if __name__ == "__main__":
    n = main()
    print(f"wrote {n} picture to {os.path.relpath(g.OUT)}", file=sys.stderr)
