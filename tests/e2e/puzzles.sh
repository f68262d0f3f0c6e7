#!/usr/bin/env bash
# Puzzles in a real X window, with --puzzles: the title's PUZZLES key opens
# the list; on a win in 2 a wrong first move ends the attempt with "Not
# this time" and Show solution plays the main line; then the puzzle is
# solved by touch alone against the computer's longest defence, its solved
# mark is on the list, and it is still there after a restart. Without the
# option the title has no PUZZLES key and p does nothing.
# $1: the bin folder of the build. With --screenshots DIR the list and the
# puzzle are saved to DIR as puzzles.png and puzzle.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

puzzle=win2-01
file="$PLAY/data/puzzles/$puzzle.txt"
# Its place on the list: the lessons first, then the puzzles by name, eight a page.
lessons=$(ls "$PLAY/data/lessons" | wc -l)
index=$(ls "$PLAY/data/puzzles" | grep -n "^$puzzle.txt$" | cut -d: -f1)
index=$((lessons + index - 1))
page=$((index / 8)) row=$((index % 8))
row_y=$((28 + 24 * row + 12))

puzzles_key() { holds shows "$WORK/now.png" "$PLAY/data/puzzles_button.png" 244 130; }
list_shown() { [ "$(check count "$WORK/now.png" 120 4 200 22 255 224 96)" -gt 20 ]; }
board_shown() { holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 200 0.6; }
caption_white() { white_in "$WORK/now.png" 12 227 300 239; }
solved_mark() { [ "$(check count "$WORK/now.png" 8 $((row_y - 4)) 15 $((row_y + 3)) 90 230 110)" -gt 40 ]; }
box_shown() { popup_shown "$WORK/now.png"; }
square() { echo $((30 * $1 + 25)) $((30 * $2 + 15)); }
touch_square() { click $((30 * $1 + 25)) $((30 * $2 + 15)); sleep 0.2; }

# Without the option: no key, and p stays on the title.
launch_game
puzzles_key && fail "the title shows PUZZLES with the option off"
keys p
sleep 1
shot now
holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 0.99 || fail "p left the title with the option off"
quit_game
wait_exit 10

open_puzzle() {
  click 279 141
  wait_for "the list of puzzles" 10 list_shown
  for _ in $(seq "$page"); do click 280 230; sleep 0.3; done
  shot list
  cp "$WORK/list.png" "$WORK/now.png"
}

launch_game --puzzles
wait_for "the PUZZLES key" 5 puzzles_key
open_puzzle
solved_mark && fail "the puzzle is marked solved before it was played"
click 160 "$row_y"
wait_for "the puzzle's board" 10 board_shown
keep list puzzles
[ "$(caption_white)" -gt 20 ] || fail "the puzzle shows no goal line"
keep now puzzle

# A wrong first move: the side's sphynx turns, which is not the one winner.
sphynx=$(sed -n '4,29p' "$file" | awk '$1 == "S" && $2 == "B"')
read -r _ _ facing sx sy <<<"$sphynx"
key=1
case "$facing" in U|D) key=0 ;; esac
touch_square "$sx" "$sy"
touch_square "$sx" "$sy"
key_column=$((sx == 9 ? 7 + key : sx == 0 ? 1 + key : sx - 1 + 2 * key))
touch_square "$key_column" "$sy"
wait_for "Not this time" 10 box_shown
shot lost
# Show solution: the main line, move by move, ends with the other pharaoh gone.
click 230 192
line=$("$GAME_BIN/laserboard-ai" solve "$file" | grep '^  [0-9]\. ')
last_square=$(tail -n 1 <<<"$line" | sed -n 's/.*the laser removes [a-z]* pharaoh \([0-9]\),\([0-9]\)$/\1 \2/p')
[ -n "$last_square" ] || fail "the main line does not end with a pharaoh struck: $line"
# The defender's pharaoh steps aside in the main line and is struck there:
# at the end its first square is bare and the beam ends on its last one.
pharaoh_start=$(sed -n '4,29p' "$file" | awk '$1 == "P" && $2 == "R" {print $4, $5}')
[ "$pharaoh_start" != "$last_square" ] || fail "the main line no longer moves the pharaoh: $line"
read -r lx ly <<<"$last_square"
beam_on_last() { [ "$(check count "$WORK/now.png" $((30 * lx + 10)) $((30 * ly)) $((30 * lx + 39)) $((30 * ly + 29)) 0 230 0)" -gt 10 ]; }
solution_done() { box_shown && return 1; square_empty $pharaoh_start && beam_on_last; }
wait_for "the solution played out" 20 solution_done
shot solution
[ "$(check count "$WORK/now.png" 10 0 309 224 0 230 0)" -gt 30 ] || fail "the solution's last move shows no beam"
click 160 100
sleep 0.5

