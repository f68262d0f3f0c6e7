#!/usr/bin/env bash
# Every picture the game loads is in data/, at its size, in the pixel format
# the game needs, and shows what the rules say (see check_art.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
exec python3 tests/art/check_art.py
