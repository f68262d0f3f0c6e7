#!/usr/bin/env bash
# A whole two-player game as a player plays it, in a real X window: the
# title, two players, a layout, moves by keys with the beam on its way, a
# win, "Play again?" answered Okay, the same win again, Cancel, then
# "Exited cleanly" and status 0. Every step is checked on a screenshot.
# The classic layout is replaced, in a scratch copy of data/, by one where
# blue wins in three moves.
# $1: the bin folder of the build. With --screenshots DIR the title, the
# layout choice and both pop-ups are also saved to DIR, and a second run on
# the real classic layout saves the beam on its way (title.png,
# layout_choice.png, popup.png, popup_play_again.png, game_beam.png).
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

# blue_wins_in_three.txt: blue's laser runs up column 9, turns left at its
# pyramid on (9, 3) and is stopped by its own anubis on (6, 3), which faces
# it. Stepping that anubis out of the way lets the beam run on to red's
# pharaoh on (4, 3). Red's laser runs down the empty column 0 and off the board.
use_layout "$E2E_DIR/blue_wins_in_three.txt"

# A stalled beam stops this many steps after the stall file appears.
GAME_ENV=(LASERBOARD_STALL_AFTER=80)
launch_game
shot title
keep title title

# Two players, then the (replaced) classic layout.
click 155 197
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
cp "$WORK/now.png" "$WORK/layouts.png"
keep layouts layout_choice
click 150 127
# The board, its pieces and blue's colour, in one shot.
started() {
  holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6 && to_move blue &&
    ! square_empty 6 3 && ! square_empty 4 3
}
wait_for "the board with blue to move" 5 started
cp "$WORK/now.png" "$WORK/start.png"
square_empty 5 3 || fail "(5, 3) should be empty"
square_empty 6 3 && fail "blue's anubis is not on (6, 3)"
square_empty 4 3 && fail "red's pharaoh is not on (4, 3)"

# Blue: the cursor wraps left from column 0 and up from row 0 onto the
# anubis on (6, 6), which is selected and turned clockwise. The beam is
# slowed down for this move, and stalls partway up column 9 until the
# screenshot of it on its way is taken, however busy the machine.
/usr/bin/convert "$PLAY/data/blue_anubis.png" "$WORK/anubis_up.png"
/usr/bin/convert "$PLAY/data/blue_anubis.png" -rotate 90 "$WORK/anubis_right.png"
keys Left Left Left Left Up Up Return
wait_for "the cursor on (6, 6)" 5 cursor_at 6 6
holds shows "$WORK/now.png" "$WORK/anubis_up.png" 191 181 0.7 || fail "no blue anubis facing up on (6, 6)"
touch "$WORK/slow" "$WORK/stall"
keys r
# The beam leaves blue's sphynx upwards on screen column 295 (the rows of
# the sphynx itself, with its green lens, are left out of the count).
beam_pixels() { check count "$WORK/now.png" 294 120 296 205 0 230 0; }
wait_for "the beam on its way" 10 bash -c "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 294 120 296 205 0 230 0) -gt 30 ]"
cp "$WORK/now.png" "$WORK/beam.png"
to_move blue "$WORK/beam.png" || fail "the turn was handed over before the beam"
rm -f "$WORK/slow" "$WORK/stall"
# Red to move with the beam gone: the turn's last frame.
handed_over() { to_move red && [ "$(beam_pixels)" -eq 0 ]; }
if ! wait_for_quietly 10 handed_over; then
  to_move red || fail "waited in vain for red to move"
  fail "the beam stayed on the board after the turn"
fi
holds shows "$WORK/now.png" "$WORK/anubis_right.png" 191 181 0.7 ||
  fail "the anubis on (6, 6) does not face right"
holds shows "$WORK/now.png" "$WORK/anubis_up.png" 191 181 0.7 &&
  fail "the anubis on (6, 6) still faces up"
square_empty 6 3 && fail "blue's own anubis was struck although it faces the beam"

# Red: up five rows and left three onto the pyramid on (3, 1), which steps
# right onto (4, 1).
keys Up Up Up Up Up Left Left Left Return Right Return
wait_for "blue to move again" 10 to_move blue
square_empty 3 1 || fail "red's pyramid did not leave (3, 1)"
square_empty 4 1 && fail "red's pyramid did not reach (4, 1)"

# Blue: the anubis on (6, 3) steps up out of the beam; the beam runs on to
# red's pharaoh.
# The winner's box with its Okay, in one shot.
winner_shown() { popup_shown "$WORK/now.png" && [ "$(white_in "$WORK/now.png" 237 180 298 206)" -gt 20 ]; }
win_by_keys() {
  keys "$@" Return Up Return
  wait_for "the winner's pop-up with its Okay" 15 winner_shown
}
win_by_keys Right Right Down Down
cp "$WORK/now.png" "$WORK/winner.png"
keep winner popup
[ "$(white_in "$WORK/winner.png" 140 180 223 206)" -lt 20 ] || fail "the winner's box shows Cancel"

# Okay, then "Play again?" (with both words) answered Okay: the layout
# starts again, blue to move, with the cursor where it was.
answer_winner_then_play_again() {
  click "$OKAY_X" "$OKAY_Y"
  # Cancel, the box and a line other than the winner's, in one shot.
  asks_again() {
    [ "$(white_in "$WORK/now.png" 140 180 223 206)" -gt 20 ] && popup_shown "$WORK/now.png" &&
      [ "$(check differ "$WORK/winner.png" "$WORK/now.png" 20 55 300 95)" -gt 50 ]
  }
  if ! wait_for_quietly 5 asks_again; then
    [ "$(white_in "$WORK/now.png" 140 180 223 206)" -gt 20 ] || fail "waited in vain for Play again?"
    popup_shown "$WORK/now.png" || fail "Play again? is not in the box"
    fail "the question reads like the winner's line"
  fi
  cp "$WORK/now.png" "$WORK/again.png"
  click "$@"
}
answer_winner_then_play_again "$OKAY_X" "$OKAY_Y"
keep again popup_play_again
wait_for "the layout again" 5 holds same-except "$WORK/start.png" "$WORK/now.png" 0,0 6,2

# The same win again, and this time Cancel ends the game.
win_by_keys Down
answer_winner_then_play_again "$CANCEL_X" "$CANCEL_Y"
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Cancel"
[ "$(cat "$WORK/out")" = "Exited cleanly" ] || fail "stdout was '$(cat "$WORK/out")'"
echo "game: title, layout, three moves, two wins, Play again and Cancel all as expected"

# For the pictures: the real classic layout, where blue's pyramid on (9, 4)
# steps aside and the beam is caught mid-way through four mirrors.
if [ -n "$docs" ]; then
  cp "$REPO/data/boards/classic_layout.txt" "$PLAY/data/boards/classic_layout.txt"
  launch_game
  enter_game
  keys Left Down Down Down Down Return Left
  wait_for "the cursor on (8, 4)" 5 cursor_at 8 4
  touch "$WORK/slow"
  keys Return
  # Caught once it has come back up from blue's scarab on (5, 4) to the red
  # pyramid on (6, 4) and turned down column 6.
  wait_for "the beam down column 6" 15 bash -c \
    "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 204 150 206 175 0 230 0) -gt 10 ]"
  cp "$WORK/now.png" "$docs/game_beam.png"
  rm -f "$WORK/slow"
  keys ctrl+c
  wait_exit 10
  echo "screenshots in $docs"
fi
