#!/usr/bin/env bash
# The scaled window: --scale=2 opens a window of 640x480 whose picture,
# taken every second pixel, is the 320x240 one; the title and the layout
# choice answer touches at twice the 1x points; and the first frame of play
# is the 1x frame pixel for pixel. --scale=3 opens 960x720.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"
# The X screen must hold the largest window asked for here.
kill "$XVFB_PID"
XVFB_SCREEN=1024x768x24 start_x

# window_size: the game window's width x height.
window_size() { xdotool getwindowgeometry "$WIN" | sed -n 's/^ *Geometry: //p'; }

# At 1x: the first frame of play, kept.
launch_game
[ "$(window_size)" = 320x240 ] || fail "the plain window is $(window_size), not 320x240"
enter_game
shot plain
keys ctrl+c
wait_exit 10

# At 2x: the same touches at twice the points reach the same frame.
SCALE=2
launch_game --scale=2
[ "$(window_size)" = 640x480 ] || fail "--scale=2 opened $(window_size), not 640x480"
click 310 394  # TWO PLAYERS, at (155, 197) at 1x
wait_for "the layout choice" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 300 254  # the classic layout, at (150, 127) at 1x
wait_for "the board" "$PATIENCE" holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6
shot doubled
different=$(check differ "$WORK/plain.png" "$WORK/doubled.png" 0 0 319 239)
[ "$different" -eq 0 ] || fail "the first frame at 2x, every second pixel, differs from 1x in $different pixels"
# Every pixel of the window belongs to a square of four of one colour.
holds squares "$WORK/doubled-full.png" 2 || fail "the 2x window is not made of 2x2 squares"
keys Right Return
wait_for "the cursor a square right" "$PATIENCE" cursor_at 1 0
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C at 2x"

# At 3x the window is 960x720, and the title still answers.
SCALE=3
launch_game --scale=3
[ "$(window_size)" = 960x720 ] || fail "--scale=3 opened $(window_size), not 960x720"
click 465 591  # TWO PLAYERS
wait_for "the layout choice at 3x" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
keys ctrl+c
wait_exit 10
echo "scale: 2x and 3x windows show the 1x picture, enlarged, and answer touches at the enlarged points"
