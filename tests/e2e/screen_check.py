#!/usr/bin/env python3
"""Questions the end-to-end scripts ask of a screenshot of the game window.

The game draws on a 16-bit surface, so a colour comes back from the X
server with its channels cut to 5, 6 and 5 bits and widened again: classic
SDL 1.2 shifts them back up, (r & 0xF8, g & 0xFC, b & 0xF8), while
sdl12-compat (SHOWN_CHANNELS=scaled, set by the harness when the game runs
on it) goes through SDL 2, which scales them to the whole 0-255 range. Every
comparison here allows for that. Images are read through ImageMagick's PAM output, so no Python imaging
library is needed.

  screen_check.py shows SHOT IMAGE X Y [MIN]
      exit 0 when at least MIN (default 0.9) of IMAGE's opaque pixels appear
      in SHOT with IMAGE's top-left corner at (X, Y); prints the fraction.
  screen_check.py shows-part SHOT IMAGE X Y CX CY W H [MIN]
      the same for the part of IMAGE at (CX, CY) of size W x H, which is
      expected in SHOT at (X + CX, Y + CY).
  screen_check.py colour SHOT X Y R G B
      exit 0 when the pixel at (X, Y) shows the colour (R, G, B).
  screen_check.py count SHOT X0 Y0 X1 Y1 R G B
      prints how many pixels of the rectangle (both corners included) show
      the colour (R, G, B), allowing a little for blending.
  screen_check.py differ A B X0 Y0 X1 Y1
      prints how many pixels of the rectangle differ between A and B.
  screen_check.py shifted SHOT X0 Y0 X1 Y1 DX DY
      prints how many pixels of the rectangle differ from those DX, DY
      away in the same SHOT: two rows of a table that should read alike.
  screen_check.py sample SHOT N OUT
      writes to OUT every N-th pixel of every N-th row of SHOT, from the
      top-left one: the 320x240 picture of a window enlarged N times.
  screen_check.py squares SHOT N
      exit 0 when every N x N square of SHOT, from the top-left corner, is
      of one colour; prints the number of squares that are not.
  screen_check.py same-except A B SQUARE...
      exit 0 when A and B are equal everywhere outside the listed board
      squares (each "col,row", with a one-pixel margin for the cursor).
"""
import os
import subprocess
import sys

CONVERT = "/usr/bin/convert"


def load(path):
    """Returns (width, height, depth, bytes) of an image file."""
    data = subprocess.run([CONVERT, path, "-depth", "8", "pam:-"],
                          check=True, capture_output=True).stdout
    end = data.index(b"ENDHDR\n") + len(b"ENDHDR\n")
    header = {}
    for line in data[:end].decode().splitlines()[1:]:
        parts = line.split()
        if len(parts) >= 2:
            header[parts[0]] = parts[1]
    w, h, d = int(header["WIDTH"]), int(header["HEIGHT"]), int(header["DEPTH"])
    return w, h, d, data[end:end + w * h * d]


def pixel(img, x, y):
    """(r, g, b, a) of a loaded image; grey images are spread to RGB."""
    w, h, d, px = img
    i = (y * w + x) * d
    if d >= 3:
        a = px[i + 3] if d == 4 else 255
        return px[i], px[i + 1], px[i + 2], a
    a = px[i + 1] if d == 2 else 255
    return px[i], px[i], px[i], a


def shown(r, g, b):
    """The colour as it comes back from the 16-bit surface."""
    if os.environ.get("SHOWN_CHANNELS") == "scaled":
        return (r >> 3) * 255 // 31, (g >> 2) * 255 // 63, (b >> 3) * 255 // 31
    return r & 0xF8, g & 0xFC, b & 0xF8


def close(c1, c2, slack=8):
    return all(abs(a - b) <= slack for a, b in zip(c1, c2))


