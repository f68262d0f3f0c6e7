#!/usr/bin/env bash
# Leaving a game and picking it up again in a real X window, with the
# resume option on: two turns are played, the window is closed, and on the
# next start the title offers Continue; Return there brings back the same
# position with the same side to move. Once the game is won the save is gone
# and the next start offers no Continue.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"
use_layout "$E2E_DIR/blue_wins_in_three.txt"
save="$XDG_DATA_HOME/laserboard/save_layout.txt"
continue_shown() { holds shows "$WORK/now.png" "$PLAY/data/continue_button.png" 96 96 0.9; }

launch_game --resume
continue_shown && fail "Continue is offered with no game saved"
enter_game
# Blue turns its anubis on (6, 6); red steps its pyramid from (3, 1) to (4, 1).
win_in_three 2
cp "$WORK/now.png" "$WORK/before_closing.png"
wait_for "the save after two turns" 5 test -s "$save"
[ ! -e "$PLAY/data/boards/save_layout.txt" ] || fail "the game wrote into its data folder"
python3 "$E2E_DIR/close_window.py" "$WIN"
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after closing the window"

launch_game --resume
wait_for "the Continue button" 5 continue_shown
shot title_with_continue
keys Return
# The board, blue to move and the position that was left, in one shot.
continued() {
  holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6 && to_move blue &&
    holds same-except "$WORK/before_closing.png" "$WORK/now.png" 0,0 4,1
}
if ! wait_for_quietly 5 continued; then
  holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6 ||
    fail "waited in vain for the board"
  to_move blue || fail "blue is not to move in the continued game"
  fail "the continued game is not the position that was left"
fi

# Blue wins: the anubis on (6, 3) steps out of the beam, which strikes red's
# pharaoh. The save goes with the game.
keys Left Left Left Left Down Down Down Return Up Return
wait_for "the winner's pop-up" 15 popup_shown "$WORK/now.png"
wait_for "the save of the won game gone" 5 test ! -e "$save"
click "$OKAY_X" "$OKAY_Y"
wait_for "Play again?" 5 bash -c \
  "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 140 180 223 206 255 255 255) -gt 20 ]"
click "$CANCEL_X" "$CANCEL_Y"
wait_exit 10
launch_game --resume
continue_shown && fail "Continue is offered after the game was won"
keys ctrl+c
wait_exit 10
echo "resume: two turns, the window closed, Continue brought back the same position"
