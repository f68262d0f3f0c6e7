#!/usr/bin/env bash
# One player as red in a real X window (--play-red): the computer plays blue
# and opens the game, and the board then shows the move that the analysis
# tool's reply finds for the position turned half round, turned back. Red
# then plays three moves with real key presses, and each is answered by
# blue before the next key: red is to move again, with no beam left, and
# something besides red's own squares has changed.
# $1: the bin folder of the build. With --screenshots DIR the board after
# red's moves is saved to DIR as play_red.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

frozen_clock '2026-02-03 00:00:00'

# Blue's opening as the computer finds it: red's move on the classic board
# turned round, turned back.
python3 "$E2E_DIR/turn_layout.py" "$REPO/data/boards/classic_layout.txt" "$WORK/turned.txt"
"$GAME_BIN/laserboard-ai" reply "$WORK/turned.txt" "$seed" "$WORK/turned_reply.txt" ||
  fail "laserboard-ai reply failed"
python3 "$E2E_DIR/turn_layout.py" "$WORK/turned_reply.txt" "$WORK/opening.txt"
[ "$(sed -n 2p "$WORK/opening.txt")" = RED ] || fail "after blue's opening red is not to move"
cmp -s <(tail -n 26 "$REPO/data/boards/classic_layout.txt") <(tail -n 26 "$WORK/opening.txt") &&
  fail "blue's opening changes nothing: the check would prove nothing"
# Red's first move below needs its anubis on (4, 0) and (4, 1) empty.
grep -qx 'A R D 4 0' "$WORK/opening.txt" || fail "blue's opening took red's anubis on (4, 0)"
grep -q ' 4 1$' "$WORK/opening.txt" && fail "blue's opening put a piece on (4, 1)"

launch_game --play-red
# The title says the one player plays red: its corner drawn for red
# (waited for, as the frame the title was first seen on may come before it).
red_title() {
  holds shows-part "$WORK/now.png" "$PLAY/data/title_red_side.png" 40 130 5 3 30 30 0.97 &&
    ! holds shows-part "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 45 133 30 30 0.9
}
wait_for_quietly 5 red_title || fail "the title does not say that the player plays red"
cp "$WORK/now.png" "$WORK/title.png"
choose_classic one
# The pieces of blue's opening can show before the background has turned
# red, so both are waited for in one shot.
opened() {
  python3 "$E2E_DIR/position_check.py" "$WORK/now.png" "$PLAY/data" "$WORK/opening.txt" 0,0 &&
    to_move red
}
wait_for "blue's opening on the board with red to move" 20 opened
cp "$WORK/now.png" "$WORK/opened.png"

# no_beam: no bright beam pixel over the board.
no_beam() { [ "$(check count "$WORK/now.png" 10 0 309 239 0 230 0)" -eq 0 ]; }
# answered BEFORE SQUARE...: red is to move with no beam shown, and the board
# differs from BEFORE outside the listed squares (red's own move and the
# cursor): blue has answered.
answered() {
  local before=$1
  shift
  to_move red && no_beam && ! holds same-except "$before" "$WORK/now.png" "$@"
}

# Red's anubis on (4, 0) steps down to (4, 1).
keys Right Right Right Right Return
sleep 0.3
keys Down Return
wait_for "blue's answer to red's first move" 30 answered "$WORK/opened.png" 0,0 4,0 4,1
square_empty 4 0 || fail "red's anubis did not leave (4, 0)"
cp "$WORK/now.png" "$WORK/first.png"

# Red's anubis on (6, 0) steps down to (6, 1), if blue left that square free.
keys Right Right Up
sleep 0.3
square_empty 6 1 || fail "blue's answer stands on (6, 1)"
keys Return
sleep 0.3
keys Down Return
wait_for "blue's answer to red's second move" 30 answered "$WORK/first.png" 4,1 6,0 6,1
square_empty 6 0 || fail "red's anubis did not leave (6, 0)"
cp "$WORK/now.png" "$WORK/second.png"

# Red's pyramid on (7, 0) turns clockwise.
keys Right Up Return
sleep 0.3
keys r
wait_for "blue's answer to red's third move" 30 answered "$WORK/second.png" 6,1 7,0
shot played
keep played play_red

quit_game
echo "one player as red: blue's opening is the turned search's, and every red move was answered"

# The colour switched on the title (with title_side on; without it the
# pharaoh is only a picture): a touch on the one player's pharaoh gives the
# player red, c gives blue back, and the title shows each at
# once; the choice is kept in the options file, and a one-player game
# started after switching to red has the computer open as blue.
red_corner() {
  holds shows-part "$WORK/now.png" "$PLAY/data/title_red_side.png" 40 130 5 3 30 30 0.97
}
blue_corner() {
  holds shows-part "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 45 133 30 30 0.97
}
GAME_WRAPPER=()
launch_game
blue_corner || fail "a plain start does not show blue's corner"
click 60 148
sleep 0.5
shot untouched
holds shows-part "$WORK/untouched.png" "$PLAY/data/title_screen.png" 0 0 45 133 30 30 0.97 ||
  fail "without title_side a touch on the pharaoh switched the colour"
keys ctrl+c
wait_exit 10
launch_game --title-side
click 60 148
wait_for "red's corner after a touch on the pharaoh" 5 red_corner
shot switched_red
grep -qx 'player_side=red' "$XDG_CONFIG_HOME/laserboard/options" || fail "the switch to red was not kept"
keys c
wait_for "blue's corner after c" 5 blue_corner
grep -qx 'player_side=blue' "$XDG_CONFIG_HOME/laserboard/options" || fail "the switch to blue was not kept"
keys c
wait_for "red's corner after c again" 5 red_corner
choose_classic one
wait_for "red to move after the computer's opening as blue" 30 to_move red
shot switched_game
quit_game
echo "the colour switched on the title by a touch and by c, kept, and played"
