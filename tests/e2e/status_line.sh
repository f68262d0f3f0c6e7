#!/usr/bin/env bash
# A one-player game at three times the size with the status line, the
# coordinates and the move list on: blue's pyramid on j4 steps to i4 by two
# touches, the computer answers, and the strips then show move 3 in blue's
# strip while the moves beside the board list both turns, the newest in
# gold; u takes both turns back (move 1 again, no move beside the board)
# and y plays them once more, the board and the list as they were after
# the reply; a touch on the list leaves the board alone; m shows the moves
# so far on a page.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
# The window is 960x720 and the list beside it 300 more.
XVFB_SCREEN=1280x800x24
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

# The list's rows, in the window: row R (0 the top one) covers y 42 + 18R
# to 59 + 18R of the column right of the picture, x 960 to 1259.
# in_row R RED GREEN BLUE: how many pixels of that row show the colour.
in_row() { check count "$WORK/now-full.png" 963 $((42 + 18 * $1)) 1255 $((59 + 18 * $1)) "$2" "$3" "$4"; }
row_in() { [ "$(in_row "$1" "$2" "$3" "$4")" -gt 30 ]; }
row_bare() { [ "$(in_row "$1" "$2" "$3" "$4")" -eq 0 ]; }
WHITE="255 255 255" GOLD="255 224 96" PALE="184 196 216"
# The list's column of two shots differs nowhere.
same_list() { [ "$(check differ "$1" "$2" 960 0 1259 719)" -eq 0 ]; }

launch_game --scale=3 --status-line --coordinates --move-list --touch-play --undo
geometry=$(xdotool getwindowgeometry "$WIN" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1260x720 ] || fail "the window is $geometry, not 1260x720 with the list beside the board"
click 450 444  # ONE PLAYER, at (150, 148) at 1x
wait_for "the layout choice" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 450 381  # the classic layout, at (150, 127) at 1x
wait_for "the board" "$PATIENCE" holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 30 30 240 180 0.6
wait_for "move 1 in blue's strip" 5 number_in_blue_strip
coordinates_shown || fail "no letter in the corner of a8's column at the bottom"
shot start
# shellcheck disable=SC2086  # the colours are three words each
row_in 0 $PALE || fail "the list beside the board does not say there is no move yet"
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
# Beside the board: blue's move in white, the reply under it in gold, and
# nothing under that.
# shellcheck disable=SC2086
{ row_in 0 $WHITE && row_bare 0 $GOLD && row_in 1 $GOLD && row_bare 2 $WHITE && row_bare 2 $GOLD; } ||
  fail "the list beside the board does not hold blue's move and the reply, newest in gold"
keys u
# shellcheck disable=SC2086
undone() { holds same-except "$WORK/start.png" "$WORK/now.png" 0,0 8,4 && row_in 0 $PALE && row_bare 1 $GOLD; }
wait_for "both turns taken back, on the board and beside it" 10 undone
shot undone
keys y
wait_for "both turns played again" 10 holds same-except "$WORK/replied.png" "$WORK/now.png"
shot redone
same_list "$WORK/replied-full.png" "$WORK/redone-full.png" || fail "the list after the redo is not the one after the reply"
# A touch on the list (its upper half, which would show older moves) leaves
# the board as it was.
click 1100 100
sleep 0.5
shot touched
holds same-except "$WORK/redone.png" "$WORK/touched.png" || fail "a touch on the list changed the board"
# The moves so far: m opens the page, Escape puts the board back.
keys m
page() { holds colour "$WORK/now.png" 300 150 16 18 34 && [ "$(check count "$WORK/now.png" 10 40 310 80 16 18 34)" -lt 11500 ]; }
wait_for "the page of the moves so far" 5 page
shot moves
keys Escape
wait_for "the board after the page" 5 holds same-except "$WORK/redone.png" "$WORK/now.png"
quit_game
echo "status line, coordinates and move list at 3x: move numbers in the strips, the moves beside the board, an undo then a redo, the moves so far"
