#!/usr/bin/env bash
# Following the action in a real X window, with the show_moves option on:
# blue's beam, once drawn to its end, stays on the screen before red is to
# move; the squares of the last turn carry an outline in the mover's colour
# until the next turn, and the winning beam is seen whole before the
# winner's box. $1: the bin folder of the build. With --screenshots DIR a
# marked move is saved to DIR as marked_move.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"
use_layout "$E2E_DIR/blue_wins_in_three.txt"

# marked C R red|blue [SHOT]: the outline of square (C, R) in that side's
# colour, seen at the middle of its top and left edges.
marked() {
  local shot=${4:-$WORK/now.png} r=60 g=140 b=255
  [ "$3" = red ] && r=255 g=40 b=40
  holds colour "$shot" $((30 * $1 + 25)) $((30 * $2 + 1)) $r $g $b &&
    holds colour "$shot" $((30 * $1 + 11)) $((30 * $2 + 15)) $r $g $b
}
# The stretch of blue's beam left along row 3, from its pyramid on (9, 3)
# to its anubis on (6, 3): there only once the beam has reached its end.
beam_end_pixels() { check count "$1" 210 104 285 106 0 230 0; }
held_beam() { to_move blue && [ "$(beam_end_pixels "$WORK/now.png")" -gt 140 ]; }

# The game's clock runs four times slower, so the 600 ms pause lasts long
# enough on screen for a screenshot to catch it; and while $WORK/hold
# exists the pause lasts until the script removes it, since on a busy
# machine one screenshot and its checks can take longer than the pause.
GAME_ENV=(LASERBOARD_SLOW_TIME=4)
launch_game --show-moves
enter_game
# Blue turns its anubis on (6, 6): the whole beam stays up while blue is
# still to move. Without the pause the whole beam is on the screen for a
# single flip, far too short for a screenshot to catch.
touch "$WORK/hold"
keys Left Left Left Left Up Up Return r
wait_for "the beam held at its end" 10 held_beam
cp "$WORK/now.png" "$WORK/held.png"
rm -f "$WORK/hold"
handed_over() { to_move red && [ "$(beam_end_pixels "$WORK/now.png")" -eq 0 ]; }
if ! wait_for_quietly 5 handed_over; then
  to_move red || fail "waited in vain for red to move"
  fail "the beam stayed after the pause"
fi
# The cursor stands on the anubis; once it moves away the outline shows.
keys Left
wait_for "blue's quarter turn marked" 5 marked 6 6 blue
# Red's pyramid steps from (3, 1) to (4, 1): both squares in red, and blue's
# mark is gone.
keys Up Up Up Up Up Left Left Return Right Return
wait_for "blue to move" 10 to_move blue
# The cursor leaves the square red's pyramid reached, which it hid.
keys Down
wait_for "the cursor below the pyramid" 10 cursor_at 4 2
both_marked() { marked 3 1 red && marked 4 1 red; }
if ! wait_for_quietly 10 both_marked; then
  marked 3 1 red || fail "waited in vain for red's step marked"
  fail "the square red's pyramid reached is not marked"
fi
marked 6 6 blue && fail "blue's old mark is still shown"
shot marked
keep marked marked_move

# The winning move: blue's anubis on (6, 3) steps up, the beam runs on to
# red's pharaoh on (4, 3) and is seen whole (past the anubis's old square)
# before the winner's box appears.
touch "$WORK/hold"
keys Right Right Down Return Up Return
winning_beam() { [ "$(check count "$WORK/now.png" 160 104 285 106 0 230 0)" -gt 240 ]; }
wait_for "the winning beam held" 10 winning_beam
popup_shown "$WORK/now.png" && fail "the box came with the beam"
rm -f "$WORK/hold"
wait_for "the winner's pop-up" 10 popup_shown "$WORK/now.png"
keys ctrl+c
wait_exit 10
echo "show_moves: the beam held, the last turn marked in the mover's colour, the winning beam seen"
