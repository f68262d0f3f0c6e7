#!/usr/bin/env bash
# The board editor in a real X window, by touch alone: from the empty board
# (the two sphynxes) a red pharaoh goes into blue's laser column and a blue
# pharaoh beside it; the missing pharaoh is named on the bottom line until
# it is placed, blue's sphynx turned off the board is named with its square
# framed, and turned back. The board is saved under a name typed on the
# letter grid; laserboard-ai check finds only its note and think takes it.
# On the layout choice MORE BOARDS lists it beside two copies spoiled by
# hand (a stacked square, a third sphynx), which show their problem and do
# not start; the saved one
# starts against the computer, blue's first move wins (its laser runs up
# column 9 into red's pharaoh), and "Play again?" starts the same board.
# $1: the bin folder of the build; --screenshots DIR keeps the README's.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"
rm -f "$WORK/slow"
BOARDS="$XDG_DATA_HOME/laserboard/boards"

# Square (c, r) of the board: its middle.
square() { click $((30 * $1 + 25)) $((30 * $2 + 15)); }
# The editor's bottom line: red words for a problem, yellow for a note.
line_red() { check count "$WORK/now.png" 0 228 319 239 255 110 100; }
line_yellow() { check count "$WORK/now.png" 0 228 319 239 255 224 96; }
on_page() { holds colour "$WORK/now.png" 2 100 22 24 38; }
on_board() { holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 30 30 240 150 0.9; }
mark_on() { [ "$(check count "$WORK/now.png" $((30 * $1 + 10)) $((30 * $2)) $((30 * $1 + 39)) $((30 * $2 + 29)) 255 40 40)" -gt 20 ]; }
red_line_shown() { on_board && [ "$(line_red)" -gt 10 ]; }
only_note() { on_board && [ "$(line_red)" -eq 0 ] && [ "$(line_yellow)" -gt 10 ]; }

launch_game --board-editor
[ "$(white_in "$WORK/now.png" 250 104 308 118)" -gt 10 ] || fail "no EDIT on the title"
shot title_edit

# How to play says what the editor does, on its page of the options in use.
keys h
click 269 223
click 269 223
strip_shown() { [ "$(check count "$WORK/now.png" 8 42 311 72 255 224 96)" -gt 5 ] || [ "$(white_in "$WORK/now.png" 8 42 311 72)" -gt 50 ]; }
wait_for "the editor's strip in the help" 5 strip_shown
shot help_editor
keep help_editor help_editor
keys Escape
wait_for "the title again" 5 holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0

# The editor opens on the empty board, red's missing pharaoh named.
click 280 110
wait_for "the empty board with its problem" 5 red_line_shown
shot editor_empty
keep editor_empty editor_empty

# A touch on an empty square opens the palette; a touch on the red pharaoh
# (its second cell) puts it on (9, 2).
square 9 2
wait_for "the palette" 5 on_page
shot editor_page
keep editor_page editor_page
click 85 35
wait_for "the board again, blue's pharaoh missing" 5 red_line_shown
# The blue pharaoh (cell 12 now that red's has left the palette: row 1,
# column 4) on (5, 5): only a note stays,
# the red piece in the column red never steps into.
square 5 5
wait_for "the palette" 5 on_page
click 175 65
wait_for "the note alone" 5 only_note

# Blue's sphynx picked up and turned once: it faces off the board.
square 9 7
square 9 7
faces_out() { red_line_shown && mark_on 9 7; }
wait_for "the sphynx facing off the board, its square framed" 5 faces_out
shot editor_problem
keep editor_problem editor_problem
square 9 7
square 9 7
square 9 7
wait_for "the problem mended" 5 only_note

# SAVE, the name "win" on the grid, SAVE.
click 315 15
wait_for "the page" 5 on_page
click 53 185
name_grid() { holds colour "$WORK/now.png" 2 100 22 24 38 && [ "$(white_in "$WORK/now.png" 20 40 300 145)" -gt 200 ]; }
wait_for "the letter grid" 5 name_grid
letter() {  # touches letter cell N
  click $((20 + 28 * ($1 % 10) + 14)) $((40 + 26 * ($1 / 10) + 13))
}
letter 22; letter 8; letter 13  # w, i, n
sleep 0.3
shot editor_name
keep editor_name editor_name
click 221 172
saved() { [ -f "$BOARDS/win.txt" ] && on_page; }
wait_for "the board saved" 5 saved
"$GAME_BIN/laserboard-ai" check "$BOARDS/win.txt" >"$WORK/check.txt" 2>&1 || true
grep -q "column" "$WORK/check.txt" || fail "the checker says: $(cat "$WORK/check.txt")"
! grep -v "column" "$WORK/check.txt" | grep -q . || fail "the saved board has problems: $(cat "$WORK/check.txt")"
"$GAME_BIN/laserboard-ai" think "$BOARDS/win.txt" 1 >"$WORK/think.txt" 2>&1 ||
  fail "laserboard-ai think refused the saved board: $(cat "$WORK/think.txt")"

# Two copies spoiled by hand: blue's pharaoh onto red's, and a piece off
# the board made a third sphynx.
sed 's/^P B \(.\) 5 5$/P B \1 9 2/' "$BOARDS/win.txt" >"$BOARDS/stacked.txt"
sed '0,/^. . . - -$/s//S R D 3 3/' "$BOARDS/win.txt" >"$BOARDS/third.txt"
cmp -s "$BOARDS/win.txt" "$BOARDS/stacked.txt" && fail "the stacked copy is no different"

# LEAVE, ONE PLAYER, MORE BOARDS.
click 236 211
wait_for "the title" 5 holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0
click 150 148
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
[ "$(white_in "$WORK/now.png" 24 114 98 140)" -gt 10 ] || fail "no MORE BOARDS on the layout choice"
shot layouts_more
keep layouts_more layout_more_boards
click 60 127
# The list: the three built-in boards, then stacked, third and win; the two
# spoiled ones show their problem in red under their picture.
problem_under() { [ "$(check count "$WORK/now.png" $((8 + 102 * $1)) 190 $((8 + 102 * $1 + 100)) 214 255 110 100)" -gt 5 ]; }
listed() { holds colour "$WORK/now.png" 2 100 22 24 38 && problem_under 0 && problem_under 1 && ! problem_under 2; }
wait_for "the list with the spoiled boards' problems" 5 listed
shot board_list
keep board_list board_list
click 58 148
sleep 0.5
shot still_list
listed_now() { check differ "$WORK/board_list.png" "$WORK/still_list.png" 0 0 319 239; }
[ "$(listed_now)" -eq 0 ] || fail "the stacked board was started"
click 262 148
wait_for "the saved board in play, blue to move" 5 to_move blue
on_board || fail "no board"
square_empty 9 2 && fail "red's pharaoh is not on (9, 2)"
shot own_board

# Blue's first move: its pharaoh turns; blue's laser runs up column 9.
keys Right Right Right Right Right Down Down Down Down Down Return r
wait_for "the winner's pop-up" 15 popup_shown "$WORK/now.png"
click "$OKAY_X" "$OKAY_Y"
sleep 0.5
click "$OKAY_X" "$OKAY_Y"
again() { ! popup_shown "$WORK/now.png" && to_move blue && ! square_empty 9 2; }
wait_for "the same board again" 10 again
shot again
quit_game
wait_exit 10
echo "editor: built by touch, checked, saved, listed, played and played again"
