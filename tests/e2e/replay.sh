#!/usr/bin/env bash
# Records and the Replay screen in a real X window, with --records: a short
# game is played to its end with real key presses and its record is in the
# player's data folder; started again, the title shows Replay, and the
# screen steps through the game with the right arrow (each move with its
# beam, the last with the cross on the pharaoh it struck), back with a
# touch at the left edge, and Escape returns to the title.
# $1: the bin folder of the build. With --screenshots DIR the screen at the
# last move is saved to DIR as replay.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"
records="$XDG_DATA_HOME/laserboard/games"

# blue_wins_in_three.txt: blue's anubis on (6, 3) holds blue's beam; once
# it steps up, the beam strikes red's pharaoh on (4, 3).
use_layout "$E2E_DIR/blue_wins_in_three.txt"
launch_game --records
replay_key() { holds shows "$WORK/now.png" "$PLAY/data/replay_button.png" 6 100; }
replay_key && fail "the title shows Replay before any game was recorded"
enter_game
win_in_three
click "$OKAY_X" "$OKAY_Y"
wait_for "Play again?" 5 bash -c \
  "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 140 180 223 206 255 255 255) -gt 20 ]"
click "$CANCEL_X" "$CANCEL_Y"
wait_exit 10
[ -f "$records/game-000001.txt" ] || fail "no record in $records: $(ls -A "$records" 2>&1)"
"$GAME_BIN/laserboard-ai" replay "$records/game-000001.txt" >"$WORK/replayed.txt" ||
  fail "the record does not replay"
[ "$(tail -n 1 "$WORK/replayed.txt")" = "blue wins" ] || fail "the record does not end with blue's win"

# Started again: Replay on the title, pressed with its key.
launch_game --records
wait_for "Replay on the title after a recorded game" 5 replay_key
cp "$WORK/now.png" "$WORK/title_with_replay.png"
keys r
board_shown() { holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 200 0.6; }
caption_shown() { [ "$(white_in "$WORK/now.png" 12 227 200 239)" -gt 20 ]; }
beam_count() { check count "$WORK/now.png" 10 0 309 224 0 230 0; }
# Each step's frame is judged whole, in one shot: the board, its caption
# and its beam (or none).
at_start() { board_shown && caption_shown && [ "$(beam_count)" -eq 0 ]; }
if ! wait_for_quietly 5 at_start; then
  board_shown || fail "waited in vain for the replay at its start"
  caption_shown || fail "the replay shows no caption"
  fail "the start shows a beam"
fi
cp "$WORK/now.png" "$WORK/step0.png"

/usr/bin/convert "$PLAY/data/blue_anubis.png" -rotate 90 "$WORK/anubis_right.png"
keys Right
step1() { holds shows "$WORK/now.png" "$WORK/anubis_right.png" 191 181 0.7 && [ "$(beam_count)" -gt 30 ]; }
if ! wait_for_quietly 5 step1; then
  holds shows "$WORK/now.png" "$WORK/anubis_right.png" 191 181 0.7 ||
    fail "waited in vain for move 1: the anubis on (6, 6) turned"
  fail "move 1 shows no beam"
fi
cp "$WORK/now.png" "$WORK/step1.png"
keys Right
step2() { square_empty 3 1 && ! square_empty 4 1; }
if ! wait_for_quietly 5 step2; then
  square_empty 3 1 || fail "waited in vain for move 2: red's pyramid off (3, 1)"
  fail "move 2: red's pyramid is not on (4, 1)"
fi
keys Right
# The cross on the pharaoh's square (4, 3), in red over the beam.
cross_shown() { [ "$(check count "$WORK/now.png" 130 90 159 119 255 40 40)" -gt 20 ]; }
step3() { holds shows "$WORK/now.png" "$WORK/anubis_right.png" 191 61 0.7 && cross_shown && [ "$(beam_count)" -gt 30 ]; }
if ! wait_for_quietly 5 step3; then
  holds shows "$WORK/now.png" "$WORK/anubis_right.png" 191 61 0.7 ||
    fail "waited in vain for move 3: blue's anubis on (6, 2)"
  cross_shown || fail "move 3 shows no cross where red's pharaoh was struck"
  fail "move 3 shows no beam"
fi
cp "$WORK/now.png" "$WORK/step3.png"
keep step3 replay
# A fourth step goes nowhere: the game has three moves.
keys Right
sleep 0.5
shot step3_again
holds same-except "$WORK/step3.png" "$WORK/step3_again.png" || fail "a step past the last move changed the screen"

# A touch at the left edge steps back to move 2.
click 20 120
wait_for "back at move 2" 5 holds shows "$WORK/now.png" "$WORK/anubis_right.png" 191 91 0.7
keys Escape
wait_for "the title again" 5 holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 0.8
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C on the title"
echo "replay: the game was recorded, and the screen stepped through it with its beams"
