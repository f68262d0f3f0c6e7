#!/usr/bin/env bash
# Layout files that are not what they seem, in the real game: a board saved
# with carriage returns loads as the lenient reader reads it, the game says
# on stderr what it made of it and a box names its first problem; a missing
# board is named in a message box, and after Okay the layout choice is back
# and another board plays.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

# The classic board with DOS line ends.
sed 's/$/\r/' "$REPO/data/boards/classic_layout.txt" >"$PLAY/data/boards/classic_layout.txt"
rm "$PLAY/data/boards/deepspace_layout.txt"

launch_game
click 155 197
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 150 170
# The box and its words, in one shot.
box_says() { popup_shown "$WORK/now.png" && [ "$(white_in "$WORK/now.png" "$@")" -gt "$threshold" ]; }
threshold=100
wait_for "the message box naming the board" 5 box_says 20 55 300 115
grep -q "data/boards/deepspace_layout.txt" "$WORK/err" || fail "no line on stderr for the missing board"
click "$OKAY_X" "$OKAY_Y"
wait_for "the layout choice again" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0

# The board with carriage returns is read out of step: a box names its
# first problem and its line; Go back keeps the layout choice, Play anyway
# plays the board as it was read.
click 150 127
threshold=300
wait_for "the problem box naming its problem" 5 box_says 20 40 300 150
click 60 188
wait_for "the layout choice after going back" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 150 127
wait_for "the problem box again" 5 popup_shown "$WORK/now.png"
click 210 188
wait_for "the board" 5 holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6
grep -q "data/boards/classic_layout.txt:1: a carriage return" "$WORK/err" ||
  fail "the carriage returns were not reported"
keys ctrl+c
wait_exit 10
echo "bad layouts: a missing board named in a box, a board with carriage returns named in a box and played anyway"
