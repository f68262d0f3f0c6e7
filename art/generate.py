#!/usr/bin/env python3
"""Writes every SVG picture of laserboard into art/svg/.

The pictures are drawn here in code rather than by hand so that the two sides
share one drawing of each piece and only their colours differ, and so that the
buttons of the title screens sit exactly on the pixels the game listens to.
tools/render_art runs this and then turns every SVG into its PNG in data/.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "svg")

FONT = 'font-family="FreeSans" font-weight="bold"'
FONT_REGULAR = 'font-family="FreeSans"'

# Each side's colours: body, lighter rim, shadow, outline.
SIDES = {
    "red": dict(body="#d8242c", light="#ff7766", dark="#7a0c14", line="#2e0306",
                glow="#ff9a8a"),
    "blue": dict(body="#2a66e8", light="#7ab4ff", dark="#0c2a80", line="#040f36",
                 glow="#9cc8ff"),
}

GOLD, GOLD_DARK, GOLD_LIGHT = "#ffc61a", "#8a5a00", "#fff2a0"
SILVER, SILVER_EDGE = "#f4f8ff", "#5c6678"
BEAM = "#00e600"


def svg(width, height, body, defs=""):
    """Wraps drawing commands in an SVG document of the given pixel size."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(name, text):
    """Stores one SVG source under art/svg/."""
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def body_gradient(gid, c):
    """A top-lit shading for a piece body in its side's colours."""
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0.3" y2="1">'
            f'<stop offset="0" stop-color="{c["light"]}"/>'
            f'<stop offset="0.45" stop-color="{c["body"]}"/>'
            f'<stop offset="1" stop-color="{c["dark"]}"/></linearGradient>')


# ---------------------------------------------------------------- pieces
# Every piece is 29x29 and drawn facing UP; the game turns it by quarter turns.
# A 2-pixel clear margin lets the selection glow show around each piece.

def sphynx(c, p=""):
    """The laser: a squat base with its lens pointing at the top edge."""
    defs = body_gradient(p + "b", c) + (
        f'<radialGradient id="{p}lens"><stop offset="0" stop-color="#ffffff"/>'
        f'<stop offset="0.5" stop-color="#b6ffb6"/><stop offset="1" stop-color="{BEAM}"/>'
        '</radialGradient>')
    body = f'''
<rect x="3.5" y="11.5" width="22" height="15" rx="4" fill="url(#{p}b)" stroke="{c["line"]}"/>
<path d="M9.5 14.5 L14.5 9.5 L19.5 14.5 Z" fill="{c["line"]}" opacity="0.35"/>
<path d="M10.5 12.5 L11.5 5.5 L17.5 5.5 L18.5 12.5 Z" fill="#c8ccd8" stroke="#30343e"/>
<rect x="10.5" y="1.5" width="8" height="5" rx="1.5" fill="url(#{p}lens)" stroke="#0a5a0a"/>
<path d="M7 22.5 H22" stroke="{c["light"]}" stroke-width="1.5" opacity="0.7"/>
<circle cx="14.5" cy="19" r="2.6" fill="{GOLD}" stroke="{GOLD_DARK}"/>'''
    return defs, body


def pharaoh(c, p=""):
    """The piece to protect: a round seal in the side's colour under a gold crown."""
    defs = body_gradient(p + "b", c)
    body = f'''
<circle cx="14.5" cy="14.5" r="12.2" fill="url(#{p}b)" stroke="{c["line"]}" stroke-width="1"/>
<circle cx="14.5" cy="14.5" r="11" fill="none" stroke="{GOLD}" stroke-width="1"/>
<path d="M9 18.5 L8 10 L11.5 13 L14.5 7 L17.5 13 L21 10 L20 18.5 Z"
      fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.9" stroke-linejoin="round"/>
<rect x="9" y="18.5" width="11" height="2.6" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.9"/>
<circle cx="14.5" cy="15.6" r="1.7" fill="{c["body"]}" stroke="{c["line"]}" stroke-width="0.7"/>
<circle cx="8" cy="10" r="1" fill="{GOLD_LIGHT}"/>
<circle cx="14.5" cy="7" r="1" fill="{GOLD_LIGHT}"/>
<circle cx="21" cy="10" r="1" fill="{GOLD_LIGHT}"/>'''
    return defs, body