# Solved by touch alone: the main line's own moves; the computer's reply
# is its longest defence, the main line's second move.
n=0
while read -r number colour kind from rest; do
  n=$((n + 1))
  [ $((n % 2)) -eq 1 ] || { sleep 1.5; continue; }
  fx=${from%,*} fy=${from#*,}
  if [[ $rest == to* ]]; then
    to=$(awk '{print $2}' <<<"$rest"); to=${to%;}
    touch_square "$fx" "$fy"
    touch_square "${to%,*}" "${to#*,}"
  else
    touch_square "$fx" "$fy"
    touch_square "$fx" "$fy"
    k=1; [[ $rest == "turns counter-clockwise"* ]] && k=0
    touch_square $((fx == 9 ? 7 + k : fx == 0 ? 1 + k : fx - 1 + 2 * k)) "$fy"
  fi
  sleep 1.5
done <<<"$line"
wait_for "Solved!" 10 box_shown
shot solved
# "Puzzles" goes back to the list, where the puzzle has its mark.
click 60 192
wait_for "the list again, on the puzzle's page" 10 list_shown
wait_for "the solved mark" 5 solved_mark
grep -qx "puzzles/$puzzle.txt" "$XDG_DATA_HOME/laserboard/puzzles.txt" || fail "puzzles.txt: $(cat "$XDG_DATA_HOME/laserboard/puzzles.txt" 2>&1)"

# Lesson 7, the first page's row 6: its words, then "Try it"; a step into
# column 9 is refused with the rule on the foot line and nothing moves;
# the step into the beam completes it.
for _ in $(seq "$page"); do click 20 230; sleep 0.3; done
click 160 $((28 + 24 * 6 + 12))
wait_for "the lesson's words" 10 box_shown
shot lesson_words
click 200 192
wait_for "the lesson's board" 10 board_shown
sleep 0.5
shot lesson_start
touch_square 8 0
touch_square 9 0
sleep 0.5
shot lesson_refused
[ "$(check differ "$WORK/lesson_start.png" "$WORK/lesson_refused.png" 12 227 300 239)" -gt 30 ] ||
  fail "the refused step said nothing"
# Inside its selection's outline, the pyramid on (8, 0) is as it was.
[ "$(check differ "$WORK/lesson_start.png" "$WORK/lesson_refused.png" 256 6 274 24)" -lt 5 ] ||
  fail "the refused step moved the pyramid"
keep lesson_refused lesson
touch_square 7 4
touch_square 8 4
wait_for "the lesson done" 10 box_shown
shot lesson_done
click 60 192
wait_for "the list after the lesson" 10 list_shown
quit_game
wait_exit 10
grep -qx "lessons/lesson-7.txt" "$XDG_DATA_HOME/laserboard/puzzles.txt" || fail "the lesson is not kept as done"

# After a restart the mark is still there; p opens the list too.
launch_game --puzzles
keys p
wait_for "the list of puzzles" 10 list_shown
for _ in $(seq "$page"); do keys Right; sleep 0.3; done
wait_for "the solved mark after a restart" 5 solved_mark
quit_game
wait_exit 10
echo "puzzles: a wrong move, its solution, a win in 2 solved by touch, a lesson refused and completed, the marks kept across a restart"
