#!/usr/bin/python3
"""Checks the rendered pictures in data/ the way the game will use them.

Every file the game loads must be there at its size; piece images must be
8-bit RGBA (anything else loads at another depth and cannot be turned); and
the pictures must say what the rules say: each side's colour, the pyramid's
one mirror, the scarab's two, the anubis's shield on top, the sphynx's lens,
the reserved squares of the board, buttons on the pixels the game listens to.
Run from the repository root; prints every failure and exits 1 if any.
"""
import math
import sys

from PIL import Image as PILImage, UnidentifiedImageError

PIECE_KINDS = ["sphynx", "pharaoh", "pyramid", "scarab", "anubis"]
ARROWS = ["up", "right", "down", "left", "upright", "upleft", "downright", "downleft"]


def expected_files():
    """Every picture the game opens, with its width and height."""
    files = {}
    for side in ("red", "blue"):
        for kind in PIECE_KINDS:
            files[f"{side}_{kind}.png"] = (29, 29)
    for a in ARROWS:
        for suffix in ("", "down", "grey"):
            files[f"{a}{suffix}.png"] = (30, 30)
    for name in ("clockwise", "clockwisedown", "clockgrey",
                 "counterclock", "counterclockdown", "counterclockgrey"):
        files[name + ".png"] = (30, 30)
    for name in ("redfireup", "redfiredown", "bluefireup", "bluefiredown", "save_button"):
        files[name + ".png"] = (60, 30)
    # the cursor is blitted at (30x + 10, 30y): one pixel more than a square
    # and it draws into the strip right of the board in the last column
    files.update({"board.png": (300, 240), "target.png": (30, 30), "cover.png": (29, 29),
                  "title_screen.png": (320, 240), "map_screen.png": (320, 240),
                  "popup_box.png": (300, 200), "continue_button.png": (129, 31),
                  "title_red_side.png": (240, 52), "stats_button.png": (71, 23),
                  "options_screen.png": (320, 240),
                  "option_row.png": (288, 22), "option_on.png": (72, 18),
                  "option_off.png": (72, 18),
                  "option_up.png": (26, 26), "option_down.png": (26, 26)})
    # touch play's turn keys, drawn over a board square, and the help pages
    for name in ("turn_ccw", "turn_cw", "turn_ccw_off", "turn_cw_off"):
        files[name + ".png"] = (29, 29)
    files.update({"help_1.png": (320, 240), "help_2.png": (320, 240),
                  "help_2_more.png": (320, 240), "help_3.png": (320, 240),
                  "help_3_more.png": (320, 240), "help_4.png": (320, 240)})
    # page 3's strips, one for each option with controls of its own
    for name in ("show_moves", "undo", "touch_play", "menu_keys", "game_menu", "aids",
                 "board_editor", "puzzles"):
        files[f"help_{name}.png"] = (304, 31)
    # the thinking mark, drawn in the 10-pixel strip beside the board
    files["thinking.png"] = (10, 24)
    # the title's Replay key
    files["replay_button.png"] = (71, 23)
    files["puzzles_button.png"] = (71, 23)
    files["saves_button.png"] = (71, 22)
    # the legal squares' turn marks and touch play's hint key
    for name in ("legal_ccw", "legal_cw", "legal_ccw_off", "legal_cw_off"):
        files[name + ".png"] = (10, 22)
    files["hint_key.png"] = (10, 40)
    return files