def pyramid(c, p=""):
    """A one-sided mirror: the silver face looks to the lower left, where beams
    coming in through the bottom or the left side are turned; the coloured body
    behind it, on the top and right sides, is what a beam can hit."""
    defs = body_gradient(p + "b", c) + (
         f'<linearGradient id="{p}lit" x1="0" y1="1" x2="0.5" y2="0.5">'
        '<stop offset="0" stop-color="#dff6ff" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#dff6ff" stop-opacity="0.4"/></linearGradient>')
    body = f'''
<path d="M2 2 L27 2 L27 27 Z" fill="url(#{p}b)" stroke="{c["line"]}" stroke-width="1.2"
      stroke-linejoin="round"/>
<path d="M9 4.5 L24.5 4.5 L24.5 20 Z" fill="none" stroke="{c["light"]}" stroke-width="1"
      opacity="0.8"/>
<path d="M2 7 L2 10 L19 27 L22 27 Z" fill="url(#{p}lit)"/>
<path d="M3 3 L26 26" stroke="{SILVER_EDGE}" stroke-width="4.4" stroke-linecap="round"/>
<path d="M3 3 L26 26" stroke="{SILVER}" stroke-width="2.6" stroke-linecap="round"/>
<path d="M2.6 4.4 L24.6 26.4" stroke="#ffffff" stroke-width="1" stroke-linecap="round"/>'''
    return defs, body


def scarab(c, p=""):
    """A two-sided mirror: a beetle in the side's colour carrying a silver bar
    from the top-left corner to the bottom-right corner, bright on both faces."""
    defs = body_gradient(p + "b", c)
    body = f'''
<g transform="rotate(-45 14.5 14.5)">
  <ellipse cx="14.5" cy="14.5" rx="12.6" ry="8.2" fill="url(#{p}b)" stroke="{c["line"]}"/>
  <path d="M3.6 14.5 H25.4" stroke="{c["line"]}" stroke-width="0.8" opacity="0.5"/>
  <ellipse cx="14.5" cy="10.6" rx="6" ry="2" fill="{c["light"]}" opacity="0.55"/>
  <ellipse cx="14.5" cy="18.4" rx="6" ry="2" fill="{c["light"]}" opacity="0.35"/>
</g>
<path d="M2.5 2.5 L26.5 26.5" stroke="{SILVER_EDGE}" stroke-width="5.4" stroke-linecap="round"/>
<path d="M2.5 2.5 L26.5 26.5" stroke="{SILVER}" stroke-width="3.6" stroke-linecap="round"/>
<path d="M3.2 2.6 L26.4 25.8" stroke="#ffffff" stroke-width="0.9"/>
<path d="M2.6 3.2 L25.8 26.4" stroke="#ffffff" stroke-width="0.9"/>'''
    return defs, body


def anubis(c, p=""):
    """The guard: a jackal-eared body behind a heavy gold shield on its top face,
    the one face that stops a beam; the other three faces are bare."""
    defs = body_gradient(p + "b", c) + (
        f'<linearGradient id="{p}shield" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="0.5" stop-color="{GOLD}"/>'
        f'<stop offset="1" stop-color="#c08000"/></linearGradient>')
    body = f'''
<path d="M6.5 19 L3 10 M22.5 19 L26 10" stroke="{c["line"]}" stroke-width="3.4"
      stroke-linecap="round"/>
<path d="M6.5 19 L3 10 M22.5 19 L26 10" stroke="{c["body"]}" stroke-width="1.6"
      stroke-linecap="round"/>
<path d="M6.5 26.5 V16 L8.5 9.5 L12 14 H17 L20.5 9.5 L22.5 16 V26.5 Z"
      fill="url(#{p}b)" stroke="{c["line"]}" stroke-linejoin="round"/>
<path d="M10 17.6 L13 18.8 M19 17.6 L16 18.8" stroke="{GOLD}" stroke-width="1.6"
      stroke-linecap="round"/>
<path d="M12.5 21.5 H16.5 L14.5 24.5 Z" fill="{c["line"]}"/>
<path d="M1.5 6.5 Q14.5 -0.5 27.5 6.5 L27.5 10.5 Q14.5 4.5 1.5 10.5 Z" fill="url(#{p}shield)"
      stroke="{GOLD_DARK}" stroke-width="1" stroke-linejoin="round"/>
<path d="M4 5.6 Q14.5 1 25 5.6" fill="none" stroke="#ffffff" stroke-width="0.9"
      opacity="0.9"/>'''
    return defs, body


PIECES = dict(sphynx=sphynx, pharaoh=pharaoh, pyramid=pyramid, scarab=scarab, anubis=anubis)


def piece_at(kind, side, cx, cy, turns=0, scale=1.0):
    """A piece drawn into a bigger picture, centred on (cx, cy), turned
    clockwise by quarter turns as the game turns it; returns (defs, body)."""
    prefix = f"{side}{kind}{int(cx)}{int(cy)}"
    defs, body = PIECES[kind](SIDES[side], prefix)
    move = (f"translate({cx} {cy}) rotate({90 * turns}) scale({scale}) translate(-14.5 -14.5)")
    return defs, f'<g transform="{move}">{body}</g>'


