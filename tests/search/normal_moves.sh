#!/usr/bin/env bash
# The normal level's moves: on every bench position and on the 60 midgames
# of random play it searches as many positions and plays the same move as
# recorded. Its node total on the bench is its signature (bench_signature.sh);
# this list holds every move beside it, so that a change meant to make the
# search cheaper is seen to leave it the same search.
set -euo pipefail
bin=${1:?usage: normal_moves.sh BIN_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Each position's file, nodes and move, from the bench's lines.
{ "$bin/laserboard-ai" bench; "$bin/laserboard-ai" bench --suite=tests/search/midgames.suite; } |
    grep ' move ' | awk '{print $1, $3, $7, $8, $9, $10}' >"$tmp/moves.txt"
[ "$(wc -l <"$tmp/moves.txt")" -eq 72 ] || { echo "FAIL: the normal level searched $(wc -l <"$tmp/moves.txt") positions, not 72" >&2; exit 1; }
diff -u tests/search/normal_moves.txt "$tmp/moves.txt" || { echo "FAIL: the normal level searches otherwise" >&2; exit 1; }
echo "the normal level plays every recorded move"
