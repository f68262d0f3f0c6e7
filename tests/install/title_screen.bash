#!/usr/bin/env bash
# Starts a packaged or installed game in a real X window of a private X
# server and waits until its window shows the title screen; then ends it
# with SIGTERM, which the game turns into a quit, and fails unless it left
# with status 0 and opened every file:
#   bash tests/install/title_screen.bash DATA_DIR FOLDER COMMAND...
# DATA_DIR is the data/ folder whose title_screen.png the window must show,
# FOLDER the working directory to start COMMAND in (the game must find its
# data from its own place, not from there). A command under qemu (an ARM
# game) works too: qemu hands the signal on to the game.
# TITLE_PATIENCE sets the seconds a start may take (default 90).
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: title_screen.bash DATA_DIR FOLDER COMMAND..." >&2; exit 2; }
data=$1 folder=$2
shift 2
check=$(cd "$(dirname "${BASH_SOURCE[0]}")/../e2e" && pwd)/screen_check.py
patience=${TITLE_PATIENCE:-90}

work=$(mktemp -d)
# The player's options and saved game: folders of our own.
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
  echo "title screen: FAIL: $*" >&2
  sed 's/^/  game: /' "$work/out" "$work/err" >&2 2>/dev/null || true
  exit 1
}

# The X server, once it answers with its screen.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
for _ in $(seq 200); do
  xdpyinfo 2>/dev/null | grep -q 'dimensions: *640x480 pixels' && break
  sleep 0.1
done

# The 320x240 game window, once it is mapped (none: empty).
game_window() {
  xwininfo -root -children 2>/dev/null | awk '/ 320x240\+/ { print $1; exit }'
}
# True while the game still runs.
running() { kill -0 "$game_pid" 2>/dev/null; }

# Xvfb refuses a share of fresh connections, and SDL opens the display
# twice at start-up: a start that keeps no window is made again.
shown=0
for _ in $(seq 10); do
  (cd "$folder" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$@" >"$work/out" 2>"$work/err") &
  game_pid=$!
  end=$((SECONDS + patience))
  while running && [ $SECONDS -lt $end ]; do
    window=$(game_window) || true
    if [ -n "$window" ] && /usr/bin/import -window "$window" "$work/now.png" 2>/dev/null &&
       python3 "$check" shows "$work/now.png" "$data/title_screen.png" 0 0 >/dev/null 2>&1; then
      shown=1
      break
    fi
    sleep 0.2
  done
  [ $shown -eq 1 ] && break
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  sleep 0.3
done
[ $shown -eq 1 ] || fail "the game never showed its title screen: $*"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ $status -eq 0 ] || fail "the game exited with status $status after SIGTERM"
if grep -E "Couldn't load|Could not load|cannot find|missing|Unable to" "$work/out" "$work/err"; then
  fail "the game could not open its files"
fi
echo "title screen: $* showed the title and quit cleanly"
