#!/usr/bin/env bash
# The installed game, started by its path from an unrelated folder
# in a real X window, gets past the title and layout-choice screens onto the
# board: every piece image, every button image and the font then open from
# the installed data folder, and the game leaves through its event loop with
# "Exited cleanly" and status 0 when SIGTERM turns into a quit.
# $1: the bin folder of a configured, built tree.
set -euo pipefail
build=$(cd "$1/.." && pwd)
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
# The player's options and saved game: folders of the test's own.
XDG_CONFIG_HOME=$(mktemp -d "$work/config-XXXXXX")
XDG_DATA_HOME=$(mktemp -d "$work/data-XXXXXX")
export XDG_CONFIG_HOME XDG_DATA_HOME
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/out" "$work/err" >&2 2>/dev/null || true
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/elsewhere"

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# Runs an X client, again when Xvfb refuses the connection now and then.
x_retry() {
  local _
  for _ in $(seq 10); do
    "$@" 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# The 320x240 game window, once it is mapped (none: empty).
game_window() {
  xwininfo -root -children 2>/dev/null |
    awk '/ 320x240\+/ { print $1; exit }'
}

# SDL opens the display twice at start-up, and Xvfb refuses a share of such
# connections: start the game again until it keeps a window.
window=""
for _ in $(seq 10); do
  (cd "$work/elsewhere" && exec "$prefix/games/laserboard" >"$work/out" 2>"$work/err") &
  game_pid=$!
  for _ in $(seq 200); do
    # Xvfb refuses xwininfo now and then too: that is no window yet, not
    # the end of the test.
    window=$(game_window) || true
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
done
[ -n "$window" ] || fail "the installed game never opened its window"

# No window manager: the window sits at (0, 0), so window and screen
# coordinates agree.
touch_at() {
  x_retry xdotool mousemove --window "$window" "$1" "$2" click 1 || fail "could not touch ($1, $2)"
}
# wait_screen WHAT QUESTION ARGS...: screenshots of the window until
# screen_check.py answers yes about the installed data's pictures (a minute
# at most, for a busy machine). The title screens drop whatever arrives
# while they handle a press, so each touch waits for the screen it is for.
check=$(cd "$(dirname "$0")/../e2e" && pwd)/screen_check.py
data=$prefix/share/laserboard/data
wait_screen() {
  local what=$1 end=$((SECONDS + 60))
  shift
  while :; do
    x_retry /usr/bin/import -window "$window" "$work/now.png" &&
      python3 "$check" "$1" "$work/now.png" "${@:2}" >/dev/null 2>&1 && return 0
    [ $SECONDS -lt $end ] || fail "waited in vain for $what"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended on the way to $what"
    sleep 0.1
  done
}
wait_screen "the title" shows "$data/title_screen.png" 0 0
touch_at 150 197   # two players
wait_screen "the layout choice" shows "$data/map_screen.png" 0 0
touch_at 150 127   # the classic layout
wait_screen "the board" shows-part "$data/board.png" 10 0 0 0 300 240 0.6

kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it was asked to"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
cat "$work/out" "$work/err"
[ $status -eq 0 ] || fail "the game exited with status $status"
if grep -E "Couldn't load image|Could not load layout|Unable to" "$work/out" "$work/err"; then
  fail "the installed game could not open its files"
fi
grep -Fx "Exited cleanly" "$work/out" >/dev/null ||
  fail "the game did not reach the board and leave through its event loop"
echo "PASS: the installed game reaches the board with all its files"
