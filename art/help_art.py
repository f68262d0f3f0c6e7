#!/usr/bin/env python3
"""Writes the pictures of the play aids into art/svg/: the two turn buttons
that touch play shows beside the selected piece, and the pages of the
how-to-play screen: the pieces, the squares, swaps and turns, and a third
page that the game fills with a strip for each option in use that has
controls of its own.

It draws with generate.py's own helpers, so the pieces on the help pages are
the very drawings the board shows. tools/render_art runs it after
generate.py and renders every SVG to its PNG in data/.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate as g  # noqa: E402

# The help pages' two keys, each a touch region of the screen (inclusive):
# left and right of the bottom row. src/screen/help.cpp listens to the same.
LEFT_KEY = (6, 96, 212, 235)
RIGHT_KEY = (224, 314, 212, 235)

INK = "#e8ecf6"
DIM = "#aab4c8"
HEAD = "#ffe060"


# ---------------------------------------------------------------- turn buttons

TURN_LOOKS = {
    "": dict(disc="#0e1a10", rim=g.GOLD, ink="#ffffff", edge="#0a5a14", glow=g.BEAM),
    "_off": dict(disc="#1c1d22", rim="#6a6c74", ink="#9a9ca4", edge="#3a3b40", glow="#55575e"),
}


def turn_button(clockwise, look):
    """A 29x29 round key drawn on the board beside the selected piece: a
    curved arrow the way the piece would turn, on a dark disc that hides the
    square under it, so the key reads clearly over any piece."""
    arc = (f'<path d="M14.5 6.5 A8 8 0 1 1 6.5 14.5" fill="none" stroke="{look["edge"]}" '
           f'stroke-width="5.6" stroke-linecap="round"/>'
           f'<path d="M14.5 6.5 A8 8 0 1 1 6.5 14.5" fill="none" stroke="{look["ink"]}" '
           f'stroke-width="3.2" stroke-linecap="round"/>'
           f'<path d="M15.5 1.2 L8.6 6.5 L15.5 11.8 Z" fill="{look["ink"]}" '
           f'stroke="{look["edge"]}" stroke-width="1" stroke-linejoin="round"/>')
    # drawn turning counter-clockwise; the clockwise key is its mirror image
    flip = "translate(29 0) scale(-1 1)" if clockwise else ""
    body = (f'<circle cx="14.5" cy="14.5" r="14" fill="{look["disc"]}" fill-opacity="0.92" '
            f'stroke="#000000"/>'
            f'<circle cx="14.5" cy="14.5" r="12.8" fill="none" stroke="{look["rim"]}" '
            f'stroke-width="1.4"/>'
            f'<circle cx="14.5" cy="14.5" r="3" fill="{look["glow"]}"/>'
            f'<g transform="{flip}">{arc}</g>')
    return g.svg(29, 29, body)


# ---------------------------------------------------------------- help pages

def text(x, y, line, size=9, fill=INK, bold=False, anchor="start"):
    """One line of help text (escaped for SVG; runs of spaces kept)."""
    line = line.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    font = g.FONT if bold else g.FONT_REGULAR
    return (f'<text x="{x}" y="{y}" font-size="{size}" {font} fill="{fill}" '
            f'text-anchor="{anchor}" xml:space="preserve">{line}</text>')


def square(x, y, fill="#4a4c55"):
    """A 30x30 board square as the board draws it, with its grid line."""
    return (f'<rect x="{x}" y="{y}" width="30" height="30" fill="#16171c"/>'
            f'<rect x="{x + 1}" y="{y + 1}" width="29" height="29" fill="{fill}"/>')


def page_frame(number, heading, more=False):
    """The backdrop, the heading with the page number, and the two keys.
    Page 2 leads on to page 3 only when `more` options are in use."""
    defs, back = g.backdrop()
    if number == 1:
        left_label, right_label = "BACK", "NEXT  &gt;"
    else:
        left_label = f"&lt;  PAGE {number - 1}"
        right_label = "NEXT  &gt;" if more else "BACK"
    g1, b1 = g.screen_button(*LEFT_KEY, left_label, 12, "#5a5e6e", "#24262e", "#c8ccd8")
    g2, b2 = g.screen_button(*RIGHT_KEY, right_label, 12, "#2a8a3a", "#0c3a14", "#a8ffb0")
    head = (text(8, 17, "HOW TO PLAY", 14, HEAD, bold=True)
            + text(312, 17, f"{number}", 11, DIM, bold=True, anchor="end")
            + text(8, 31, heading, 10, "#ffffff", bold=True)
            + '<path d="M8 35 H312" stroke="#ffffff" stroke-opacity="0.25"/>')
    hint = text(160, 207, "touch anywhere or press Return to go on, Escape to leave", 8, DIM,
                anchor="middle") if number == 1 else ""
    return defs + g.METAL + g1 + g2, back + head + hint + b1 + b2


# Each piece's row on page 1: the piece, how the beam meets it in the little
# picture (beam points in the 30x30 square's own pixels, and the mark drawn
# where it ends), and two lines of text.
PIECE_ROWS = [
    ("sphynx", 1, [], None,
     "SPHYNX: fires your laser after every turn of yours.",
     "Fixed in its corner; it may only turn. Beams pass over it."),
    ("pharaoh", 0, [(-2, 15), (15, 15)], "hit",
     "PHARAOH: guard it! Any beam removes it, your own too,",
     "and the side that loses its pharaoh loses the game."),
    ("pyramid", 0, [(-2, 15), (15, 15), (15, 32)], None,
     "PYRAMID: its silver face turns the beam by a quarter;",
     "a beam on its back removes it, whoever fired."),
    ("scarab", 0, [(15, -2), (15, 15), (32, 15)], None,
     "SCARAB: a mirror on both faces, never removed; it",
     "may swap places (see page 2)."),
    ("anubis", 0, [(15, -2), (15, 6)], "stop",
     "ANUBIS: its shield (the top face here) stops the beam;",
     "struck on any other side it is removed."),
]


def piece_row(y, kind, turns, beam, mark, line1, line2):
    """One row of page 1: a square with the red piece and its beam, the blue
    piece beside it, and the explanation."""
    parts, defs = [square(8, y)], ""
    d, body = g.piece_at(kind, "red", 8 + 15.5, y + 15.5, turns)
    defs += d
    parts.append(body)
    if beam:
        parts.append(f'<clipPath id="clip{kind}"><rect x="9" y="{y + 1}" width="29" height="29"/>'
                     f'</clipPath>')
        parts.append(f'<g clip-path="url(#clip{kind})">'
                     + g.beam_line([(8 + px, y + py) for px, py in beam], 2) + '</g>')
    if mark == "hit":
        cx, cy = 8 + 15, y + 15
        parts.append(f'<path d="M{cx - 5} {cy - 5} L{cx + 5} {cy + 5} M{cx + 5} {cy - 5} '
                     f'L{cx - 5} {cy + 5}" stroke="#ffffff" stroke-width="2.4"/>')
    d, body = g.piece_at(kind, "blue", 56, y + 15.5, turns, 0.8)
    defs += d
    parts.append(body)
    parts.append(text(76, y + 12, line1, 9))
    parts.append(text(76, y + 24, line2, 9, DIM))
    return defs, "".join(parts)


def help_page_1():
    """The pieces, and what each does when the beam reaches it."""
    defs, body = page_frame(1, "THE PIECES AND THE BEAM")
    for n, row in enumerate(PIECE_ROWS):
        d, b = piece_row(39 + 33 * n, *row)
        defs += d
        body += b
    return g.svg(320, 240, body, defs)


def mini_board(x0, y0, cell=7):
    """The board at 7 pixels a square, with each side's own squares coloured."""
    parts = []
    for y in range(8):
        for x in range(10):
            if (x, y) in g.RED_ONLY:
                fill = "#a8323c"
            elif (x, y) in g.BLUE_ONLY:
                fill = "#3856c0"
            else:
                fill = "#4a4c55" if (x + y) % 2 else "#40424a"
            parts.append(f'<rect x="{x0 + cell * x}" y="{y0 + cell * y}" width="{cell}" '
                         f'height="{cell}" fill="{fill}"/>')
    return (f'<rect x="{x0 - 1}" y="{y0 - 1}" width="{10 * cell + 2}" height="{8 * cell + 2}" '
            f'fill="#000000" stroke="#8890a8"/>'
            + '<g shape-rendering="crispEdges">' + "".join(parts) + "</g>")


