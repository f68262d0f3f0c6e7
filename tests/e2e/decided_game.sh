#!/usr/bin/env bash
# One player, and blue's first move wins: blue's sphynx turns to face left and
# its laser strikes red's pharaoh on row 7. Red's laser already aims along
# row 0 at blue's pharaoh, which this board lists first, so a red reply would
# strike it and the game would name red. The game is decided, so the
# computer makes no move: the winning beam stays up a moment over the
# board, then "BLUE WINS!" comes up over a board on which
# blue's pharaoh still stands and red has moved nothing.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"
use_layout "$E2E_DIR/blue_wins_first_move.txt"
rm -f "$WORK/slow"

launch_game
enter_game one
cp "$WORK/now.png" "$WORK/start.png"
# The winning beam stays up over the board, all the way to red's pharaoh
# on (2, 7), before the box hides it (the hold file keeps that pause going
# until the shot is taken).
touch "$WORK/hold"
keys Left Up Return l
beam_over_board() {
  ! popup_shown "$WORK/now.png" && [ "$(check count "$WORK/now.png" 100 205 129 234 0 230 0)" -gt 5 ]
}
wait_for "the winning beam over the board" 15 beam_over_board
cp "$WORK/now.png" "$WORK/won.png"
rm -f "$WORK/hold"
# The box and its line, in one shot. "BLUE WINS!" is wider than "RED
# WINS!": its first letters reach left of where the shorter line begins.
names_blue() { popup_shown "$WORK/now.png" && [ "$(white_in "$WORK/now.png" 60 55 92 95)" -gt 10 ]; }
if ! wait_for_quietly 15 names_blue; then
  popup_shown "$WORK/now.png" || fail "waited in vain for the winner's pop-up"
  fail "the box does not name blue"
fi
cp "$WORK/now.png" "$WORK/winner.png"

# Above the box (rows 0 to 19), right of the cursor's square, the top row is
# as it was, blue's pharaoh on (5, 0) included.
holds shows-part "$WORK/winner.png" "$PLAY/data/blue_pharaoh.png" 161 1 0 0 28 18 0.9 ||
  fail "blue's pharaoh was struck after blue had won"
[ "$(check differ "$WORK/start.png" "$WORK/winner.png" 41 0 309 19)" -eq 0 ] ||
  fail "the top row changed: red moved after the game was decided"
keys ctrl+c
wait_exit 10
echo "decided game: the computer made no move after blue's winning shot, and blue was named"