class Image:
    """An 8-bit RGB or RGBA PNG decoded by Pillow: width, height, colour type
    (2 for RGB, 6 for RGBA, as the PNG header names them), RGBA rows."""

    def __init__(self, path):
        with PILImage.open(path) as img:
            if img.format != "PNG":
                raise ValueError("not a PNG file")
            # The raw mode says how the file stores its pixels: RGB and RGBA
            # are 8 bits a channel, anything else (RGB;16B, P, L, ...) loads
            # at another depth in the game.
            raw = img.tile[0][3] if img.tile else img.mode
            raw = raw[0] if isinstance(raw, tuple) else raw
            if raw not in ("RGB", "RGBA") or img.info.get("interlace"):
                raise ValueError(f"unsupported PNG: mode {img.mode}, stored as {raw}")
            self.ctype = 6 if raw == "RGBA" else 2
            self.w, self.h = img.size
            pixels = list(img.convert("RGBA").getdata())
        self.rows = [pixels[y * self.w:(y + 1) * self.w] for y in range(self.h)]

    def px(self, x, y):
        """The (r, g, b, a) of pixel (x, y)."""
        return self.rows[y][x]


failures = []


def check(condition, message):
    """Records a failure unless the condition holds."""
    if not condition:
        failures.append(message)


def lum(p):
    """Rough brightness of a pixel, 0-255."""
    return (p[0] * 3 + p[1] * 6 + p[2]) // 10


def mean(img, x0, y0, x1, y1, opaque_only=False):
    """Mean (r, g, b) over the inclusive box, optionally over opaque pixels only."""
    acc, n = [0, 0, 0], 0
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            p = img.px(x, y)
            if opaque_only and p[3] < 128:
                continue
            for i in range(3):
                acc[i] += p[i]
            n += 1
    return tuple(v / max(n, 1) for v in acc)


def is_gold(p):
    """Bright warm yellow: the shield and crown metal."""
    return p[3] > 200 and p[0] > 190 and p[1] > 130 and p[2] < 110


def is_metal(p):
    """Any shade of the gold work, dark edges included, or a mirror."""
    return (p[0] > p[2] + 60 and p[1] > p[2] + 30) or is_silver(p)


def is_silver(p):
    """Bright and colourless: a mirror."""
    return p[3] > 200 and min(p[:3]) > 170 and max(p[:3]) - min(p[:3]) < 60


def check_files(images):
    """Every picture exists, decodes, and has its size; pieces are 8-bit RGBA."""
    for name, (w, h) in expected_files().items():
        try:
            img = Image("data/" + name)
        except (OSError, ValueError, UnidentifiedImageError) as e:
            check(False, f"{name}: cannot be read ({e})")
            continue
        images[name] = img
        check((img.w, img.h) == (w, h), f"{name}: {img.w}x{img.h}, expected {w}x{h}")
        if name.split("_")[-1][:-4] in PIECE_KINDS or name in ("target.png", "continue_button.png") \
                or (w, h) == (30, 30) or name.startswith("turn_"):
            check(img.ctype == 6, f"{name}: colour type {img.ctype}, expected RGBA (6)")


def side_colour(img):
    """Mean (r, g, b) of the opaque pixels that are neither gold work nor mirror."""
    acc, n = [0, 0, 0], 0
    for row in img.rows:
        for p in row:
            if p[3] >= 128 and not is_metal(p):
                acc = [acc[i] + p[i] for i in range(3)]
                n += 1
    return tuple(v / max(n, 1) for v in acc)


def check_sides(images):
    """Red pieces and keys are red, blue ones blue, by the mean of their opaque pixels."""
    names = [f"{{}}_{k}.png" for k in PIECE_KINDS] + ["{}fireup.png", "{}firedown.png"]
    for pattern in names:
        red, blue = images.get(pattern.format("red")), images.get(pattern.format("blue"))
        if red is None or blue is None:
            continue
        r, b = side_colour(red), side_colour(blue)
        check(r[0] > r[2] + 30, f"{pattern.format('red')}: not red enough, mean {r}")
        check(b[2] > b[0] + 30, f"{pattern.format('blue')}: not blue enough, mean {b}")


