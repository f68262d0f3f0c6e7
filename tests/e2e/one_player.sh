#!/usr/bin/env bash
# One player against the computer, in a real X window on the real classic
# layout: blue's pyramid on (9, 4) steps left, its beam runs through four
# mirrors and off the board, and before the next key press the computer has
# answered with a red move: blue is to move again and a square that blue's
# move did not touch has changed. A Ctrl+C then ends the game with status 0.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

launch_game
click 150 148
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 150 127
wait_for "the board" 5 holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6
to_move blue || fail "blue does not move first"
cp "$WORK/now.png" "$WORK/start.png"

keys Left Down Down Down Down Return Left Return
# Red's reply is part of the same event; only its end is on the screen.
wait_for "the computer's reply" 30 bash -c \
  "python3 '$E2E_DIR/screen_check.py' colour '$WORK/now.png' 4 120 100 100 255 >/dev/null &&
   ! python3 '$E2E_DIR/screen_check.py' same-except '$WORK/start.png' '$WORK/now.png' 0,0 8,4 9,4 >/dev/null"
sleep 0.5
shot after
to_move blue "$WORK/after.png" || fail "blue is not to move after the reply"
square_empty 9 4 "$WORK/after.png" || fail "blue's pyramid did not leave (9, 4)"
square_empty 8 4 "$WORK/after.png" && fail "blue's pyramid is not on (8, 4)"
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C"
echo "one player: blue's move was answered by the computer within the same turn"