def piece_svg(kind, side):
    """One piece image: 29x29, facing UP."""
    defs, body = PIECES[kind](SIDES[side])
    return svg(29, 29, body, defs)


# ---------------------------------------------------------------- board

RED_ONLY = [(0, y) for y in range(8)] + [(8, 0), (8, 7)]   # blue may not enter
BLUE_ONLY = [(9, y) for y in range(8)] + [(1, 0), (1, 7)]  # red may not enter


def board():
    """The 10x8 stone board; each side's private squares carry its colour."""
    parts = ['<rect width="300" height="240" fill="#16171c"/>']
    for y in range(8):
        for x in range(10):
            if (x, y) in RED_ONLY:
                fill, inner = ("#6a1e26", "#8c2e36") if (x + y) % 2 else ("#5e1a21", "#86303a")
            elif (x, y) in BLUE_ONLY:
                fill, inner = ("#1e2e6c", "#2e4494") if (x + y) % 2 else ("#1a285e", "#2c3f8a")
            else:
                fill = "#4a4c55" if (x + y) % 2 else "#40424a"
                inner = "#575964" if (x + y) % 2 else "#4c4e57"
            px, py = 30 * x + 1, 30 * y + 1
            parts.append(f'<rect x="{px}" y="{py}" width="29" height="29" fill="{fill}"/>')
            # a one-pixel bevel: light along the top and left, dark along the rest
            parts.append(f'<path d="M{px + 0.5} {py + 28} V{py + 0.5} H{px + 29}" fill="none" '
                         f'stroke="{inner}" stroke-width="1"/>')
            parts.append(f'<path d="M{px + 28.5} {py + 1} V{py + 28.5} H{px + 1}" fill="none" '
                         f'stroke="#000000" stroke-opacity="0.28" stroke-width="1"/>')
            if (x, y) in RED_ONLY or (x, y) in BLUE_ONLY:
                # a small diamond says "reserved" even to an eye that mixes the tints up
                cx, cy = px + 14.5, py + 14.5
                parts.append(f'<path d="M{cx} {cy - 4} L{cx + 4} {cy} L{cx} {cy + 4} L{cx - 4} {cy} Z" '
                             f'fill="none" stroke="{inner}" stroke-width="1.2"/>')
    return svg(300, 240, '<g shape-rendering="crispEdges">' + "\n".join(parts[:1]) + "</g>\n"
               + "\n".join(parts[1:]))


# ---------------------------------------------------------------- cursor and highlight

def target():
    """The board cursor: a yellow frame with dark edges around one square.

    It is as big as a square (30x30, drawn over the square's top and left grid
    lines) and no bigger, so in the last column it stays on the board instead
    of spilling into the strip to its right."""
    body = '''
<g shape-rendering="crispEdges">
<path d="M0 0 H30 V30 H0 Z M4 4 V26 H26 V4 Z" fill="#000000" fill-rule="evenodd"/>
<path d="M1 1 H29 V29 H1 Z M3 3 V27 H27 V3 Z" fill="#ffee00" fill-rule="evenodd"/>
<path d="M0 0 H10 V6 H6 V10 H0 Z" fill="#000000"/>
<path d="M30 0 H20 V6 H24 V10 H30 Z" fill="#000000"/>
<path d="M0 30 H10 V24 H6 V20 H0 Z" fill="#000000"/>
<path d="M30 30 H20 V24 H24 V20 H30 Z" fill="#000000"/>
<path d="M1 1 H9 V5 H5 V9 H1 Z" fill="#ffee00"/>
<path d="M29 1 H21 V5 H25 V9 H29 Z" fill="#ffee00"/>
<path d="M1 29 H9 V25 H5 V21 H1 Z" fill="#ffee00"/>
<path d="M29 29 H21 V25 H25 V21 H29 Z" fill="#ffee00"/>
</g>'''
    return svg(30, 30, body)


def cover():
    """The selection highlight under the chosen piece: a hot amber glow with a bright rim."""
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.72">'
            '<stop offset="0" stop-color="#fffbd0"/><stop offset="0.45" stop-color="#ffe040"/>'
            '<stop offset="1" stop-color="#ff8c00"/></radialGradient>')
    body = '''
<rect x="0" y="0" width="29" height="29" fill="url(#g)"/>
<rect x="0.5" y="0.5" width="28" height="28" fill="none" stroke="#fff8a0" stroke-width="1"/>
<rect x="1.5" y="1.5" width="26" height="26" fill="none" stroke="#ff7000" stroke-width="1"/>'''
    return svg(29, 29, body, defs)