def check_piece_geometry(images):
    """Each piece facing UP shows the faces the laser rules give it."""
    for side in ("red", "blue"):
        pyr = images.get(f"{side}_pyramid.png")
        if pyr:
            # the mirror runs corner to corner from top-left to bottom-right
            check(all(is_silver(pyr.px(i, i)) for i in range(5, 24)),
                  f"{side}_pyramid: no silver mirror along the top-left/bottom-right diagonal")
            # the body, struck through the top or right side, lies above the mirror
            check(pyr.px(22, 6)[3] > 200 and not is_silver(pyr.px(22, 6)),
                  f"{side}_pyramid: no body in the upper right, behind the mirror")
            # the mirror's face looks to the lower left, where beams come in and turn
            check(pyr.px(6, 22)[3] < 60, f"{side}_pyramid: lower-left half is not open")
        sca = images.get(f"{side}_scarab.png")
        if sca:
            check(all(is_silver(sca.px(i, i)) for i in range(4, 25)),
                  f"{side}_scarab: no silver bar along the top-left/bottom-right diagonal")
            # the bar is bright on both faces, the body shows on both sides of it
            for x, y in ((20, 8), (8, 20)):
                check(sca.px(x, y)[3] > 200 and not is_silver(sca.px(x, y)),
                      f"{side}_scarab: no body at ({x},{y})")
        anu = images.get(f"{side}_anubis.png")
        if anu:
            top = sum(is_gold(anu.px(x, y)) for x in range(3, 26) for y in range(1, 9))
            rest = sum(is_gold(anu.px(x, y)) for x in range(3, 26) for y in range(20, 28))
            check(top > 40 and rest < 5,
                  f"{side}_anubis: the shield is not on the top face ({top} gold on top, {rest} below)")
        sph = images.get(f"{side}_sphynx.png")
        if sph:
            def green(x, y):
                p = sph.px(x, y)
                return p[3] > 200 and p[1] > 150 and p[1] > p[0] + 40 and p[1] > p[2] + 40
            top = sum(green(x, y) for x in range(29) for y in range(0, 8))
            low = sum(green(x, y) for x in range(29) for y in range(14, 29))
            check(top > 8 and low == 0, f"{side}_sphynx: the lens does not point up ({top} vs {low})")
        pha = images.get(f"{side}_pharaoh.png")
        if pha:
            gold = sum(is_gold(pha.px(x, y)) for x in range(29) for y in range(29))
            check(gold > 80, f"{side}_pharaoh: hardly any gold on the royal piece ({gold})")
        for kind in PIECE_KINDS:
            img = images.get(f"{side}_{kind}.png")
            if img:
                # the selection glow is drawn under the piece: it must show around it
                ring = [(i, 0) for i in range(29)] + [(i, 28) for i in range(29)] + \
                       [(0, i) for i in range(1, 28)] + [(28, i) for i in range(1, 28)]
                clear = sum(img.px(x, y)[3] < 128 for x, y in ring)
                check(clear > 30, f"{side}_{kind}: only {clear} clear pixels on its rim")


def owner(x, y):
    """Which side's colour square (x, y) carries: the side that alone may enter it."""
    if x == 0 or (x, y) in ((8, 0), (8, 7)):
        return "red"
    if x == 9 or (x, y) in ((1, 0), (1, 7)):
        return "blue"
    return None


def check_board(images):
    """Grid lines sit on multiples of 30; reserved squares carry their owner's colour."""
    img = images.get("board.png")
    if not img:
        return
    for k in range(10):
        check(all(lum(img.px(30 * k, y)) < 40 for y in range(240)),
              f"board: no dark grid line at x={30 * k}")
    for k in range(8):
        check(all(lum(img.px(x, 30 * k)) < 40 for x in range(300)),
              f"board: no dark grid line at y={30 * k}")
    for y in range(8):
        for x in range(10):
            r, g, b = mean(img, 30 * x + 4, 30 * y + 4, 30 * x + 8, 30 * y + 8)
            who = owner(x, y)
            if who == "red":
                check(r > b + 25 and r > g + 25, f"board: square ({x},{y}) is not red ({r:.0f},{g:.0f},{b:.0f})")
            elif who == "blue":
                check(b > r + 25 and b > g + 15, f"board: square ({x},{y}) is not blue ({r:.0f},{g:.0f},{b:.0f})")
            else:
                check(max(r, g, b) - min(r, g, b) < 20, f"board: square ({x},{y}) is not neutral")
                # the green beam must stand out from every open square
                check(g < 120, f"board: square ({x},{y}) is too bright or green for the beam")