def help_page_2(more):
    """Which squares each side may enter, every swap, a turn with the way
    each turn key turns, the laser striking its own side, and the controls."""
    defs, body = page_frame(2, "SQUARES, SWAPS, TURNS AND CONTROLS", more)
    body += mini_board(8, 38)
    squares = [
        ("Red may not enter the blue squares:", INK),
        ("the right column and the two marked", DIM),
        ("squares next to red's corner column.", DIM),
        ("Blue may not enter the red squares,", INK),
        ("the mirror image. Sphynxes never move.", DIM),
    ]
    for n, (line, fill) in enumerate(squares):
        body += text(88, 47 + 10 * n, line, 8.5, fill)
    sections = [
        (106, "SWAPS", [
            "A scarab may swap places with a pyramid or anubis next to it, of",
            "either side; a pyramid or anubis with a scarab of its own side.",
        ]),
        (134, "A TURN", [
            "Select one of your pieces, then step it to a free square next to it,",
            "swap it, or turn it a quarter: l (button 4) turns it left, counter-",
            "clockwise; r (button 5) right, clockwise. Then your laser fires and",
            "removes the first piece it strikes: your own pieces too, your pharaoh too.",
        ]),
        (182, "CONTROLS", [
            "arrows or stick: cursor   Return or buttons 0-3: select, move",
            "Ctrl+C or button 6: quit at once",
        ]),
    ]
    for top, head, lines in sections:
        body += text(8, top, head, 9, HEAD, bold=True)
        for n, line in enumerate(lines):
            body += text(8, top + 9 + 8.5 * n, line, 8, INK)
    return g.svg(320, 240, body, defs)


