#!/usr/bin/env bash
# The analysis tool is built from the layers below the screen alone, so it
# loads no SDL library, directly or through another one.
set -euo pipefail
bin=${1:?usage: ai_tool_needs_no_sdl.sh BIN_DIR}
tool=$bin/laserboard-ai
[ -x "$tool" ] || { echo "FAIL: no $tool" >&2; exit 1; }

needed=$(readelf -d "$tool" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "FAIL: readelf lists no library of $tool" >&2; exit 1; }
loaded=$(ldd "$tool")
echo "$loaded"
if grep -qi 'sdl' <<<"$needed"$'\n'"$loaded"; then
    echo "FAIL: laserboard-ai loads SDL" >&2
    exit 1
fi
# The game itself does load SDL, so the check above can see it.
grep -qi 'libSDL' <<<"$(ldd "$bin/laserboard")" || { echo "FAIL: ldd shows no SDL even for the game" >&2; exit 1; }
echo "laserboard-ai loads no SDL library"