def part_shown(shot, image, ox, oy, cx, cy, cw, ch):
    """Fraction of the opaque pixels of the part that the shot shows."""
    sw, sh = shot[0], shot[1]
    total = matched = 0
    for y in range(cy, cy + ch):
        for x in range(cx, cx + cw):
            r, g, b, a = pixel(image, x, y)
            if a < 250:
                continue
            sx, sy = ox + x, oy + y
            if not (0 <= sx < sw and 0 <= sy < sh):
                continue
            total += 1
            if close(pixel(shot, sx, sy)[:3], shown(r, g, b)):
                matched += 1
    return matched / total if total else 0.0


def main(argv):
    cmd = argv[1]
    if cmd == "shows":
        shot, image = load(argv[2]), load(argv[3])
        ox, oy = int(argv[4]), int(argv[5])
        need = float(argv[6]) if len(argv) > 6 else 0.9
        f = part_shown(shot, image, ox, oy, 0, 0, image[0], image[1])
        print(f"{f:.3f}")
        return 0 if f >= need else 1
    if cmd == "shows-part":
        shot, image = load(argv[2]), load(argv[3])
        ox, oy, cx, cy, cw, ch = (int(v) for v in argv[4:10])
        need = float(argv[10]) if len(argv) > 10 else 0.9
        f = part_shown(shot, image, ox, oy, cx, cy, cw, ch)
        print(f"{f:.3f}")
        return 0 if f >= need else 1
    if cmd == "colour":
        shot = load(argv[2])
        x, y, r, g, b = (int(v) for v in argv[3:8])
        got = pixel(shot, x, y)[:3]
        print(*got)
        return 0 if close(got, shown(r, g, b), 0) else 1
    if cmd == "count":
        shot = load(argv[2])
        x0, y0, x1, y1, r, g, b = (int(v) for v in argv[3:10])
        want = shown(r, g, b)
        n = sum(1 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)
                if close(pixel(shot, x, y)[:3], want, 12))
        print(n)
        return 0
    if cmd == "differ":
        a, b = load(argv[2]), load(argv[3])
        x0, y0, x1, y1 = (int(v) for v in argv[4:8])
        n = sum(1 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)
                if pixel(a, x, y) != pixel(b, x, y))
        print(n)
        return 0
    if cmd == "shifted":
        a = load(argv[2])
        x0, y0, x1, y1, dx, dy = (int(v) for v in argv[3:9])
        n = sum(1 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)
                if pixel(a, x, y) != pixel(a, x + dx, y + dy))
        print(n)
        return 0
    if cmd == "sample":
        shot, n, out = load(argv[2]), int(argv[3]), argv[4]
        w, h, d = shot[0] // n, shot[1] // n, shot[2]
        rows = bytearray()
        for y in range(h):
            row = shot[3][(y * n * shot[0]) * d:((y * n + 1) * shot[0]) * d]
            for x in range(w):
                rows += row[x * n * d:x * n * d + d]
        kind = {1: "GRAYSCALE", 2: "GRAYSCALE_ALPHA", 3: "RGB", 4: "RGB_ALPHA"}[d]
        header = f"P7\nWIDTH {w}\nHEIGHT {h}\nDEPTH {d}\nMAXVAL 255\nTUPLTYPE {kind}\nENDHDR\n"
        subprocess.run([CONVERT, "pam:-", out], input=header.encode() + bytes(rows), check=True)
        return 0
    if cmd == "squares":
        shot, n = load(argv[2]), int(argv[3])
        mixed = 0
        for y0 in range(0, shot[1] - n + 1, n):
            for x0 in range(0, shot[0] - n + 1, n):
                first = pixel(shot, x0, y0)
                if any(pixel(shot, x0 + i, y0 + j) != first for j in range(n) for i in range(n)):
                    mixed += 1
        print(mixed)
        return 0 if mixed == 0 else 1
    if cmd == "same-except":
        a, b = load(argv[2]), load(argv[3])
        skip = []
        for sq in argv[4:]:
            c, r = (int(v) for v in sq.split(","))
            skip.append((30 * c + 9, 30 * r - 1, 30 * c + 41, 30 * r + 31))
        bad = 0
        for y in range(a[1]):
            for x in range(a[0]):
                if any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in skip):
                    continue
                if pixel(a, x, y) != pixel(b, x, y):
                    bad += 1
        print(bad)
        return 0 if bad == 0 else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