# ---------------------------------------------------------------- command panel

ARROW_ANGLES = dict(up=0, upright=45, right=90, downright=135, down=180,
                    downleft=225, left=270, upleft=315)

LOOKS = {
    "": dict(plate="#1d2a1f", rim="#6fdc7a", shade="#0c140d", ink="#3ee04e", edge="#0b4a12", dy=0),
    "down": dict(plate="#121c14", rim="#2a6a32", shade="#000000", ink="#22a82e", edge="#06300a", dy=1),
    "grey": dict(plate="#2a2b2e", rim="#5a5c62", shade="#141416", ink="#8c8e94", edge="#3a3b40", dy=0),
}


def panel_plate(look):
    """The square key that every panel button sits on."""
    return (f'<rect x="0.5" y="0.5" width="29" height="29" rx="5" fill="{look["plate"]}" '
            f'stroke="{look["shade"]}"/>'
            f'<rect x="1.5" y="1.5" width="27" height="27" rx="4" fill="none" '
            f'stroke="{look["rim"]}" stroke-opacity="0.7"/>')


def arrow_button(direction, look):
    """A step key: a broad arrow pointing where the piece would go."""
    angle = ARROW_ANGLES[direction]
    body = panel_plate(look) + (
        f'<g transform="translate(0 {look["dy"]}) rotate({angle} 15 15)">'
        f'<path d="M15 4.5 L24.5 14 H18.5 V25 H11.5 V14 H5.5 Z" fill="{look["ink"]}" '
        f'stroke="{look["edge"]}" stroke-width="1.2" stroke-linejoin="round"/></g>')
    return svg(30, 30, body)


def circle_button(clockwise, look):
    """A turn key: a round arrow going the way the piece would turn."""
    # three quarters of a circle about (15,15), radius 8, ending in a head
    arc = ('<path d="M15 7 A8 8 0 1 1 7 15" fill="none" stroke="{edge}" stroke-width="5.4" '
           'stroke-linecap="round"/>'
           '<path d="M15 7 A8 8 0 1 1 7 15" fill="none" stroke="{ink}" stroke-width="3.2" '
           'stroke-linecap="round"/>'
           '<path d="M16 2 L9.6 7 L16 12 Z" fill="{ink}" stroke="{edge}" stroke-width="1" '
           'stroke-linejoin="round"/>').format(**look)
    # drawn turning counter-clockwise (head at the top, pointing left into the
    # gap); the clockwise key is its mirror image
    flip = "translate(30 0) scale(-1 1)" if clockwise else ""
    body = panel_plate(look) + (f'<g transform="translate(0 {look["dy"]})"><g transform="{flip}">'
                                f'{arc}</g></g>')
    return svg(30, 30, body)


def wide_button(label, fill, light, dark, pressed, icon=""):
    """A 60x30 key of the off-screen panel (fire, save)."""
    dy = 1 if pressed else 0
    top, bottom = (dark, fill) if pressed else (light, fill)
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = (f'<rect x="0.5" y="0.5" width="59" height="29" rx="6" fill="url(#g)" stroke="#000000"/>'
            f'<rect x="1.5" y="1.5" width="57" height="27" rx="5" fill="none" stroke="{light}" '
            f'stroke-opacity="{0.3 if pressed else 0.8}"/>'
            f'<g transform="translate(0 {dy})">{icon}'
            f'<text x="39" y="20" text-anchor="middle" font-size="13" {FONT} fill="#ffffff" '
            f'stroke="#000000" stroke-width="0.6" paint-order="stroke">{label}</text></g>')
    return svg(60, 30, body, defs)


FIRE_ICON = (f'<path d="M5 15 H15" stroke="{BEAM}" stroke-width="3"/>'
             '<circle cx="15" cy="15" r="3.4" fill="#eaffea" stroke="#006000"/>')
SAVE_ICON = ('<rect x="6" y="8" width="13" height="14" rx="1.5" fill="#dde4f0" stroke="#1a2030"/>'
             '<rect x="9" y="8.5" width="7" height="4" fill="#5a6478"/>'
             '<rect x="8.5" y="15.5" width="8" height="5" fill="#ffffff" stroke="#8a94a8" '
             'stroke-width="0.6"/>')


# ---------------------------------------------------------------- full screens

