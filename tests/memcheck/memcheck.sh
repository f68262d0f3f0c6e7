#!/usr/bin/env bash
# Valgrind's memcheck over a scripted game in a real X window, played twice:
# once with F cursor steps (one frame each) and once with 3F, each followed
# by the same three-move win, the pop-ups and Cancel. Both runs must report
# no memory errors and nothing lost, and the heap still in use at exit must
# not grow with the number of frames drawn.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/../e2e/harness.bash"
command -v valgrind >/dev/null || { echo "valgrind is not installed: run scripts/setup" >&2; exit 1; }
e2e_init "$1"
PATIENCE=60
PRELOAD_SLOW_BEAM=0
use_layout "$E2E_DIR/blue_wins_in_three.txt"
frames=${MEMCHECK_FRAMES:-10}

# value LOG PATTERN: the byte count after PATTERN in valgrind's summary, 0 if absent.
value() {
  local v
  v=$(grep -oP "$2 \\K[0-9,]+" "$1" | tail -n1 | tr -d ,)
  echo "${v:-0}"
}

# play STEPS: one game under memcheck with STEPS extra frames; the log is
# $WORK/memcheck-STEPS.log.
play() {
  local steps=$1 log="$WORK/memcheck-$1.log" presses=()
  # shellcheck disable=SC2054  # the commas belong to valgrind's options
  GAME_WRAPPER=(valgrind --tool=memcheck --leak-check=full
                --show-leak-kinds=definite,indirect,possible
                --errors-for-leak-kinds=definite,indirect,possible
                --suppressions="$REPO/tests/memcheck/x11.supp" --log-file="$log")
  launch_game
  enter_game
  # STEPS presses of Right (a multiple of 10 brings the cursor back to
  # column 0), then down and up again: one frame each.
  for _ in $(seq "$steps"); do presses+=(Right); done
  keys "${presses[@]}" Down
  wait_for "the cursor after $steps steps" "$PATIENCE" cursor_at $((steps % 10)) 1
  keys Up
  # Blue turns its anubis on (6, 6), red steps its pyramid, blue wins.
  keys Left Left Left Left Up Up Return r
  wait_for "red to move" "$PATIENCE" to_move red
  keys Up Up Up Up Up Left Left Left Return Right Return
  wait_for "blue to move" "$PATIENCE" to_move blue
  keys Right Right Down Down Return Up Return
  wait_for "the winner's pop-up" "$PATIENCE" popup_shown "$WORK/now.png"
  click "$OKAY_X" "$OKAY_Y"
  wait_for "Play again?" "$PATIENCE" bash -c \
    "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 140 180 223 206 255 255 255) -gt 20 ]"
  click "$CANCEL_X" "$CANCEL_Y"
  wait_exit "$PATIENCE"
  [ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS under memcheck"
  [ "$(cat "$WORK/out")" = "Exited cleanly" ] || fail "stdout was '$(cat "$WORK/out")'"
  grep -q "ERROR SUMMARY: 0 errors" "$log" || { cat "$log" >&2; fail "memcheck found errors"; }
  for kind in "definitely lost:" "indirectly lost:" "possibly lost:"; do
    [ "$(value "$log" "$kind")" -eq 0 ] || { cat "$log" >&2; fail "memcheck: $kind $(value "$log" "$kind") bytes"; }
  done
}

play "$frames"
play $((3 * frames))
few=$(value "$WORK/memcheck-$frames.log" "in use at exit:")
many=$(value "$WORK/memcheck-$((3 * frames)).log" "in use at exit:")
echo "heap in use at exit: $few bytes after $frames extra frames, $many after $((3 * frames))"
# A frame makes and frees 26 turned piece copies of about 3.4 kB each; any
# one of them kept, or even a rectangle per frame, shows here.
[ $((many - few)) -lt $((2 * frames * 16)) ] || fail "the heap grows with the frames drawn"
echo "memcheck: no errors, nothing lost, no growth with the frames drawn"
