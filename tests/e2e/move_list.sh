#!/usr/bin/env bash
# The moves so far at 320x240, from the menu in play: with the move_list
# and game_menu options on, the window stays 320x240 and the menu gains
# "Moves so far" under Options, which opens the page of the moves (by the
# menu's keys and by a touch); a key puts the same board back.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

# The menu's entry i has its gold bar (when it has the focus) on rows
# 68 + 20i to 85 + 20i; Moves so far is the seventh, entry 6.
bar_on() {
  local top=$((68 + 20 * $1))
  [ "$(check count "$WORK/now.png" 100 "$top" 219 $((top + 17)) 255 224 0)" -gt 800 ]
}
# The page: dark stone under its words, white text on its first line.
page() {
  holds colour "$WORK/now.png" 300 150 16 18 34 &&
    [ "$(white_in "$WORK/now.png" 14 44 300 60)" -gt 30 ] &&
    [ "$(white_in "$WORK/now.png" 14 62 300 78)" -eq 0 ]
}

launch_game --game-menu --move-list
geometry=$(xdotool getwindowgeometry "$WIN" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 320x240 ] || fail "the window is $geometry at 1x with the move list, not 320x240"
enter_game
# Blue's pyramid on (9, 4) one to the left, by keys from the cursor's home.
keys Left Down Down Down Down Return Left Return
wait_for "red to move" 10 to_move red
shot moved

keys Escape
wait_for "the menu" 5 bar_on 0
for _ in 1 2 3 4 5 6; do keys Down; done
wait_for "the focus on Moves so far" 5 bar_on 6
keys Return
wait_for "the page of the moves so far" 5 page
keys Escape
wait_for "the board after the page" 5 holds same-except "$WORK/moved.png" "$WORK/now.png"

# The same entry by a touch on it.
keys Escape
wait_for "the menu again" 5 bar_on 0
click 160 197
wait_for "the page by a touch" 5 page
keys Return
wait_for "the board after the page again" 5 holds same-except "$WORK/moved.png" "$WORK/now.png"
quit_game
echo "move list at 1x: Moves so far in the menu in play opens the page, by keys and by touch"