def check_cursor_and_cover(images):
    """The cursor is a frame with a clear middle; the glow covers its whole square."""
    t = images.get("target.png")
    if t:
        check(t.px(15, 15)[3] == 0 and t.px(6, 15)[3] == 0, "target: the middle is not transparent")
        n = t.w - 1
        edge = [(i, 0) for i in range(t.w)] + [(i, n) for i in range(t.w)] + \
               [(0, i) for i in range(t.h)] + [(n, i) for i in range(t.h)]
        check(all(t.px(x, y)[3] == 255 for x, y in edge if y < t.h), "target: the outer edge is not opaque")
        check(all(is_gold(t.px(x, 15)) or t.px(x, 15)[0] > 200 and t.px(x, 15)[1] > 200
                  for x in (1, 2, n - 2, n - 1)), "target: no bright frame on the sides")
    c = images.get("cover.png")
    if c:
        check(all(c.px(x, y)[3] == 255 for x in range(29) for y in range(29)),
              "cover: not opaque everywhere (it must show through any gap in a piece)")
        check(all(lum(c.px(x, y)) > 140 for x, y in ((0, 0), (14, 1), (1, 14), (27, 27))),
              "cover: its rim is not bright")


def button_on_region(img, name, x0, x1, y0, y1):
    """The button's dark border lies exactly on the inclusive region edges,
    with its face inside and the backdrop just outside."""
    ym, xm = (y0 + y1) // 2, (x0 + x1) // 2
    for x, y, out_x, out_y, in_x, in_y, edge in (
            (x0, ym, x0 - 1, ym, x0 + 2, ym, "left"), (x1, ym, x1 + 1, ym, x1 - 2, ym, "right"),
            (xm, y0, xm, y0 - 1, xm, y0 + 2, "top"), (xm, y1, xm, y1 + 1, xm, y1 - 2, "bottom")):
        border, outside, face = img.px(x, y), img.px(out_x, out_y), img.px(in_x, in_y)
        check(sum(border[:3]) < 20, f"{name}: {edge} edge ({x},{y}) is not the button border {border}")
        check(sum(outside[:3]) >= 30, f"{name}: just outside the {edge} edge is still button {outside}")
        check(sum(face[:3]) > 60, f"{name}: no button face inside the {edge} edge {face}")


