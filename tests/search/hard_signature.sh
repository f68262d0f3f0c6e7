#!/usr/bin/env bash
# The hard level's signature: the move, score, depth and positions it
# searches on every bench position and on 60 midgames of random play, as
# recorded. Its node total is fixed by the budget, so the positions its
# finished iterations searched are what show a change to the search. A
# change that means to alter the hard search records the new lists (the
# bench's own output without its times) and says so in its commit message.
set -euo pipefail
bin=${1:?usage: hard_signature.sh BIN_DIR}
here=tests/search
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The bench's lines without their times and speed, which vary by machine.
searched() { "$bin/laserboard-ai" bench --level=hard "$@" | sed 's/  ms *[0-9.]*//' | grep -v '^nps '; }

searched >"$tmp/bench.txt" || fail "bench --level=hard exited $?"
diff -u "$here/hard_bench.txt" "$tmp/bench.txt" || fail "the hard level searches the bench otherwise"
searched --suite="$here/midgames.suite" >"$tmp/midgames.txt" || fail "bench --suite exited $?"
[ "$(grep -c ' move ' "$tmp/midgames.txt")" -eq 60 ] || fail "the midgame suite did not search 60 positions"
diff -u "$here/hard_midgames.txt" "$tmp/midgames.txt" || fail "the hard level searches the midgames otherwise"
echo "hard signature $(sed -n 's/^nodes //p' "$tmp/bench.txt"), every move as recorded"