def beam_line(points, width=3):
    """A green laser path with a soft halo, through the given points."""
    d = "M" + " L".join(f"{x} {y}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{BEAM}" stroke-opacity="0.25" stroke-width="{width + 6}" '
            f'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{BEAM}" stroke-width="{width}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#d8ffd8" stroke-width="1" stroke-linejoin="round"/>')


def mirror_mark(x, y, slope, size=7):
    """A small silver mirror at a bend of a drawn beam ('/' for slope 1, '\\' for -1)."""
    dx, dy = size, -size * slope
    return (f'<path d="M{x - dx} {y - dy} L{x + dx} {y + dy}" stroke="{SILVER_EDGE}" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<path d="M{x - dx} {y - dy} L{x + dx} {y + dy}" stroke="{SILVER}" stroke-width="2" '
            f'stroke-linecap="round"/>')


def screen_button(x0, x1, y0, y1, label, size, fill_top, fill_bottom, rim):
    """A button drawn exactly over the touch region x0..x1, y0..y1 (inclusive pixels)."""
    w, h = x1 - x0 + 1, y1 - y0 + 1
    gid = f"btn{x0}{y0}"
    grad = (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{fill_top}"/><stop offset="1" stop-color="{fill_bottom}"/>'
            f'</linearGradient>')
    cx = x0 + w / 2
    baseline = y0 + h / 2 + size * 0.36
    return grad, (
        f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="7" fill="#000000"/>'
        f'<rect x="{x0 + 1}" y="{y0 + 1}" width="{w - 2}" height="{h - 2}" rx="6" fill="url(#{gid})"/>'
        f'<rect x="{x0 + 1.5}" y="{y0 + 1.5}" width="{w - 3}" height="{h - 3}" rx="5.5" fill="none" '
        f'stroke="{rim}" stroke-width="1"/>'
        f'<text x="{cx}" y="{baseline:.1f}" text-anchor="middle" font-size="{size}" {FONT} '
        f'fill="#ffffff" stroke="#000000" stroke-width="0.8" paint-order="stroke">{label}</text>')


def caption(x, y, text, size=9, fill="#b8c4d8"):
    """A small centred line of explanation under a button."""
    return (f'<text x="{x}" y="{y}" text-anchor="middle" font-size="{size}" {FONT_REGULAR} '
            f'fill="{fill}">{text}</text>')


def backdrop():
    """The dark starry stone behind the title screens."""
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#0a0c1c"/><stop offset="1" stop-color="#1c1a26"/>'
            '</linearGradient>')
    dots = []
    seed = 7
    for _ in range(40):  # a fixed little pseudo-random starfield
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = seed % 320
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = seed % 240
        dots.append(f'<rect x="{x}" y="{y}" width="1" height="1" fill="#8890b0"/>')
    grid = "".join(f'<path d="M0 {y} H320" stroke="#ffffff" stroke-opacity="0.03"/>' for y in range(0, 240, 30))
    return defs, '<rect width="320" height="240" fill="url(#sky)"/>' + grid + "".join(dots)


def title_text(y, text, size):
    """The game's name in bold letters with a green laser glow."""
    return (f'<text x="160" y="{y}" text-anchor="middle" font-size="{size}" {FONT} fill="none" '
            f'stroke="{BEAM}" stroke-opacity="0.35" stroke-width="5">{text}</text>'
            f'<text x="160" y="{y}" text-anchor="middle" font-size="{size}" {FONT} fill="url(#metal)" '
            f'stroke="#00ff40" stroke-width="1">{text}</text>')


METAL = ('<linearGradient id="metal" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#c8d0e0"/>'
         '<stop offset="0.52" stop-color="#8890a8"/><stop offset="1" stop-color="#e8ecf4"/>'
         '</linearGradient>')


# Where the game may blit data/continue_button.png over the title, when a
# saved game waits: the title keeps this box plain backdrop so that the
# picture without the button looks finished too.
CONTINUE = (96, 224, 96, 126)


