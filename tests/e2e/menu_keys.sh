#!/usr/bin/env bash
# Menu keys in a real X window, by keys alone: the focus ring on the title
# moved down to two players, Return into the layout choice, Escape back to
# the title, in again and a layout chosen by Return; a game won by keys, the
# winner's pop-up answered by Return, and "Play again?" answered Cancel by
# Left and Return, ending the game cleanly. The same game without the option
# shows no ring. The classic layout is replaced, in a scratch copy of data/,
# by one where blue wins in three moves.
# $1: the bin folder of the build. With --screenshots DIR the title with its
# ring and "Play again?" with the ring on Cancel are also saved to DIR
# (menu_keys_title.png, menu_keys_popup.png).
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

# ring_round SHOT X0 Y0 X1 Y1: the focus ring's yellow shows on all four
# sides of the button region (it is drawn 3 and 4 pixels outside it).
ring_round() {
  local shot=$1 x0=$2 y0=$3 x1=$4 y1=$5
  local xm=$(((x0 + x1) / 2)) ym=$(((y0 + y1) / 2))
  holds colour "$shot" $((x0 - 3)) "$ym" 255 224 0 &&
    holds colour "$shot" $((x1 + 3)) "$ym" 255 224 0 &&
    holds colour "$shot" "$xm" $((y0 - 3)) 255 224 0 &&
    holds colour "$shot" "$xm" $((y1 + 3)) 255 224 0
}
ONE=(83 133 232 163)
TWO=(90 183 221 212)
CLASSIC=(108 114 194 140)
DEEP=(87 155 223 183)

use_layout "$E2E_DIR/blue_wins_in_three.txt"

# Without the option the title shows no ring.
launch_game
ring_round "$WORK/now.png" "${ONE[@]}" && fail "a focus ring without menu keys"
keys Return Down
sleep 0.3
shot now
holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 0.99 || fail "keys changed the title without menu keys"
keys ctrl+c
wait_exit 10

GAME_ARGS=(--menu-keys)
launch_game
wait_for "the ring on ONE PLAYER" 5 ring_round "$WORK/now.png" "${ONE[@]}"
keys Down
wait_for "the ring on TWO PLAYERS" 5 ring_round "$WORK/now.png" "${TWO[@]}"
ring_round "$WORK/now.png" "${ONE[@]}" && fail "the ring is on both buttons"
cp "$WORK/now.png" "$WORK/title_ring.png"
keep title_ring menu_keys_title
keys Return
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
wait_for "the ring on CLASSIC" 5 ring_round "$WORK/now.png" "${CLASSIC[@]}"
keys Down
wait_for "the ring on DEEP SPACE" 5 ring_round "$WORK/now.png" "${DEEP[@]}"
keys Escape
title_with_ring() { holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 && ring_round "$WORK/now.png" "${ONE[@]}"; }
wait_for "the title again with the ring on ONE PLAYER" 5 title_with_ring
keys Down Return
wait_for "the layout choice again" 5 ring_round "$WORK/now.png" "${CLASSIC[@]}"
keys Return
board_blue() { holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6 && to_move blue; }
wait_for "the board with blue to move" 5 board_blue
# Two players were chosen: after blue's move red is to move, not the computer.

# The three winning moves of game.sh, by keys.
win_in_three
# The ring is round Okay, the only word of the winner's box.
wait_for "the ring round Okay" 5 ring_round "$WORK/now.png" 237 180 299 206
cp "$WORK/now.png" "$WORK/winner.png"
keys Return
# Play again? (its Cancel) with the ring round Okay, in one shot.
again_on_okay() {
  [ "$(white_in "$WORK/now.png" 140 180 223 206)" -gt 20 ] && ring_round "$WORK/now.png" 237 180 299 206
}
if ! wait_for_quietly 5 again_on_okay; then
  [ "$(white_in "$WORK/now.png" 140 180 223 206)" -gt 20 ] || fail "waited in vain for Play again?"
  fail "Play again? does not start on Okay"
fi
keys Left
wait_for "the ring round Cancel" 5 ring_round "$WORK/now.png" 140 180 223 206
keep now menu_keys_popup
keys Return
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Cancel"
[ "$(cat "$WORK/out")" = "Exited cleanly" ] || fail "stdout was '$(cat "$WORK/out")'"

# Escape on the title is closing the window there: the state line, status 0.
launch_game
keys Escape
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Escape on the title"
[ "$(cat "$WORK/out")" = "0 2 1" ] || fail "stdout after Escape on the title was '$(cat "$WORK/out")'"
echo "menu keys: title, layout choice, a won game and both pop-ups by keys alone"