def check_screens(images):
    """Title and layout-choice buttons sit on their touch regions; the box the
    continue key is laid over stays plain; the pop-up marks no key of its own."""
    t = images.get("title_screen.png")
    if t:
        button_on_region(t, "title one player", 83, 232, 133, 163)
        button_on_region(t, "title two players", 90, 221, 183, 212)
        button_on_region(t, "title options", 6, 76, 214, 236)
        button_on_region(t, "title help", 244, 314, 214, 236)
        # without a saved game the game shows this box as the picture has it:
        # backdrop and a star or two, no key and no text
        lit = sum(lum(t.px(x, y)) > 40 for x in range(96, 225) for y in range(96, 127))
        check(lit <= 6, f"title: {lit} bright pixels in the continue key's box, which must stay plain")
    r = images.get("title_red_side.png")
    if t and r:
        # laid over the title at (40, 130) for a player who takes red: the
        # ONE PLAYER key is the title's own, pixel for pixel, so the key
        # never shifts; the pharaoh beside it is red
        differ = sum(r.px(x - 40, y - 130)[:3] != t.px(x, y)[:3]
                     for x in range(83, 233) for y in range(133, 164))
        check(differ == 0, f"title_red_side: {differ} pixels of the ONE PLAYER key differ from the title")
        red = sum(p[0] > p[2] + 60 for p in (r.px(x, y) for x in range(5, 35) for y in range(3, 33)))
        check(red > 100, f"title_red_side: the pharaoh is not red ({red} red pixels)")
    c = images.get("continue_button.png")
    if c:
        # laid over that box at (96, 96): its border on the picture's own edges,
        # clear round its corners so the title shows there
        for x, y, edge in ((0, 15, "left"), (128, 15, "right"), (64, 0, "top"), (64, 30, "bottom")):
            check(c.px(x, y)[3] == 255 and sum(c.px(x, y)[:3]) < 20,
                  f"continue_button: {edge} edge ({x},{y}) is not the button border {c.px(x, y)}")
        check(all(c.px(x, y)[3] == 0 for x, y in ((0, 0), (128, 0), (0, 30), (128, 30))),
              "continue_button: the corners are not clear")
        label = sum(min(c.px(x, y)[:3]) > 200 for x in range(10, 119) for y in range(5, 26))
        check(label > 80, f"continue_button: hardly any label ({label} white pixels)")
    m = images.get("map_screen.png")
    if m:
        button_on_region(m, "map classic", 108, 194, 114, 140)
        button_on_region(m, "map deep space", 87, 223, 155, 183)
        button_on_region(m, "map hyperspace", 83, 230, 193, 223)
    # the help pages' two keys, where src/screen/help.cpp listens
    for page in ("help_1.png", "help_2.png", "help_2_more.png", "help_3.png", "help_3_more.png",
                 "help_4.png"):
        h = images.get(page)
        if h:
            button_on_region(h, page + " left key", 6, 96, 212, 235)
            button_on_region(h, page + " right key", 224, 314, 212, 235)
    p = images.get("popup_box.png")
    if p:
        # white text goes on these areas: the two lines, Cancel and Okay
        for label, box in (("first line", (60, 42, 240, 68)), ("second line", (60, 67, 240, 93)),
                           ("Cancel", (131, 163, 214, 187)), ("Okay", (228, 163, 288, 187))):
            r, g, b = mean(p, *box)
            check(lum((int(r), int(g), int(b))) < 70, f"popup_box: too light behind {label} for white text")
        # one picture serves every button mode, so round the two words (with
        # room to spare) there is no outline that would stand empty where a
        # word is not drawn: only an even, slowly shaded band
        for label, (x0, y0, x1, y1) in (("Cancel", (122, 153, 222, 190)), ("Okay", (222, 153, 291, 190))):
            shades = [lum(p.px(x, y)) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]
            check(max(shades) - min(shades) < 25,
                  f"popup_box: something drawn round {label} (brightness {min(shades)} to {max(shades)})")


def is_ink(p):
    """A pixel of a key's symbol rather than of its plate or rim."""
    return lum(p) > 90


def arrow_ends(img, angle):
    """How far the symbol spreads sideways ahead of the key's middle and behind
    it, along the given direction: an arrow is wide at its head, narrow at its tail."""
    dx, dy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    ahead = behind = 0.0
    for y in range(3, 27):
        for x in range(3, 27):
            if not is_ink(img.px(x, y)):
                continue
            t = (x - 14.5) * dx + (y - 14.5) * dy
            s = abs(-(x - 14.5) * dy + (y - 14.5) * dx)
            if t > 1:
                ahead = max(ahead, s)
            elif t < -1:
                behind = max(behind, s)
    return ahead, behind