def title_screen(one_side="blue"):
    """Opening picture: the name, a red laser turned by a pyramid and stopped
    by an anubis's shield, the one/two player choices marked with the
    pharaohs that humans guard, and the options and help keys in the corners.
    one_side is the colour the one player takes."""
    defs, back = backdrop()
    # the red sphynx fires right; a pyramid facing up turns the beam down the
    # right edge, exactly as on the board, and a blue anubis facing up takes
    # it on its shield above the help key
    sphynx_defs, sphynx_body = piece_at("sphynx", "red", 16, 86, turns=1)
    pyr_defs, pyr_body = piece_at("pyramid", "blue", 296, 86)
    anubis_defs, anubis_body = piece_at("anubis", "blue", 296, 193)
    beam = beam_line([(26, 86), (296, 86), (296, 180)])
    one_defs, one = piece_at("pharaoh", one_side, 60, 148)
    two_r_defs, two_r = piece_at("pharaoh", "red", 38, 198)
    two_b_defs, two_b = piece_at("pharaoh", "blue", 68, 198)
    g1, b1 = screen_button(83, 232, 133, 163, "ONE PLAYER", 16, "#3a64d8", "#142a78", "#9cc0ff")
    g2, b2 = screen_button(90, 221, 183, 212, "TWO PLAYERS", 15, "#c83a40", "#5a1016", "#ffa8a0")
    g3, b3 = screen_button(6, 76, 214, 236, "OPTIONS", 11, "#5a5e6e", "#24262e", "#c8ccd8")
    g4, b4 = screen_button(244, 314, 214, 236, "HELP", 12, "#2f8a46", "#0c3a18", "#a8f0b8")
    body = (back + beam + pyr_body + anubis_body + sphynx_body + title_text(56, "LASERBOARD", 38)
            + caption(160, 74, "mirrors, lasers and a pharaoh to protect", 10, "#d0d8e8")
            + one + b1 + caption(160, 177, f"you play {one_side} against the computer", 10)
            + two_r + two_b + b2 + caption(160, 228, "red and blue share one screen", 10)
            + b3 + b4)
    return svg(320, 240, body, defs + METAL + g1 + g2 + g3 + g4 + sphynx_defs + pyr_defs
               + anubis_defs + one_defs + two_r_defs + two_b_defs)


# The part of the title that names the one player's colour: its pharaoh,
# the ONE PLAYER key and the line under it. The game lays the red form over
# the title when the one player plays red.
ONE_SIDE = (40, 280, 130, 182)


def title_red_side():
    """The title's one-player corner for a player who takes red, cut from the
    title drawn that way so that it sits on the picture seamlessly."""
    x0, x1, y0, y1 = ONE_SIDE
    whole = title_screen("red")
    w, h = x1 - x0, y1 - y0
    return whole.replace('width="320" height="240" viewBox="0 0 320 240"',
                         f'width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}"', 1)


def continue_button():
    """The key the game lays over the title's plain box at (96, 96) when a
    saved game can be picked up; outside its rounded corners it is clear."""
    x0, x1, y0, y1 = CONTINUE
    g, b = screen_button(0, x1 - x0, 0, y1 - y0, "CONTINUE", 15, "#d8a020", "#6a4200", "#fff0a0")
    return svg(x1 - x0 + 1, y1 - y0 + 1, b, g)


def read_layout(path):
    """The pieces of a layout file as (kind letter, side letter, column, row)."""
    pieces = []
    with open(path) as f:
        for line in f.read().split("\n")[3:]:
            fields = line.split()
            if len(fields) == 5:
                pieces.append((fields[0], fields[1], int(fields[3]), int(fields[4])))
    return pieces


def thumbnail(path, x0, y0):
    """A 40x32 picture of a layout file's starting position, 4 pixels a square."""
    parts = [f'<rect x="{x0 - 1}" y="{y0 - 1}" width="42" height="34" fill="#000000" '
             f'stroke="#8890a8" stroke-width="1"/>']
    for y in range(8):
        for x in range(10):
            if (x, y) in RED_ONLY:
                fill = "#6a1e26"
            elif (x, y) in BLUE_ONLY:
                fill = "#1e2e6c"
            else:
                fill = "#4a4c55" if (x + y) % 2 else "#40424a"
            parts.append(f'<rect x="{x0 + 4 * x}" y="{y0 + 4 * y}" width="4" height="4" fill="{fill}"/>')
    for kind, side, x, y in read_layout(path):
        colour = SIDES["red" if side == "R" else "blue"]["light" if kind != "P" else "body"]
        if kind == "P":
            parts.append(f'<rect x="{x0 + 4 * x}" y="{y0 + 4 * y}" width="4" height="4" fill="{GOLD}"/>')
        parts.append(f'<rect x="{x0 + 4 * x + 1}" y="{y0 + 4 * y + 1}" width="2" height="2" '
                     f'fill="{colour}"/>')
    return '<g shape-rendering="crispEdges">' + "".join(parts) + "</g>"


BOARDS_DIR = os.path.join(HERE, "..", "data", "boards")


