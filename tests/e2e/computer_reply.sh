#!/usr/bin/env bash
# One-player play in a real window: the human turns a blue pyramid, the
# computer replies at once, and the board on the screen is the position that
# `laserboard-ai reply` gives for the same position and seed. The clock is
# frozen with faketime, so the computer's seed is that frozen time(NULL).
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

# In this position nearly every seed makes red step its pyramid off (2, 3);
# this second's seed makes it send the pyramid on (0, 3) down-right instead,
# so the board shows that the game seeded its search with this very second.
frozen_clock '2026-01-08 00:00:00'

# The position the computer sees: the classic opening after blue's pyramid
# on (2, 2) has turned from RIGHT to DOWN (blue's beam, up column 9 and off
# the board at (9, 4), strikes nothing), with red to move.
sed -e '2s/^BLUE$/RED/' -e 's/^Y B R 2 2$/Y B D 2 2/' "$REPO/data/boards/classic_layout.txt" \
  >"$WORK/before_reply.txt"
grep -q '^Y B D 2 2$' "$WORK/before_reply.txt" || fail "the classic layout no longer has blue's pyramid on (2, 2)"
"$GAME_BIN/laserboard-ai" reply "$WORK/before_reply.txt" "$seed" "$WORK/expected.txt" ||
  fail "laserboard-ai reply failed"
cmp -s <(tail -n 26 "$WORK/before_reply.txt") <(tail -n 26 "$WORK/expected.txt") &&
  fail "the computer's reply changes nothing: the check would prove nothing"
"$GAME_BIN/laserboard-ai" reply "$WORK/before_reply.txt" $((seed + 1)) "$WORK/next_second.txt" ||
  fail "laserboard-ai reply failed"
cmp -s "$WORK/expected.txt" "$WORK/next_second.txt" &&
  fail "the next second's seed gives the same reply: the check could not tell the seeds apart"

launch_game
choose_classic one
# on_board LAYOUT CURSOR: the screen shows the layout's pieces, blue to
# move, in one shot (the pieces can be drawn before the background turns).
on_board() {
  python3 "$E2E_DIR/position_check.py" "$WORK/now.png" "$PLAY/data" "$1" "$2" && to_move blue
}
wait_for "the board with blue to move" 5 on_board "$REPO/data/boards/classic_layout.txt" 0,0

# Cursor from (0, 0) to (2, 2), select the pyramid, turn it clockwise: the
# computer's reply follows within the same event.
keys Right Right Down Down Return
sleep 0.3
keys r
wait_for "the computer's reply on the board, blue to move" 15 on_board "$WORK/expected.txt" 2,2
sleep 1
shot settled
python3 "$E2E_DIR/position_check.py" "$WORK/settled.png" "$PLAY/data" "$WORK/expected.txt" 2,2 ||
  fail "the board moved on after the computer's reply"
end_wrapped_game
echo "the computer's reply on the screen is laserboard-ai's reply for seed $seed"
