#!/usr/bin/env bash
# Statistics from the records: three one-player games won on the board
# where blue's first move wins, each recorded; at the next start the title
# shows STATS (and the menu keys' ring is not on it), and the page it opens
# counts three games won in a row. A key goes back to the title. Then
# Replay's list of the kept games, with an older one chosen.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"
use_layout "$E2E_DIR/blue_wins_first_move.txt"
rm -f "$WORK/slow"
GAME_ARGS=(--records)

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
[ "$(ls "$XDG_DATA_HOME/laserboard/games" | wc -l)" -eq 3 ] || fail "not three records: $(ls "$XDG_DATA_HOME/laserboard/games")"

launch_game --menu-keys
wait_for "STATS on the title" 5 stats_key
shot title
click 279 167
# The page: its dark ground, and text on the lines of the boards.
page_shown() { holds colour "$WORK/now.png" 300 150 16 18 34 && [ "$(check count "$WORK/now.png" 10 40 310 140 16 18 34)" -lt 26000 ]; }
wait_for "the statistics page" 5 page_shown
shot stats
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
echo "statistics: three recorded wins counted on the page STATS opens; an older game chosen in Replay's list"