def map_screen():
    """Layout choice: a heading, the three built-in boards, and a small
    picture of how each one starts."""
    defs, back = backdrop()
    # both sides' lasers fire along the edges from their corners, as in play
    red_defs, red = piece_at("sphynx", "red", 16, 18, turns=2)
    blue_defs, blue = piece_at("sphynx", "blue", 304, 222)
    beam = beam_line([(16, 28), (16, 245)]) + beam_line([(304, 212), (304, -5)])
    g1, b1 = screen_button(108, 194, 114, 140, "CLASSIC", 14, "#5a5e6e", "#24262e", "#c8ccd8")
    g2, b2 = screen_button(87, 223, 155, 183, "DEEP SPACE", 14, "#3a4a9a", "#121a48", "#a8b8ff")
    g3, b3 = screen_button(83, 230, 193, 223, "HYPERSPACE", 15, "#7a2a8a", "#2a0c36", "#e8a8ff")
    thumbs = (thumbnail(os.path.join(BOARDS_DIR, "classic_layout.txt"), 242, 111)
              + thumbnail(os.path.join(BOARDS_DIR, "deepspace_layout.txt"), 242, 153)
              + thumbnail(os.path.join(BOARDS_DIR, "hyperspace_layout.txt"), 242, 192))
    body = (back + beam + red + blue + title_text(48, "LASERBOARD", 26)
            + f'<text x="160" y="88" text-anchor="middle" font-size="17" {FONT} fill="#ffe060" '
              f'stroke="#000000" stroke-width="0.8" paint-order="stroke">CHOOSE A BOARD</text>'
            + caption(160, 104, "touch a layout to start the game", 10)
            + b1 + b2 + b3 + thumbs)
    return svg(320, 240, body, defs + METAL + g1 + g2 + g3 + red_defs + blue_defs)


def popup_box():
    """The message box: a dark panel for two white lines, and below them a
    footer band that holds whichever of "Cancel" and "Okay" the game writes.

    The game draws only text over this picture, and the same picture serves
    a box with Okay alone and one with Cancel and Okay; so the band is one
    plain strip with no key shapes in it, and no empty outline ever stands
    where a word is missing. The words land at (130, 160) and (227, 160),
    26 pixels tall: the band runs from 148 to the panel's bottom at 195."""
    defs = ('<linearGradient id="p" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#262a3c"/><stop offset="1" stop-color="#10121c"/>'
            '</linearGradient>'
            '<linearGradient id="f" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1a1e30"/><stop offset="1" stop-color="#0a0b12"/>'
            '</linearGradient>' + METAL)
    body = (
        '<rect x="0" y="0" width="300" height="200" rx="12" fill="#000000"/>'
        '<rect x="2" y="2" width="296" height="196" rx="10" fill="url(#metal)"/>'
        '<rect x="5" y="5" width="290" height="190" rx="8" fill="url(#p)" stroke="#000000"/>'
        + beam_line([(24, 24), (276, 24)], 2)
        + f'<path d="M16 24 L22 18 L28 24 L22 30 Z" fill="{GOLD}" stroke="{GOLD_DARK}"/>'
        + f'<path d="M272 24 L278 18 L284 24 L278 30 Z" fill="{GOLD}" stroke="{GOLD_DARK}"/>'
        # the footer band, its bottom corners following the panel's
        + '<path d="M5.5 148 H294.5 V187 A8 8 0 0 1 286.5 195 H13.5 A8 8 0 0 1 5.5 187 Z" '
          'fill="url(#f)"/>'
        + '<path d="M6 147.5 H294" stroke="#000000" stroke-opacity="0.7"/>'
        + '<path d="M6 148.5 H294" stroke="#8890a8" stroke-opacity="0.55"/>'
        + f'<path d="M150 144 L154 148 L150 152 L146 148 Z" fill="{GOLD}" stroke="{GOLD_DARK}"/>')
    return svg(300, 200, body, defs)


# The options screen: rows at y = 40 + 24 i (22 high) from x = 16 to 303, and
# the Back button over x 120-199, y 212-234, as the game's options_view.h has
# them; the rows' words are drawn by the game, since the options are its own.
OPTION_ROW_W, OPTION_ROW_H = 288, 22
OPTION_PILL_W, OPTION_PILL_H = 72, 18


def options_screen():
    """The options picture: the heading, a hint, and the Back button."""
    defs, back = backdrop()
    red_defs, red = piece_at("sphynx", "red", 16, 18, turns=1)
    beam = beam_line([(26, 18), (100, 18)]) + beam_line([(220, 18), (304, 18)])
    gb, bb = screen_button(120, 199, 212, 234, "BACK", 13, "#5a5e6e", "#24262e", "#c8ccd8")
    body = (back + beam + red + title_text(27, "OPTIONS", 22)
            + caption(60, 227, "touch a row to change it", 9, "#d0d8e8")
            + caption(260, 227, "saved when you leave", 9, "#d0d8e8")
            + bb)
    return svg(320, 240, body, defs + METAL + gb + red_defs)


