#!/usr/bin/env bash
# The opening book in a real X window: one player as red at the hard level
# on the hyperspace board, so the computer opens for blue from the book.
# The clock is frozen at a second whose seed makes the book choose another
# move than the search alone would, and the board then shows the book's
# move (the analysis tool's reply with --book, turned back), not the
# search's.
# $1: the bin folder of the build. With --screenshots DIR the opened board
# is saved to DIR as opening_book.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

use_layout "$REPO/data/boards/hyperspace_layout.txt"
python3 "$E2E_DIR/turn_layout.py" "$REPO/data/boards/hyperspace_layout.txt" "$WORK/turned.txt"

# A second whose seed gives the book a move the search would not play.
found=""
for s in $(seq 0 40); do
  frozen_clock "$(date -u -d "@$(( $(date -u -d '2026-03-01 00:00:00' +%s) + s ))" '+%Y-%m-%d %H:%M:%S')"
  "$GAME_BIN/laserboard-ai" reply --level=hard --book="$PLAY/data/book.txt" "$WORK/turned.txt" \
    "$seed" "$WORK/book_reply.txt" 2>/dev/null || fail "laserboard-ai reply --book failed"
  "$GAME_BIN/laserboard-ai" reply --level=hard "$WORK/turned.txt" "$seed" "$WORK/search_reply.txt" \
    2>/dev/null || fail "laserboard-ai reply failed"
  if ! cmp -s "$WORK/book_reply.txt" "$WORK/search_reply.txt"; then
    found=$s
    break
  fi
done
[ -n "$found" ] || fail "no second in 40 gives a book move unlike the search's: is hyperspace's opening in the book?"
python3 "$E2E_DIR/turn_layout.py" "$WORK/book_reply.txt" "$WORK/opening.txt"
[ "$(sed -n 2p "$WORK/opening.txt")" = RED ] || fail "after blue's opening red is not to move"

launch_game --play-red --level=hard
choose_classic one
opened() {
  python3 "$E2E_DIR/position_check.py" "$WORK/now.png" "$PLAY/data" "$WORK/opening.txt" 0,0 &&
    to_move red
}
wait_for "blue's book opening on the board with red to move" 20 opened
cp "$WORK/now.png" "$WORK/opened.png"
keep opened opening_book
quit_game
