#!/usr/bin/env bash
# The options screen as a player meets it in a real X window: the key o on
# the title opens it, a touch toggles a row, the arrows and Return toggle
# another, Escape goes back to the title and the choices are in the options
# file; after a restart the screen shows them again, and closing the window
# on the screen saves and ends the game as the title does. Touch alone
# reaches every row: touches below and above the rows turn their pages.
# $1: the bin folder of the build. With --screenshots DIR the screen is
# saved to DIR as options.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"
options_file="$XDG_CONFIG_HOME/laserboard/options"

# Row i lies at y 40 + 24 i .. 61 + 24 i; its value lamp at x 227-298.
row_y() { echo $((51 + 24 * $1)); }
# lamp_lit SHOT ROW: the row's lamp is the green one (the value is not the default).
lamp_lit() { holds shows-part "$1" "$PLAY/data/option_on.png" 227 $((42 + 24 * $2)) 0 0 72 5 0.9; }
lamp_unlit() { holds shows-part "$1" "$PLAY/data/option_off.png" 227 $((42 + 24 * $2)) 0 0 72 5 0.9; }
options_shown() {
  holds shows-part "$WORK/now.png" "$PLAY/data/options_screen.png" 0 0 0 0 320 34 0.95
}
# focus_on ROW: the gold focus frame runs along the top of that row.
focus_on() {
  [ "$(check count "$WORK/now.png" 20 $((38 + 24 * $1)) 300 $((38 + 24 * $1)) 255 210 40)" -gt 250 ]
}

# first_shown: the screen with the focus on the first row and the first
# four rows at their defaults, in one shot.
first_shown() {
  options_shown && focus_on 0 && lamp_unlit "$WORK/now.png" 0 && lamp_unlit "$WORK/now.png" 1 &&
    lamp_unlit "$WORK/now.png" 2 && lamp_unlit "$WORK/now.png" 3
}
launch_game
keys o
if ! wait_for_quietly 5 first_shown; then
  options_shown || fail "waited in vain for the options screen"
  focus_on 0 || fail "the first row has no focus"
  for row in 0 1 2 3; do
    lamp_unlit "$WORK/now.png" $row || fail "row $row is not at its default"
  done
fi
[ -e "$options_file" ] && fail "the options file was written before anything changed"

# A touch on the first row (show_moves) turns it on.
click 100 "$(row_y 0)"
wait_for "show_moves on" 5 lamp_lit "$WORK/now.png" 0
# Down twice and Return: the third row (resume) turns on; the focus is seen there.
keys Down Down
wait_for "the focus on the third row" 5 focus_on 2
keys Return
wait_for "resume on" 5 lamp_lit "$WORK/now.png" 2
lamp_lit "$WORK/now.png" 0 || fail "show_moves went off again"
lamp_unlit "$WORK/now.png" 1 || fail "undo changed without being touched"
shot options_changed
keep options_changed options

# Escape: back on the title, and the file holds the choices.
keys Escape
wait_for "the title again" 5 holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0
# saved LINE...: the options file holds every line (waited for: the file is
# written as the screen is left).
saved() {
  local line
  for line in "$@"; do grep -qx "$line" "$options_file" 2>/dev/null || return 1; done
}
wait_for_quietly 5 saved show_moves=on resume=on undo=off ||
  fail "show_moves=on resume=on undo=off not saved: $(cat "$options_file" 2>&1)"
keys ctrl+c
wait_exit 10

# Started again: the screen shows what the file says. A touch on the Back
# button returns to the title.
launch_game
keys o
restored() { options_shown && lamp_lit "$WORK/now.png" 0 && lamp_lit "$WORK/now.png" 2 && lamp_unlit "$WORK/now.png" 1; }
if ! wait_for_quietly 5 restored; then
  options_shown || fail "waited in vain for the options screen after a restart"
  lamp_lit "$WORK/now.png" 0 || fail "show_moves is not on after the restart"
  lamp_lit "$WORK/now.png" 2 || fail "resume is not on after the restart"
  fail "undo is not off after the restart"
fi
click 160 223
wait_for "the title after Back" 5 holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0

# Back on the screen, the undo row turned on, then the window closed: the
# change is saved and the game ends as it does from the title.
keys o
wait_for "the options screen once more" 5 options_shown
click 100 "$(row_y 1)"
wait_for "undo on" 5 lamp_lit "$WORK/now.png" 1
python3 "$E2E_DIR/close_window.py" "$WIN"
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after closing the window"
[ "$(cat "$WORK/out")" = "0 2 1" ] || fail "stdout was '$(cat "$WORK/out")'"
grep -qx 'undo=on' "$options_file" || fail "undo=on was not saved when the window closed"

# Touch alone reaches every row, as on a handheld without keys: a touch
# between the rows and Back turns the window a page on, one above the rows
# a page back; the grey mark at the top right says rows are hidden above.
more_above() { [ "$(check count "$WORK/now.png" 306 34 314 37 170 180 200)" -ge 12 ]; }
launch_game
click 41 225
wait_for "the options screen by touch" 5 options_shown
more_above && fail "a mark of rows above on the first page"
click 160 196
wait_for "the second page (sound to player side)" 5 more_above
click 100 "$(row_y 2)"
wait_for "scale at 2" 5 lamp_lit "$WORK/now.png" 2
click 100 "$(row_y 4)"
wait_for "the pointer on" 5 lamp_lit "$WORK/now.png" 4
shot options_page2
click 160 196
# The last page: the player's side on top, the pointer no longer in sight.
page_turned() { [ "$(check differ "$WORK/options_page2.png" "$WORK/now.png" 0 0 319 239)" -gt 0 ]; }
wait_for "the last page" 5 page_turned
lamp_unlit "$WORK/now.png" 0 || fail "the last page starts with a lit row"
click 100 "$(row_y 4)"
wait_for "hints on, in row 4" 5 lamp_lit "$WORK/now.png" 4
shot options_page3
click 160 20
paged_back() { lamp_lit "$WORK/now.png" 3 && lamp_lit "$WORK/now.png" 5 && lamp_unlit "$WORK/now.png" 0; }
if ! wait_for_quietly 5 paged_back; then
  lamp_lit "$WORK/now.png" 3 || fail "waited in vain for a page back: scale in row 3"
  lamp_lit "$WORK/now.png" 5 || fail "the pointer is not in row 5 a page back"
  fail "menu keys changed without being touched"
fi
click 160 223
wait_for "the title after Back" 5 holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0
wait_for_quietly 5 saved scale=2 pointer=on hints=on fullscreen=off ||
  fail "scale=2 pointer=on hints=on fullscreen=off not saved: $(cat "$options_file")"
keys ctrl+c
wait_exit 10
echo "options screen: toggled by touch and keys, saved, shown again after a restart; every row by touch"
