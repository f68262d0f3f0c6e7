#!/usr/bin/env bash
# The expert level thinks on a thread of its own, in a real X window: after
# blue's move the hourglass stands in red's strip (and, with
# LASERBOARD_E2E_TURN=1, is seen turned over while the search goes on), and a Ctrl+C (or SIGTERM, as a closed window) ends the
# game at once with status 0, before the computer has answered; SIGTERM says
# "Exited cleanly" as a closed window does. With the menu in play, Escape
# opens it over the think (Options greyed): Resign there names red the
# winner at once, the player's move taken back, and Continue lets the
# computer go on to its move. The game runs under valgrind's plain core
# (no checking), which makes the search last the seconds the hourglass
# needs to be seen turning and the menu needs to be used.
# $1: the bin folder of the build; --screenshots DIR keeps the two
# hourglasses, the menu over the think and the resignation's box.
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
# The menu over the think: the box lies over the middle of the board, entry
# i's row from 68 + 20i to 85 + 20i, with the gold bar on the focused one.
entry_white() { white_in "$WORK/now.png" 100 $((68 + 20 * $1)) 219 $((85 + 20 * $1)); }
bar_on() {
  local top=$((68 + 20 * $1))
  [ "$(check count "$WORK/now.png" 100 "$top" 219 $((top + 17)) 255 224 0)" -gt 800 ]
}
# Open over the think: the bar on Continue, the hourglass still in red's
# strip, Options (entry 5) greyed while Help (entry 4) is white.
menu_over_think() {
  bar_on 0 && upright && [ "$(entry_white 5)" -eq 0 ] && [ "$(entry_white 4)" -gt 20 ]
}
blue_pyramid_home() { ! square_empty 9 4; }
for way in resign continue; do
  launch_game --game-menu
  enter_game one
  wait_for "blue to move first" 10 to_move blue
  keys Left Down Down Down Down Return Left Return
  wait_for "the hourglass in red's strip" 20 upright
  keys Escape
  wait_for "the menu over the think" 10 menu_over_think
  keep now "thinking-menu"
  if [ "$way" = resign ]; then
    keys Down Down Down
    wait_for "the focus on Resign" 10 bar_on 3
    asked=$SECONDS
    keys Return
    wait_for "the winner box" 10 popup_shown "$WORK/now.png"
    [ $((SECONDS - asked)) -le 3 ] || fail "the resignation took $((SECONDS - asked)) s"
    to_move blue || fail "blue, who resigned, is not to move under the box"
    blue_pyramid_home || fail "the player's move was not taken back"
    keep now "thinking-resigned"
    keys ctrl+c
    wait_exit 5
  else
    # Continue: the box goes and the think goes on (or, when the search
    # ended while the box was up, its move is played at once).
    keys Escape
    wait_for "the computer's move, blue to move" 60 to_move blue
    ! bar_on 0 || fail "the menu stayed over the board"
    square_empty 9 4 || fail "the player's move went"
    keys ctrl+c
    wait_exit 5
  fi
  [ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after the menu's $way"
done
echo "thinking: the hourglass showed while the expert thought, Ctrl+C and SIGTERM ended the game at once, and the menu over the think resigned at once or let the computer move"