def check_panel(images):
    """Arrows point their way; turn keys turn theirs; green keys green, grey keys grey."""
    angles = dict(up=-90, upright=-45, right=0, downright=45, down=90, downleft=135,
                  left=180, upleft=-135)
    for a, want in angles.items():
        for suffix in ("", "down", "grey"):
            img = images.get(f"{a}{suffix}.png")
            if not img:
                continue
            ahead, behind = arrow_ends(img, want)
            check(ahead > behind + 3, f"{a}{suffix}: no arrow head towards {want} degrees "
                                      f"(spread {ahead:.1f} ahead, {behind:.1f} behind)")
    for name in ARROWS + ["clockwise", "counterclock"]:
        for suffix, coloured in (("", True), ("down", True), ("grey", False)):
            fname = (name + suffix if not (suffix == "grey" and name in ("clockwise", "counterclock"))
                     else {"clockwise": "clockgrey", "counterclock": "counterclockgrey"}[name])
            img = images.get(fname + ".png")
            if not img:
                continue
            r, g, b = mean(img, 3, 3, 26, 26)
            if coloured:
                check(g > r + 15 and g > b + 15, f"{fname}: not green")
            else:
                check(max(r, g, b) - min(r, g, b) < 12, f"{fname}: not grey")
    for suffix in ("", "down"):
        cw, ccw = images.get(f"clockwise{suffix}.png"), images.get(f"counterclock{suffix}.png")
        if not cw or not ccw:
            continue
        # the two turn keys are mirror images of each other
        worst = max(abs(cw.px(x, y)[i] - ccw.px(29 - x, y)[i])
                    for x in range(30) for y in range(30) for i in range(4))
        check(worst < 40, f"clockwise{suffix}/counterclock{suffix}: not mirror images ({worst})")
        # the arrow head pokes into the open quarter, the way the arrow turns:
        # upper right for clockwise, upper left for counter-clockwise
        for img, name, xs in ((cw, "clockwise", range(16, 26)), (ccw, "counterclock", range(4, 14))):
            head = sum(is_ink(img.px(x, y)) for x in xs for y in range(3, 13))
            check(head > 6, f"{name}{suffix}: no arrow head pointing into the gap ({head})")
            other = range(4, 14) if name == "clockwise" else range(16, 26)
            body = sum(is_ink(img.px(x, y)) for x in other for y in range(3, 13))
            check(body > head, f"{name}{suffix}: the gap is on the wrong side")


def check_page_keys(images):
    """The options screen's page keys: a plate with a dark border and clear
    corners, laid over the screen's bands, and a white wedge broad at its
    base and narrow at its tip, which points up on the up key and down on
    the down key."""
    for name, way in (("option_up.png", -1), ("option_down.png", 1)):
        k = images.get(name)
        if not k:
            continue
        n = k.w - 1
        check(all(k.px(x, y)[3] == 0 for x, y in ((0, 0), (n, 0), (0, n), (n, n))),
              f"{name}: the corners are not clear")
        for x, y, edge in ((0, 13, "left"), (n, 13, "right"), (13, 0, "top"), (13, n, "bottom")):
            check(k.px(x, y)[3] == 255 and sum(k.px(x, y)[:3]) < 20,
                  f"{name}: {edge} edge ({x},{y}) is not the key's border {k.px(x, y)}")
        widths = [sum(min(k.px(x, y)[:3]) > 230 for x in range(k.w)) for y in range(k.h)]
        inked = [y for y, w in enumerate(widths) if w > 0]
        check(len(inked) >= 8, f"{name}: hardly any wedge ({len(inked)} white rows)")
        if len(inked) >= 8:
            tip, base = (inked[0], inked[-1]) if way < 0 else (inked[-1], inked[0])
            check(widths[base] > widths[tip] + 6,
                  f"{name}: the wedge does not point {'up' if way < 0 else 'down'} "
                  f"({widths[tip]} white at its tip's end, {widths[base]} at its base)")


def main():
    """Runs every check; returns the exit status."""
    images = {}
    check_files(images)
    check_sides(images)
    check_piece_geometry(images)
    check_board(images)
    check_cursor_and_cover(images)
    check_screens(images)
    check_panel(images)
    check_page_keys(images)
    for f in failures:
        print("FAIL:", f)
    print(f"{len(images)} pictures checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