# Page 3 is a backdrop that the game fills with one strip for each option in
# use that has controls, stacked from STRIP_TOP at STRIP_STEP (see
# src/screen/help.cpp); every strip is STRIP_W x STRIP_H.
STRIP_TOP, STRIP_STEP, STRIP_W, STRIP_H = 42, 33, 304, 31
OPTION_STRIPS = [
    ("show_moves", "SHOW MOVES", [
        "The beam is held a moment: a burst where it removed a piece,",
        "a spark on a shield that stopped it; a refused move flashes grey.",
    ]),
    ("undo", "UNDO", [
        "u, Backspace or button 7 takes the last turn back; in one-player",
        "play your move goes back together with the computer's reply.",
    ]),
    ("touch_play", "TOUCH PLAY", [
        "Touch a piece, then a square next to it to step or swap; touch",
        "the selected piece again for its two turn keys.",
    ]),
    ("menu_keys", "MENU KEYS", [
        "On the title and in the menus the arrows or the stick move the",
        "ring, Return or buttons 0-3 press, Escape or button 6 goes back.",
    ]),
    ("game_menu", "GAME MENU", [
        "Escape (in touch play the bars top right) opens the game menu.",
        "A position seen a third time, same side to move, is a draw.",
    ]),
    ("aids", "LEARNING AIDS", [
        "The faint line is where your laser would run; dots, where a piece may go.",
        "i, button 8 or the ? strip: a hint. REPLAY: the last game, judged with review.",
    ]),
    ("board_editor", "BOARD EDITOR", [
        "EDIT on the title: touch a piece, then a square; touch it again to turn.",
        "Save it, then MORE BOARDS on the board choice. In play: Edit board.",
    ]),
    ("puzzles", "PUZZLES AND LESSONS", [
        "PUZZLES or p on the title: eight lessons, then puzzles to win in 1-3",
        "turns whatever the defence. i or button 8 shows the piece to move.",
    ]),
    ("coordinates", "COORDINATES", [
        "Columns a-j from the left, rows 1-8 from the bottom: blue's sphynx is j1.",
        "Records, Replay and the move list name squares so: blue anubis g5 to g6.",
    ]),
]


def help_page_3(more=False):
    """The backdrop of the options page: heading and keys, room for strips;
    with `more`, its right key leads on to page 4."""
    defs, body = page_frame(3, "THE OPTIONS IN USE", more)
    return g.svg(320, 240, body, defs)


def help_page_4():
    """The same backdrop for the strip that page 3 has no room for."""
    defs, body = page_frame(4, "THE OPTIONS IN USE")
    return g.svg(320, 240, body, defs)


def option_strip(head, lines):
    """One option's strip on page 3: its name and two lines on what its
    controls do, on a dark plate so it reads over the backdrop."""
    body = (f'<rect x="0.5" y="0.5" width="{STRIP_W - 1}" height="{STRIP_H - 1}" rx="4" '
            f'fill="#141826" fill-opacity="0.92" stroke="#5c6678"/>'
            + text(6, 10, head, 8.5, HEAD, bold=True))
    for n, line in enumerate(lines):
        body += text(6, 19.5 + 8.5 * n, line, 8, INK)
    return g.svg(STRIP_W, STRIP_H, body)


def main():
    """Writes the play aids' SVGs; returns the number written."""
    os.makedirs(g.OUT, exist_ok=True)
    g.write("turn_ccw", turn_button(False, TURN_LOOKS[""]))
    g.write("turn_cw", turn_button(True, TURN_LOOKS[""]))
    g.write("turn_ccw_off", turn_button(False, TURN_LOOKS["_off"]))
    g.write("turn_cw_off", turn_button(True, TURN_LOOKS["_off"]))
    g.write("help_1", help_page_1())
    g.write("help_2", help_page_2(False))
    g.write("help_2_more", help_page_2(True))
    g.write("help_3", help_page_3())
    g.write("help_3_more", help_page_3(True))
    g.write("help_4", help_page_4())
    for name, head, lines in OPTION_STRIPS:
        g.write("help_" + name, option_strip(head, lines))
    return 10 + len(OPTION_STRIPS)


if __name__ == "__main__":
    n = main()
    print(f"wrote {n} pictures to {os.path.relpath(g.OUT)}", file=sys.stderr)
