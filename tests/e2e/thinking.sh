#!/usr/bin/env bash
# The expert level thinks on a thread of its own, in a real X window: after
# blue's move the hourglass stands in red's strip (and, with
# LASERBOARD_E2E_TURN=1, is seen turned over while the search goes on), and a Ctrl+C (or SIGTERM, as a closed window) ends the
# game at once with status 0, before the computer has answered; SIGTERM says
# "Exited cleanly" as a closed window does. The game runs under valgrind's
# plain core (no checking), which makes the search last the seconds the
# hourglass needs to be seen turning.
# $1: the bin folder of the build; --screenshots DIR keeps the two hourglasses.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
# On sdl12-compat the game under valgrind's core hangs at its exit after a
# quit (SDL 2's own threads and valgrind's one-thread-at-a-time scheduling);
# there the unit suite's quit test (compat_game) covers the thread instead.
if [ -n "$SDL_PRELOAD" ]; then
  echo "thinking: not run on sdl12-compat, whose exit hangs under valgrind"
  exit 0
fi
e2e_init "$@"
command -v valgrind >/dev/null || { echo "valgrind is not installed: run scripts/setup" >&2; exit 1; }
GAME_WRAPPER=(valgrind --tool=none --fair-sched=yes -q)
GAME_ARGS=(--level=expert)
PATIENCE=20

# The hourglass stood on its head, as the game turns it over.
/usr/bin/python3 -c 'import sys; from PIL import Image; Image.open(sys.argv[1]).transpose(Image.FLIP_TOP_BOTTOM).save(sys.argv[2])' \
  "$PLAY/data/thinking.png" "$WORK/turned.png" || fail "cannot turn the hourglass picture"
upright() { holds shows "$WORK/now.png" "$PLAY/data/thinking.png" 0 108 0.95; }
# Red to move, seen above the hourglass, which covers the pixel to_move reads.
turned_over() { holds colour "$WORK/now.png" 4 60 255 100 100 && holds shows "$WORK/now.png" "$WORK/turned.png" 0 108 0.95; }

for way in keys term; do
  launch_game
  enter_game one
  wait_for "blue to move first" 10 to_move blue
  keys Left Down Down Down Down Return Left Return
  wait_for "the hourglass in red's strip" 20 upright
  cp "$WORK/now.png" "$WORK/upright.png"
  keep upright "thinking-upright-$way"
  # The hourglass turns over every half second; on a loaded machine a
  # screenshot takes longer than the think has left, so it is looked for
  # only when asked (LASERBOARD_E2E_TURN=1), not in every run.
  if [ "${LASERBOARD_E2E_TURN:-0}" = 1 ]; then
    wait_for "the hourglass turned over while red thinks" 20 turned_over
    keep now "thinking-turned-$way"
  fi
  asked=$SECONDS
  if [ "$way" = keys ]; then keys ctrl+c; else kill -TERM "$GAME_PID"; fi
  wait_exit 2
  [ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after $way"
  [ $((SECONDS - asked)) -le 2 ] || fail "the game took $((SECONDS - asked)) s to end after $way"
  if [ "$way" = term ]; then
    grep -qx "Exited cleanly" "$WORK/out" || fail "a closed window did not say goodbye"
  else
    ! grep -q "Exited cleanly" "$WORK/out" || fail "Ctrl+C said goodbye"
  fi
done
echo "thinking: the hourglass showed while the expert thought, and Ctrl+C and SIGTERM ended the game at once"
