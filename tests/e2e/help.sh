#!/usr/bin/env bash
# The how-to-play screen in a real X window: the key h on the title opens
# page 1, a touch anywhere turns to page 2, Return goes back to the title;
# the title's help button opens it again, Escape goes straight back; page 2's
# left key goes back to page 1; and a game started afterwards plays as ever.
# $1: the bin folder of the build. With --screenshots DIR both pages are
# also saved to DIR (help_1.png, help_2.png).
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"

page() { holds shows "$WORK/now.png" "$PLAY/data/help_$1.png" 0 0 0.98; }
title() { holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 0.98; }

launch_game
keys h
wait_for "help page 1" 5 page 1
keep now help_1
click 160 120
wait_for "help page 2" 5 page 2
keep now help_2
keys Return
wait_for "the title after the help" 5 title

# The help button of the title, at the bottom right.
click 279 225
wait_for "help page 1 from its button" 5 page 1
keys Escape
wait_for "the title after Escape" 5 title

# Page 2's left key goes back to page 1; page 1's left key to the title.
click 279 225
wait_for "help page 1 again" 5 page 1
keys Return
wait_for "help page 2 by Return" 5 page 2
click 50 224
wait_for "help page 1 by its key" 5 page 1
click 50 224
wait_for "the title by page 1's key" 5 title

# Nothing of the help stays behind: two players, the classic layout, blue first.
enter_game
wait_for "blue to move after the help" 5 to_move blue
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS"
[ ! -s "$WORK/err" ] || fail "the help wrote to stderr: $(cat "$WORK/err")"
echo "help: opened by h and by its button, paged by touch and Return, closed by Return, Escape and its keys"
