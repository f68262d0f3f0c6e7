#!/usr/bin/env bash
# The learning aids in a real X window (--laser-guide --show-legal --hints),
# on the classic board with red to move: the guide runs down column 0 as
# red's laser stands; with red's pyramid on (0, 3) selected and the cursor
# on (1, 3) it runs where the laser would go after that step; the legal
# squares are marked and the occupied one is not; i outlines the hint,
# which is the square that `laserboard-ai think --level=hard` names for
# the same position and seed (the clock is frozen, so the seed is that
# second), and the next key takes it away.
# $1: the bin folder of the build. With --screenshots DIR the board with the
# guide and the legal squares is saved to DIR as guide.png, and the hint as
# hint.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

frozen_clock '2026-03-04 00:00:00'
sed '2s/^BLUE$/RED/' "$REPO/data/boards/classic_layout.txt" >"$WORK/red_first.txt"
use_layout "$WORK/red_first.txt"
think=$("$GAME_BIN/laserboard-ai" think --level=hard "$WORK/red_first.txt" "$seed") ||
  fail "laserboard-ai think failed"
read -r _ row col _ kind <<<"$(sed -n 1p <<<"$think")"
hint_x=$((row - 1)) hint_y=$((8 - col))

launch_game --laser-guide --show-legal --hints
enter_game
wait_for "red to move" 5 to_move red

# reddish X Y: the pixel at (X, Y) leans to red, as the guide's red does.
reddish() {
  read -r r g b <<<"$(check colour "$WORK/now.png" "$1" "$2" 0 0 0 || true)"
  [ "$r" -gt $((g + 40)) ] && [ "$r" -gt $((b + 40)) ]
}
# Red's laser as it stands: down column 0 from the sphynx to its pyramid on
# (0, 3), which turns it off the board to the left. Nothing along row 4.
wait_for "the guide down column 0" 5 reddish 25 60
reddish 90 135 && fail "the guide runs along row 4 before anything is selected"

# Red's pyramid on (0, 3) selected, the cursor on (1, 3): the laser would
# now run on down to (0, 4), whose pyramid turns it right along row 4.
# The legal squares: a dot on (0, 2), (1, 2) and (1, 4) (the cursor stands
# on (1, 3)); none on (0, 4), which another red pyramid holds. Each is
# looked at a little above and right of the square's middle, inside a dot
# and off the guide's lines, which run through the middles. The guide and
# the dots are waited for in one shot, so neither is judged on a frame
# drawn before the other.
dot_at() { reddish $((30 * $1 + 28)) $((30 * $2 + 11)); }
guide_and_dots() { reddish 90 135 && dot_at 0 2 && dot_at 1 2 && dot_at 1 4; }
keys Down Down Down Return Right
if ! wait_for_quietly 5 guide_and_dots; then
  reddish 90 135 || fail "waited in vain for the guide along row 4"
  for square in "0 2" "1 2" "1 4"; do
    read -r c r <<<"$square"
    dot_at "$c" "$r" || fail "no legal mark on ($c, $r)"
  done
fi
dot_at 0 4 && fail "a legal mark on (0, 4), where a red pyramid stands"
cp "$WORK/now.png" "$WORK/guide.png"
keep guide guide

# The hint: the hard level's move, outlined in gold on the piece's square.
gold_on() { [ "$(check count "$WORK/now.png" $((30 * $1 + 11)) $((30 * $2 + 1)) $((30 * $1 + 12)) $((30 * $2 + 28)) 255 210 40)" -gt 20 ]; }
gold_on "$hint_x" "$hint_y" && fail "the hint's square is gold before the hint"
keys i
wait_for "the hint on ($hint_x, $hint_y), kind $kind" 20 gold_on "$hint_x" "$hint_y"
shot hint
keep hint hint
to_move red || fail "the hint played a move"
keys Left
wait_for "the hint gone after the next key" 5 bash -c "! python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' $((30 * hint_x + 11)) $((30 * hint_y + 1)) $((30 * hint_x + 12)) $((30 * hint_y + 28)) 255 210 40 | awk '{exit !(\$1 > 20)}'"

quit_game
echo "aids: the guide, the legal squares and the hint (laserboard-ai's hard move) as expected"
