#!/usr/bin/env bash
# The menu in play in a real X window, with the game_menu option on: Escape
# opens it over the board and every entry is taken (Continue, Restart,
# Change board, Resign, Help, Options), Resign names the winner, Cancel on
# "Play again?" goes back to the title, Escape on the layout choice too;
# with touch play the bars in the strip right of the board open it. Without
# the option Escape does nothing.
# $1: the bin folder of the build. With --screenshots DIR the menu and the
# resignation's box are also saved to DIR.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

# capture_then_undo.txt: blue's anubis on (6, 3) stepping up lets blue's
# beam remove the red pyramid on (5, 3).
use_layout "$E2E_DIR/capture_then_undo.txt"
play_capture() { keys Left Left Left Left Down Down Down Return Up Return; }

# The box lies over the middle of the board; entry i has its gold bar (when
# it has the focus) on rows 68 + 20i to 85 + 20i.
entry_y() { echo $((77 + 20 * $1)); }
bar_on() {
  local top=$((68 + 20 * $1))
  [ "$(check count "$WORK/now.png" 100 "$top" 219 $((top + 17)) 255 224 0)" -gt 800 ]
}
menu_open() { bar_on "$1" && [ "$(white_in "$WORK/now.png" 100 68 219 185)" -gt 100 ]; }
title() { holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 0.98; }
board_shown() { holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6; }
# open_entry N: Escape, then Down to entry N.
open_entry() {
  keys Escape
  wait_for "the menu" 5 menu_open 0
  local i
  for ((i = 0; i < $1; i++)); do keys Down; done
  wait_for "the focus on entry $1" 5 bar_on "$1"
}

# Without the option, Escape on the board does nothing.
launch_game
enter_game
shot before
keys Escape
sleep 0.5
shot after
holds same-except "$WORK/before.png" "$WORK/after.png" || fail "Escape changed the screen without the option"
keys ctrl+c
wait_exit 10

launch_game --game-menu
enter_game
cp "$WORK/now.png" "$WORK/start.png"
play_capture
wait_for "red to move" 10 to_move red
wait_for "the pyramid struck" 5 square_empty 5 3
shot moved

# Continue: the same game, the same frame.
keys Escape
wait_for "the menu" 5 menu_open 0
cp "$WORK/now.png" "$WORK/menu.png"
keep menu game_menu
keys Return
wait_for "the board after Continue" 5 holds same-except "$WORK/moved.png" "$WORK/now.png"

# Help (entry 4): its first page, Escape back to the same game.
open_entry 4
keys Return
wait_for "help page 1" 5 holds shows "$WORK/now.png" "$PLAY/data/help_1.png" 0 0 0.98
keys Return
wait_for "help page 2 leading on" 5 holds shows "$WORK/now.png" "$PLAY/data/help_2_more.png" 0 0 0.98
keys Return
# Page 3: the game menu's strip, since the option is on.
wait_for "help page 3 with the game menu" 5 holds shows "$WORK/now.png" "$PLAY/data/help_game_menu.png" 8 42 0.95
shot help_3
keep help_3 help_3
keys Escape
wait_for "the board after Help" 5 holds same-except "$WORK/moved.png" "$WORK/now.png"

# Options (entry 5): the options screen, with the description line.
open_entry 5
keys Return
described() {
  holds shows-part "$WORK/now.png" "$PLAY/data/options_screen.png" 0 0 0 0 320 35 0.95 &&
    [ "$(white_in "$WORK/now.png" 20 190 300 202)" -gt 30 ]
}
wait_for "the options screen with the description under its rows" 5 described
shot options
keys Escape
wait_for "the board after Options" 5 holds same-except "$WORK/moved.png" "$WORK/now.png"

# Restart (entry 1): the board from its start, blue to move.
open_entry 1
keys Return
# The cursor stays where it was, as after "Play again?".
restarted() { holds same-except "$WORK/start.png" "$WORK/now.png" 0,0 6,2 && to_move blue; }
wait_for "the start position, blue to move" 5 restarted

# Change board (entry 2): the title; Escape on the layout choice goes back
# to it; then a new game.
open_entry 2
keys Return
wait_for "the title" 5 title
click 155 197
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
keys Escape
wait_for "the title after Escape on the layout choice" 5 title
enter_game
wait_for "the new game at the board's start" 5 restarted

# Resign (entry 3) by a touch on it: blue to move gives the game to red.
keys Escape
wait_for "the menu" 5 menu_open 0
click 159 "$(entry_y 3)"
names_winner() { popup_shown "$WORK/now.png" && [ "$(white_in "$WORK/now.png" 60 60 260 90)" -gt 100 ]; }
wait_for "the winner's box naming the winner" 5 names_winner
cp "$WORK/now.png" "$WORK/resigned.png"
keep resigned resigned
to_move blue "$WORK/resigned.png" || fail "the box is not over blue's turn"
click "$OKAY_X" "$OKAY_Y"
wait_for "Play again?" 5 bash -c \
  "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 140 180 223 206 255 255 255) -gt 20 ]"
# Cancel goes back to the title; leaving the title ends the program.
click "$CANCEL_X" "$CANCEL_Y"
wait_for "the title after Cancel" 5 title
shot cancelled
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after leaving the title"
[ "$(cat "$WORK/out")" = "Exited cleanly" ] || fail "stdout was '$(cat "$WORK/out")'"

# Touch play: the bars at the top right open the menu; a touch off the box
# is Continue.
launch_game --game-menu --touch-play
enter_game
wait_for "the bars in the strip" 5 bash -c \
  "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 312 8 317 21 255 255 255) -gt 10 ]"
cp "$WORK/now.png" "$WORK/touch_board.png"
click 314 15
wait_for "the menu by touch" 5 menu_open 0
click 30 220
wait_for "the board after a touch off the box" 5 holds same-except "$WORK/touch_board.png" "$WORK/now.png"
keys ctrl+c
wait_exit 10
# With confirm on, Resign asks "Sure?" once: No (by a touch) leaves the game
# as it was, Yes (by the key y) resigns and names the winner.
launch_game --game-menu --confirm
enter_game
shot before_sure
sure_shown() { popup_shown "$WORK/now.png" && [ "$(white_in "$WORK/now.png" 60 60 260 90)" -gt 50 ]; }
keys Escape
wait_for "the menu" 5 menu_open 0
click 159 "$(entry_y 3)"
wait_for "the box asking Sure?" 5 sure_shown
shot sure
cp "$WORK/sure.png" "$WORK/sure_first.png"
click 155 192  # No
wait_for "the board again after No" 5 holds same-except "$WORK/before_sure.png" "$WORK/now.png"
shot sure_cancelled
keys Escape
wait_for "the menu again" 5 menu_open 0
click 159 "$(entry_y 3)"
wait_for "Sure? again" 5 sure_shown
keys y
wait_for "the winner's box after Yes" 5 bash -c \
  "! python3 '$E2E_DIR/screen_check.py' differ '$WORK/sure_first.png' '$WORK/now.png' 10 20 309 219 | grep -qx 0"
shot sure_confirmed
[ "$(white_in "$WORK/sure_confirmed.png" 60 60 260 90)" -gt 100 ] || fail "no winner named after Yes"
keys ctrl+c
wait_exit 10
echo "game menu: every entry taken, a resignation, Cancel back to the title, the touch key, Sure? answered No and Yes"
