#!/usr/bin/env bash
# A one-player game at three times the size with the status line and the
# coordinates on: blue's pyramid on j4 steps to i4 by two touches, the
# computer answers, and the strips then show move 3 in blue's strip; u
# takes both turns back (move 1 again) and y plays them once more, the
# board as it was after the reply; m shows the moves so far.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
XVFB_SCREEN=1024x768x24
e2e_init "$1"
SCALE=3
frozen_clock '2026-03-04 00:00:00'

# at C R: the window pixel in the middle of board square (C, R), at 3x.
at() { echo $((3 * (30 * $1 + 25))) $((3 * (30 * $2 + 15))); }
touch_square() { read -r x y < <(at "$1" "$2"); click "$x" "$y"; }
# Digits in blue's strip where the move number stands: pixels there that
# are not its background.
number_in_blue_strip() { [ "$(check count "$WORK/now.png" 310 26 319 65 100 100 255)" -lt 392 ]; }
# A letter in the bottom-right corner of square (0, 7): a lit pixel there
# that the bare board does not have.
coordinates_shown() { ! square_empty 0 7; }

launch_game --scale=3 --status-line --coordinates --move-list --touch-play --undo
click 450 444  # ONE PLAYER, at (150, 148) at 1x
wait_for "the layout choice" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 450 381  # the classic layout, at (150, 127) at 1x
wait_for "the board" "$PATIENCE" holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 30 30 240 180 0.6
wait_for "move 1 in blue's strip" 5 number_in_blue_strip
coordinates_shown || fail "no letter in the corner of a8's column at the bottom"
shot start
touch_square 9 4
sleep 0.3
touch_square 8 4
no_beam() { [ "$(check count "$WORK/now.png" 10 0 309 239 0 230 0)" -eq 0 ]; }
replied() {
  to_move blue && no_beam && number_in_blue_strip &&
    ! holds same-except "$WORK/start.png" "$WORK/now.png" 0,0 8,4 9,4
}
wait_for "the computer's reply" 30 replied
# The shot that showed the reply, blue to move: a later one could still
# catch a frame of the reply's own turn on a busy machine.
cp "$WORK/now.png" "$WORK/replied.png"
cp "$WORK/now-full.png" "$WORK/replied-full.png"
keep replied status_line
keys u
wait_for "both turns taken back" 10 holds same-except "$WORK/start.png" "$WORK/now.png" 0,0 8,4
shot undone
keys y
wait_for "both turns played again" 10 holds same-except "$WORK/replied.png" "$WORK/now.png"
shot redone
# The moves so far: m opens the page, Escape puts the board back.
keys m
page() { holds colour "$WORK/now.png" 300 150 16 18 34 && [ "$(check count "$WORK/now.png" 10 40 310 80 16 18 34)" -lt 11500 ]; }
wait_for "the page of the moves so far" 5 page
shot moves
keys Escape
wait_for "the board after the page" 5 holds same-except "$WORK/redone.png" "$WORK/now.png"
quit_game
echo "status line, coordinates and move list at 3x: move numbers in the strips, an undo then a redo, the moves so far"
