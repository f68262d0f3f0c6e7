#!/usr/bin/env bash
# Every way out of the real game that a desktop player has, with its output
# and exit status: Ctrl+C and closing the window on the title screen (the
# state line "0 2 1"), and in play Ctrl+C (nothing printed), closing the
# window, SIGTERM and SIGINT ("Exited cleanly"); and the start-up failures
# (no video driver, no font) with status 1.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

# expect_end STATUS STDOUT WHAT: the game ended with that status and output.
expect_end() {
  wait_exit 10
  [ "$GAME_STATUS" -eq "$1" ] || fail "$3: status $GAME_STATUS, not $1"
  [ "$(cat "$WORK/out")" = "$2" ] || fail "$3: stdout was '$(cat "$WORK/out")', not '$2'"
}

launch_game
keys ctrl+c
expect_end 0 "0 2 1" "Ctrl+C on the title"

launch_game
python3 "$E2E_DIR/close_window.py" "$WIN"
expect_end 0 "0 2 1" "closing the window on the title"

launch_game
click 155 197
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
kill -TERM "$GAME_PID"
expect_end 0 "0 2 1" "SIGTERM on the layout choice"

launch_game
enter_game
keys Right Down Return
keys ctrl+c
expect_end 0 "" "Ctrl+C in play"

launch_game
enter_game
keys Right
python3 "$E2E_DIR/close_window.py" "$WIN"
expect_end 0 "Exited cleanly" "closing the window in play"

launch_game
enter_game
kill -TERM "$GAME_PID"
expect_end 0 "Exited cleanly" "SIGTERM in play"

# A script's background jobs ignore SIGINT unless job control is on; with it
# the game gets SIGINT at its default, and SDL makes a quit event of it.
set -m
launch_game
enter_game
kill -INT "$GAME_PID"
expect_end 0 "Exited cleanly" "SIGINT in play"
set +m

# No video: the first start-up step fails.
(cd "$PLAY" && env "${SDL_ENV[@]}" SDL_VIDEODRIVER=no_such_driver "$GAME_BIN/laserboard" >"$WORK/out" 2>"$WORK/err") &
GAME_PID=$!
wait_exit 10
[ "$GAME_STATUS" -eq 1 ] || fail "no video driver: status $GAME_STATUS, not 1"
# SDL's own words differ between its builds ("No available video device",
# "no_such_driver not available"): one line, our words, then SDL's saying so.
[ "$(wc -l <"$WORK/out")" -eq 1 ] && grep -Eiq '^Unable to init SDL: .*(no|not) available' "$WORK/out" ||
  fail "no video driver: stdout was '$(cat "$WORK/out")'"

# No font: the title screens work, the game's images load, the font does not.
rm "$PLAY/data/fonts/FreeSansBold.ttf"
launch_game
click 155 197
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 150 127
wait_exit 10
[ "$GAME_STATUS" -eq 1 ] || fail "no font: status $GAME_STATUS, not 1"
grep -q "FreeSansBold.ttf" "$WORK/out" || fail "no font: the failure was not reported on stdout"
echo "ways out: title, play, signals and start-up failures all end as expected"
