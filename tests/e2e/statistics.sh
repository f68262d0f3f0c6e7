#!/usr/bin/env bash
# Statistics from the records: three one-player games at the hard level,
# won on the board where blue's first move wins, each recorded with the
# coordinates on (squares in the board's letters, and the level named); at
# the next start the title shows STATS (and the menu keys' ring is not on
# it), and the page it opens counts the three games under Hard and under
# Classic, no other row, and three won in a row. A key goes back to the
# title. Then Replay's list of the kept games, with an older one chosen,
# and the newest game replayed with the coordinates off and on: only the
# caption and the board's edge labels differ.
# $1: the bin folder of the build. With --screenshots DIR the statistics
# page and the two replays are saved to DIR.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"
use_layout "$E2E_DIR/blue_wins_first_move.txt"
rm -f "$WORK/slow"
GAME_ARGS=(--records --level=hard --coordinates)
records="$XDG_DATA_HOME/laserboard/games"

stats_key() { holds shows "$WORK/now.png" "$PLAY/data/stats_button.png" 244 156 0.95; }

launch_game
stats_key && fail "STATS is offered before any game was recorded"
enter_game one
# The cursor goes from its home to blue's sphynx once; Play again leaves it there.
keys Left Up
for game in 1 2 3; do
  keys Return l
  wait_for "the winner's box of game $game" 15 popup_shown "$WORK/now.png"
  click "$OKAY_X" "$OKAY_Y"
  wait_for "Play again? after game $game" 5 bash -c \
    "[ \$(python3 '$E2E_DIR/screen_check.py' count '$WORK/now.png' 140 180 223 206 255 255 255) -gt 20 ]"
  if [ "$game" -lt 3 ]; then
    click "$OKAY_X" "$OKAY_Y"
    wait_for "game $((game + 1)) on the board" 5 bash -c "! python3 '$E2E_DIR/screen_check.py' shows-part '$WORK/now.png' '$PLAY/data/popup_box.png' 10 20 0 0 300 30 0.97"
  else
    click "$CANCEL_X" "$CANCEL_Y"
  fi
done
wait_exit 10
[ "$(ls "$records" | wc -l)" -eq 3 ] || fail "not three records: $(ls "$records")"
for record in "$records"/game-*.txt; do
  grep -qx "level: hard" "$record" || fail "$record does not name the level: $(cat "$record")"
  grep -qE "^1\. blue sphynx j1 turns counter-clockwise; the laser removes red pharaoh [a-j][1-8]$" "$record" ||
    fail "$record does not name its squares in letters: $(cat "$record")"
  "$GAME_BIN/laserboard-ai" replay "$record" >/dev/null || fail "the tool cannot replay $record"
done
GAME_ARGS=(--records)

launch_game --menu-keys
wait_for "STATS on the title" 5 stats_key
shot title
click 279 167
# The page: its dark ground, and the table's text on it (some 5,600 of
# the 43,645 pixels of the table's rectangle).
page_shown() {
  holds colour "$WORK/now.png" 300 150 16 18 34 &&
    [ "$(check count "$WORK/now.png" 10 36 310 180 16 18 34)" -lt 40000 ] &&
    [ "$(check count "$WORK/now.png" 10 36 310 180 16 18 34)" -gt 30000 ]
}
wait_for "the statistics page" 5 page_shown
shot stats
keep stats statistics
# The table's number columns, a row each: Level (heading at 36) Easy 50,
# Normal 64, Hard 78, Expert 92, Level unknown 106; Board (124) Classic
# 138, Hyperspace 152, Deep space 166. Rows that read alike draw alike.
numbers_differ() { check shifted "$WORK/stats.png" 120 "$1" 299 $(($1 + 13)) 0 $(($2 - $1)); }
[ "$(numbers_differ 78 138)" -eq 0 ] || fail "Hard and Classic do not both count the three games"
[ "$(numbers_differ 78 64)" -gt 0 ] || fail "Hard counts what Normal does: no games there"
for pair in "50 64" "64 92" "92 106" "106 152" "152 166"; do
  # shellcheck disable=SC2086
  [ "$(numbers_differ $pair)" -eq 0 ] || fail "rows $pair should both count nothing"
done
keys Return
wait_for "the title again" 5 stats_key
keys ctrl+c
wait_exit 10

# With replay_list on, Replay opens on the kept games, newest first: a touch
# on the second row replays that older game, Escape comes back to the list
# and Escape again to the title.
launch_game --replay-list
click 41 111
list_shown() { holds colour "$WORK/now.png" 300 150 16 18 34 && [ "$(check count "$WORK/now.png" 4 36 315 101 16 18 34)" -lt 19000 ]; }
wait_for "the list of kept games" 5 list_shown
shot kept_games
click 160 69
wait_for "the second newest game replayed" 5 holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6
shot older_game
keys Escape
wait_for "the list again" 5 list_shown
keys Escape
wait_for "the title after the list" 5 stats_key
keys ctrl+c
wait_exit 10

# The newest game in Replay at its one move, the coordinates off and on:
# the same frame but for the caption (squares as 9,7 or as j1) and the
# letters and numbers at the board's edge.
move_replayed() { [ "$(check count "$WORK/now.png" 10 0 309 224 0 230 0)" -gt 30 ]; }
replay_move() {
  local name=$1
  shift
  launch_game "$@"
  keys r
  wait_for "the replay's start" 5 holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 200 0.6
  keys Right
  wait_for "the replay's move" 5 move_replayed
  sleep 0.3
  shot "$name"
  keys ctrl+c
  wait_exit 10
}
replay_move numbers --no-coordinates
replay_move letters --coordinates
keep numbers replay_numbers
keep letters replay_letters
A="$WORK/numbers.png" B="$WORK/letters.png"
[ "$(check differ "$A" "$B" 41 0 309 209)" -eq 0 ] || fail "the replay's board differs with the coordinates"
[ "$(check differ "$A" "$B" 10 226 309 239)" -gt 0 ] || fail "the caption is the same with the coordinates"
[ "$(check differ "$A" "$B" 10 0 40 209)" -gt 0 ] || fail "no row numbers down the left column"
[ "$(check differ "$A" "$B" 41 210 309 225)" -gt 0 ] || fail "no column letters along the bottom row"
echo "statistics: three recorded wins at hard counted by level and board on the page STATS opens; an older game chosen in Replay's list; a lettered record replayed with and without the coordinates"
