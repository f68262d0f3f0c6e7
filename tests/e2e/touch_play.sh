#!/usr/bin/env bash
# Touch play in a real X window, by clicks alone: a two-player opening
# (select and step, the turn keys brought up, put away by a touch elsewhere
# and brought up again, a quarter turn by the clockwise key, a capture), a
# touch made while the beam runs that is dropped rather than played on the
# next turn, and a one-player move answered by the computer.
# The classic layout is replaced, in a scratch copy of data/, by a small
# opening (touch_opening.txt) where each move's beam is easy to follow.
# $1: the bin folder of the build. With --screenshots DIR the turn keys are
# also saved to DIR as turn_buttons.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

GAME_ARGS=(--touch-play)
# A stalled beam stops this many steps after the stall file appears: far
# enough up column 9 to be seen on its way.
GAME_ENV=(LASERBOARD_STALL_AFTER=80)
# at C R: the window pixel in the middle of board square (C, R).
at() { echo $((30 * $1 + 25)) $((30 * $2 + 15)); }
# touch_square C R: a click in the middle of the square.
touch_square() { read -r x y < <(at "$1" "$2"); click "$x" "$y"; }
# A piece on (C, R) is selected: the amber glow of the highlight under it
# shows round the piece (no piece picture has that much of its colour).
selected_at() {
  [ "$(check count "$WORK/now.png" $((30 * $1 + 10)) $((30 * $2)) $((30 * $1 + 39)) $((30 * $2 + 29)) 255 224 64)" -gt 25 ]
}
# The turn keys for a piece on (C, R) away from the edges: on (C-1, R) and (C+1, R).
keys_up() {
  holds shows "$WORK/now.png" "$PLAY/data/turn_ccw.png" $((30 * ($1 - 1) + 11)) $((30 * $2 + 1)) 0.9 &&
    holds shows "$WORK/now.png" "$PLAY/data/turn_cw.png" $((30 * ($1 + 1) + 11)) $((30 * $2 + 1)) 0.9
}

use_layout "$E2E_DIR/touch_opening.txt"
launch_game
enter_game
wait_for "blue to move first" 5 to_move blue
cp "$WORK/now.png" "$WORK/start.png"

# Blue: a touch selects the pyramid on (6, 4), a touch on (6, 5) steps it
# there. The beam (blue's, up column 9) is slowed down, and a touch on red's
# pyramid while it runs must be dropped: red is to move afterwards, and that
# touch would otherwise select the pyramid and move the cursor there.
touch_square 6 4
selected_here() { selected_at "$1" "$2" && cursor_at "$1" "$2"; }
if ! wait_for_quietly 5 selected_here 6 4; then
  selected_at 6 4 || fail "waited in vain for the blue pyramid selected"
  fail "the touch did not bring the cursor to (6, 4)"
fi
# The beam stalls on its way until that touch has been made, so the touch
# cannot come after it on a busy machine.
touch "$WORK/slow" "$WORK/stall"
touch_square 6 5
wait_for "blue's beam on its way" 10 bash -c \
  "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 294 120 296 205 0 230 0) -gt 30 ]"
touch_square 2 2
rm -f "$WORK/slow" "$WORK/stall"
stepped() { to_move red && square_empty 6 4 && ! square_empty 6 5; }
if ! wait_for_quietly 10 stepped; then
  to_move red || fail "waited in vain for red to move"
  square_empty 6 4 || fail "the blue pyramid did not leave (6, 4)"
  fail "the blue pyramid did not reach (6, 5)"
fi
# Time for the touch made during the beam to show, were it not dropped.
sleep 0.5
shot now
cursor_at 6 5 || fail "a touch made during the beam moved the cursor"
selected_at 2 2 && fail "a touch made during the beam selected red's pyramid"

# Red: select the pyramid on (2, 2), touch it again for the turn keys.
touch_square 2 2
wait_for "the red pyramid selected" 5 selected_at 2 2
keys_up 2 2 && fail "the turn keys came up on the first touch"
touch_square 2 2
wait_for "the turn keys" 5 keys_up 2 2
keep now turn_buttons
# A touch anywhere else puts them away and moves nothing.
touch_square 6 7
wait_for "the turn keys put away" 5 bash -c "! python3 '$E2E_DIR/screen_check.py' shows '$WORK/now.png' '$PLAY/data/turn_cw.png' 101 61 0.9"
to_move red || fail "the touch that put the keys away ended red's turn"
selected_at 2 2 || fail "the touch that put the keys away dropped the selection"
touch_square 2 2
wait_for "the turn keys again" 5 keys_up 2 2
# The clockwise key, on (3, 2): the pyramid turns from facing down to left.
/usr/bin/convert "$PLAY/data/red_pyramid.png" -rotate 270 "$WORK/pyramid_left.png"
touch_square 3 2
# Blue to move, the pyramid facing left and the keys gone: the turn's last frame.
turned() {
  to_move blue && holds shows-part "$WORK/now.png" "$WORK/pyramid_left.png" 71 61 4 4 21 21 0.8 &&
    ! holds shows "$WORK/now.png" "$PLAY/data/turn_cw.png" 101 61 0.5
}
if ! wait_for_quietly 10 turned; then
  to_move blue || fail "waited in vain for blue to move again"
  holds shows-part "$WORK/now.png" "$WORK/pyramid_left.png" 71 61 4 4 21 21 0.8 ||
    fail "red's pyramid on (2, 2) does not face left"
  fail "the turn keys stayed after the turn"
fi

# Blue: the pyramid on (8, 2) steps right into column 9, into its own beam,
# and turns it left along row 2 onto red's anubis on (5, 2), which is removed.
square_empty 5 2 && fail "red's anubis is not on (5, 2)"
touch_square 8 2
wait_for "the pyramid on (8, 2) selected" 5 selected_at 8 2
touch_square 9 2
captured() { to_move red && square_empty 8 2 && square_empty 5 2; }
if ! wait_for_quietly 10 captured; then
  to_move red || fail "waited in vain for red to move again"
  square_empty 8 2 || fail "the blue pyramid did not leave (8, 2)"
  fail "red's anubis on (5, 2) was not captured"
fi
keys ctrl+c
wait_exit 10
echo "touch play: select, step, turn keys, a capture, and a touch during the beam dropped"

# One player: blue's pyramid on (9, 4) of the real classic layout steps left
# by two touches, and the computer answers before anything else is touched.
cp "$REPO/data/boards/classic_layout.txt" "$PLAY/data/boards/classic_layout.txt"
launch_game
enter_game one
cp "$WORK/now.png" "$WORK/start.png"
replied() {
  to_move blue &&
    [ "$(check count "$WORK/now.png" 294 130 296 205 0 230 0)" -eq 0 ] &&
    square_empty 9 4 &&
    ! holds same-except "$WORK/start.png" "$WORK/now.png" 8,4 9,4
}
touch_square 9 4
wait_for "blue's pyramid selected" 5 selected_at 9 4
touch_square 8 4
wait_for "the computer's reply" 30 replied
# The player's next turn starts with nothing selected: a touch on the moved
# pyramid selects it (no turn keys), and a touch below it steps it there.
selected_at 8 4 && fail "the moved pyramid is still selected after the reply"
touch_square 8 4
wait_for "the pyramid on (8, 4) selected" 5 selected_at 8 4
keys_up 8 4 && fail "the first touch after the reply brought up the turn keys"
touch_square 8 5
wait_for "the pyramid stepped down to (8, 5)" 30 square_empty 8 4
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C"
echo "touch play, one player: blue's move by touch was answered by the computer, and the next two touches moved again"
