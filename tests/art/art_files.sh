#!/usr/bin/env bash
# Every picture the game loads is in data/, at its size, in the pixel format
# the game needs, and shows what the rules say (see check_art.py). Pillow is
# Debian's python3-pil, which only Debian's own interpreter sees (a python3
# earlier on PATH may be another one).
set -euo pipefail
cd "$(dirname "$0")/../.."
exec /usr/bin/python3 tests/art/check_art.py
