#!/usr/bin/env bash
# Starting the real game from elsewhere: from a folder without data/ it finds
# the data beside its executable (here the build tree's) and plays; a lone
# copy of the executable with no data anywhere ends at once with status 1,
# one line saying where it looked, and no window; and a missing picture is
# named before the title screen, which still comes up.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

# From a folder without data/: the build tree's data is used.
REAL_PLAY=$PLAY
PLAY="$WORK/elsewhere"
mkdir -p "$PLAY"
TITLE_PICTURE="$REPO/data/title_screen.png"
launch_game
click 155 197
wait_for "the layout choice" 5 holds shows "$WORK/now.png" "$REPO/data/map_screen.png" 0 0
click 150 127
wait_for "the board" 5 holds shows-part "$WORK/now.png" "$REPO/data/board.png" 10 0 0 0 300 240 0.6
[ ! -s "$WORK/err" ] || fail "the game complained: $(cat "$WORK/err")"
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C"
unset TITLE_PICTURE

# A lone executable: no data anywhere, so no window.
mkdir -p "$WORK/lonely"
cp "$GAME_BIN/laserboard" "$WORK/lonely/"
status=0
(cd "$WORK/lonely" && env "${SDL_ENV[@]}" SDL_VIDEODRIVER=x11 ./laserboard >"$WORK/out" 2>"$WORK/err") || status=$?
[ "$status" -eq 1 ] || fail "no data: status $status, not 1"
[ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "no data: not one line on stderr"
grep -q "cannot find its data/ folder; looked in $WORK/lonely" "$WORK/err" ||
  fail "no data: the line does not say where it looked"
[ ! -s "$WORK/out" ] || fail "no data: stdout was '$(cat "$WORK/out")'"

# A missing picture is named before the title, and play still starts.
PLAY=$REAL_PLAY
rm "$PLAY/data/popup_box.png" "$PLAY/data/red_scarab.png"
launch_game
[ "$(head -n1 "$WORK/err")" = "laserboard: missing data/red_scarab.png, data/popup_box.png" ] ||
  fail "the missing pictures were not named first: $(head -n1 "$WORK/err")"
keys ctrl+c
wait_exit 10

# A FIFO in place of the board picture and a font cut short are named with
# what is wrong before the title; choosing a board with the FIFO there
# neither blocks nor ends the game (the board goes undrawn, as a missing
# picture does).
cp "$REPO/data/popup_box.png" "$REPO/data/red_scarab.png" "$PLAY/data/"
rm "$PLAY/data/board.png"
mkfifo "$PLAY/data/board.png"
cp "$PLAY/data/fonts/FreeSansBold.ttf" "$WORK/font.ttf"
head -c 5000 "$WORK/font.ttf" >"$PLAY/data/fonts/FreeSansBold.ttf"
launch_game
grep -qx "laserboard: cannot read data/board.png: a FIFO, not a regular file" "$WORK/err" ||
  fail "the FIFO was not named: $(cat "$WORK/err")"
grep -q "^laserboard: data/fonts/FreeSansBold.ttf is not a font the game can use: " "$WORK/err" ||
  fail "the broken font was not named: $(cat "$WORK/err")"
keys ctrl+c
wait_exit 10
cp "$WORK/font.ttf" "$PLAY/data/fonts/FreeSansBold.ttf"
launch_game
click 155 197
wait_for "the layout choice" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 150 127
wait_for_quietly "$PATIENCE" grep -q "Couldn't load image file 'data/board.png'." "$WORK/err" ||
  fail "the board picture was not reported"
focus
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS with a FIFO for the board"
echo "start up: data found beside the executable, none found ends at once, missing and broken files named"