def option_row():
    """The plate one option's row is written on."""
    defs = ('<linearGradient id="r" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#2c3248"/><stop offset="1" stop-color="#151826"/>'
            '</linearGradient>')
    body = (f'<rect x="0" y="0" width="{OPTION_ROW_W}" height="{OPTION_ROW_H}" rx="6" fill="#000000"/>'
            f'<rect x="1" y="1" width="{OPTION_ROW_W - 2}" height="{OPTION_ROW_H - 2}" rx="5" '
            f'fill="url(#r)" stroke="#5c6678" stroke-width="1"/>'
            f'<path d="M6 {OPTION_ROW_H - 4} H{OPTION_ROW_W - 6}" stroke="#ffffff" stroke-opacity="0.06"/>')
    return svg(OPTION_ROW_W, OPTION_ROW_H, body, defs)


def option_pill(lit):
    """The value's lamp: green while the option is changed from its
    default, dark grey while it is at it."""
    top, bottom, rim = ("#3ad84a", "#0e6a18", "#b6ffb6") if lit else ("#5a5e6e", "#24262e", "#8890a8")
    defs = (f'<linearGradient id="p" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            '</linearGradient>')
    body = (f'<rect x="0" y="0" width="{OPTION_PILL_W}" height="{OPTION_PILL_H}" rx="9" fill="#000000"/>'
            f'<rect x="1" y="1" width="{OPTION_PILL_W - 2}" height="{OPTION_PILL_H - 2}" rx="8" '
            f'fill="url(#p)" stroke="{rim}" stroke-width="1"/>')
    return svg(OPTION_PILL_W, OPTION_PILL_H, body, defs)


# The page keys at the right end of the bands above and below the rows
# (x 288-313, y 6-31 and 184-209, as options_view.h has them): shown only
# while rows are hidden that way, and the whole band answers a touch.
OPTION_PAGE_W = 26


def option_page_key(way):
    """A page key: Back's grey plate with a white wedge pointing up (way -1)
    or down (way 1), the way the hidden rows lie."""
    w = OPTION_PAGE_W
    gb, bb = screen_button(0, w - 1, 0, w - 1, "", 1, "#5a5e6e", "#24262e", "#c8ccd8")
    # drawn pointing up; the down key is the same wedge turned over
    turn = "" if way < 0 else f' transform="rotate(180 {w / 2} {w / 2})"'
    wedge = (f'<path d="M13 6.5 L20.5 18 H5.5 Z" fill="#ffffff" stroke="#000000" '
             f'stroke-width="1" stroke-linejoin="round"{turn}/>')
    return svg(w, w, bb + wedge, gb)


def main():
    """Writes every SVG; returns the number written."""
    os.makedirs(OUT, exist_ok=True)
    count = 0
    for side in SIDES:
        for kind in PIECES:
            write(f"{side}_{kind}", piece_svg(kind, side))
            count += 1
    write("board", board())
    write("target", target())
    write("cover", cover())
    for direction in ARROW_ANGLES:
        for suffix, look in LOOKS.items():
            write(direction + suffix, arrow_button(direction, look))
            count += 1
    for clockwise, stem, grey in ((True, "clockwise", "clockgrey"), (False, "counterclock", "counterclockgrey")):
        write(stem, circle_button(clockwise, LOOKS[""]))
        write(stem + "down", circle_button(clockwise, LOOKS["down"]))
        write(grey, circle_button(clockwise, LOOKS["grey"]))
        count += 3
    for side, c in (("red", SIDES["red"]), ("blue", SIDES["blue"])):
        write(f"{side}fireup", wide_button("FIRE", c["body"], c["light"], c["dark"], False, FIRE_ICON))
        write(f"{side}firedown", wide_button("FIRE", c["dark"], c["light"], c["line"], True, FIRE_ICON))
        count += 2
    write("save_button", wide_button("SAVE", "#3a4256", "#8a98b8", "#1a2030", False, SAVE_ICON))
    write("title_screen", title_screen())
    write("continue_button", continue_button())
    write("title_red_side", title_red_side())
    write("map_screen", map_screen())
    write("popup_box", popup_box())
    write("options_screen", options_screen())
    write("option_row", option_row())
    write("option_on", option_pill(True))
    write("option_off", option_pill(False))
    write("option_up", option_page_key(-1))
    write("option_down", option_page_key(1))
    return count + 14


if __name__ == "__main__":
    n = main()
    print(f"wrote {n} pictures to {os.path.relpath(OUT)}", file=sys.stderr)
