#!/usr/bin/env bash
# Taking a move back in a real X window, with the undo option on: blue's
# anubis steps out of its own beam, which then strikes a red pyramid; u
# brings the pyramid back, the anubis back to its square and blue back to
# move. In one-player play, Backspace takes back the computer's reply
# together with blue's move, back to the starting position.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

# capture_then_undo.txt: blue's beam runs up column 9, turns left at its
# pyramid on (9, 3) and is stopped by its own anubis on (6, 3). With the
# anubis stepped up to (6, 2) it runs on to the red pyramid on (5, 3), whose
# back faces it, and removes it; red's pharaoh on (4, 3) stays behind it.
use_layout "$E2E_DIR/capture_then_undo.txt"

# play_capture: from the board, the anubis on (6, 3) steps up.
play_capture() {
  keys Left Left Left Left Down Down Down Return Up Return
}

launch_game --undo
enter_game
cp "$WORK/now.png" "$WORK/start.png"
square_empty 5 3 && fail "the red pyramid is not on (5, 3)"
play_capture
wait_for "red to move" 10 to_move red
wait_for "the pyramid struck" 5 square_empty 5 3
square_empty 6 3 || fail "the anubis did not leave (6, 3)"
shot captured
keys u
# Blue to move with both pieces back where they started, in one shot.
undone() { to_move blue && ! square_empty 5 3 && ! square_empty 6 3 && holds same-except "$WORK/start.png" "$WORK/now.png" 0,0 6,2; }
if ! wait_for_quietly 5 undone; then
  to_move blue || fail "waited in vain for blue to move again"
  square_empty 5 3 && fail "u did not bring the red pyramid back"
  square_empty 6 3 && fail "u did not bring the anubis back to (6, 3)"
  fail "the position after u is not the starting one"
fi
cp "$WORK/now.png" "$WORK/undone.png"
keys u
# Time for a change to show, were there one.
sleep 0.5
shot nothing_more
holds same-except "$WORK/undone.png" "$WORK/nothing_more.png" ||
  fail "u at the start of the game changed the board"
keys ctrl+c
wait_exit 10

# One player: blue's capture, the computer's reply, then Backspace.
launch_game --undo
enter_game one
cp "$WORK/now.png" "$WORK/start1.png"
play_capture
# The reply is in when blue is to move again with the pyramid gone (during
# blue's own beam blue is to move too, but the pyramid is still there).
replied() { to_move blue && square_empty 5 3 && square_empty 6 3; }
wait_for "the computer's reply" 30 replied
shot replied
keys BackSpace
back_at_start() { holds same-except "$WORK/start1.png" "$WORK/now.png" 0,0 6,2 && to_move blue; }
wait_for "the starting position again, blue to move" 5 back_at_start
keys ctrl+c
wait_exit 10
echo "undo: the struck pyramid came back, in two-player and in one-player play"
