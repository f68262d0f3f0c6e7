#!/usr/bin/env bash
# The save slots in a real X window, with resume and the menu in play on:
# after one turn the game is saved into slot 2 through the menu's Save as,
# one more turn is played (so the save after every turn holds a later
# position) and the window is closed. On the next start the title shows
# SAVES; its page lists the last game and the slots, and a touch on slot 2
# continues the game from the position it was saved in. On the start after
# that, Continue opens the newest saved game, the save. Without a slot used
# the title has no SAVES key.
# $1: the bin folder of the build. With --screenshots DIR the menu, the two
# pages and the continued game are also saved to DIR.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"
use_layout "$E2E_DIR/blue_wins_in_three.txt"
slot2="$XDG_DATA_HOME/laserboard/save_slot_2.txt"
save="$XDG_DATA_HOME/laserboard/save_layout.txt"

saves_key() { holds shows "$WORK/now.png" "$PLAY/data/saves_button.png" 6 164 0.95; }
continue_shown() { holds shows "$WORK/now.png" "$PLAY/data/continue_button.png" 96 96 0.9; }
board_shown() { holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6; }
# The menu in play's box: entry i has its gold bar on rows 68 + 20i to 85 + 20i.
bar_on() {
  local top=$((68 + 20 * $1))
  [ "$(check count "$WORK/now.png" 100 "$top" 219 $((top + 17)) 255 224 0)" -gt 800 ]
}
# A list page: its dark blue ground below the rows, and the ring's two
# yellow lines just above row i (rows are 22 high from y 36).
list_page() { [ "$(check count "$WORK/now.png" 0 200 319 220 16 18 34)" -gt 4000 ]; }
ring_on() {
  local top=$((36 + 22 * $1 - 3))
  list_page && [ "$(check count "$WORK/now.png" 20 "$top" 300 $((top + 1)) 255 224 0)" -gt 400 ]
}
row_y() { echo $((36 + 22 * $1 + 11)); }

launch_game --resume --game-menu
saves_key && fail "SAVES is shown with no slot used"
enter_game
# Blue turns its anubis on (6, 6); red is to move.
win_in_three 1
cp "$WORK/now.png" "$WORK/saved_position.png"

# Save as, the last entry (the seventh): its page starts on slot 1, the
# first empty one; Down and Return keep the game in slot 2.
keys Escape
wait_for "the menu" 5 bar_on 0
keys Down Down Down Down Down Down
wait_for "the focus on Save as" 5 bar_on 6
shot menu_save_as
keep menu_save_as save_as_entry
keys Return
wait_for "the Save as page on slot 1" 5 ring_on 0
keys Down
wait_for "the focus on slot 2" 5 ring_on 1
shot save_as_page
keep save_as_page save_as_page
keys Return
wait_for "slot 2 written" 5 test -s "$slot2"
grep -qx "move=2" "$slot2" || fail "slot 2 does not say move 2: $(cat "$slot2")"
[ ! -e "$XDG_DATA_HOME/laserboard/save_slot_1.txt" ] || fail "slot 1 was written too"
wait_for "the game again" 5 holds same-except "$WORK/saved_position.png" "$WORK/now.png"

# Red steps its pyramid from (3, 1) to (4, 1); the save holds that turn.
keys Up Up Up Up Up Left Left Left Return Right Return
wait_for "blue to move again" 10 to_move blue
wait_for "the save after the second turn" 5 test "$save" -nt "$slot2"
python3 "$E2E_DIR/close_window.py" "$WIN"
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after closing the window"

# The next start: SAVES beside Continue; its page starts on the newest,
# the last game, and a touch on slot 2 continues from the position saved.
launch_game --resume --game-menu
wait_for "the SAVES key" 5 saves_key
continue_shown || fail "Continue is not offered"
shot title_saves
keep title_saves title_with_saves
keys l
wait_for "the Saves page on the last game" 5 ring_on 0
shot saves_page
keep saves_page saves_page
click 160 "$(row_y 2)"
# The cursor starts at home in a continued game: its two squares aside.
continued() { board_shown && to_move red && holds same-except "$WORK/saved_position.png" "$WORK/now.png" 0,0 6,6; }
if ! wait_for_quietly 5 continued; then
  board_shown || fail "waited in vain for the board"
  to_move red || fail "red is not to move in the game continued from slot 2"
  fail "the game continued from slot 2 is not the position saved there"
fi
shot continued_from_slot
keep continued_from_slot continued_from_slot_2
keys ctrl+c
wait_exit 10

# Continue itself opens the newest saved game: the save, blue to move.
launch_game --resume --game-menu
wait_for "the Continue button" 5 continue_shown
keys Return
wait_for "the newest game, blue to move" 5 to_move blue
keys ctrl+c
wait_exit 10
echo "save slots: a game saved into slot 2 and continued from it; Continue opened the newest"
