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
enter_game one
wait_for "blue to move first" 5 to_move blue
cp "$WORK/now.png" "$WORK/start.png"

# replied: the final frame of the whole event. Blue is to move, its pyramid
# has left (9, 4), no beam is left in column 9, and something besides the
# cursor and blue's pyramid has changed. (The frames in between show blue's
# beam, then red to move with red's beam.)
replied() {
  to_move blue &&
    [ "$(check count "$WORK/now.png" 294 130 296 205 0 230 0)" -eq 0 ] &&
    square_empty 9 4 &&
    ! holds same-except "$WORK/start.png" "$WORK/now.png" 0,0 8,4 9,4
}
keys Left Down Down Down Down Return Left Return
wait_for "the computer's reply" 30 replied
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C"
echo "one player: blue's move was answered by the computer within the same turn"
