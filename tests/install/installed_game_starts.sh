#!/usr/bin/env bash
# The installed game starts from any working directory: it finds the
# installed data folder from its own place and works from there, so every
# image, layout and the font open, and the game runs headless until SIGTERM
# (which SDL turns into a quit) and then exits with status 0. The game is
# also started through a symbolic link, and the prefix holds a space.
# $1: the bin folder of a configured, built tree.
set -euo pipefail
build=$(cd "$1/.." && pwd)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
# The player's options and saved game: folders of the test's own.
XDG_CONFIG_HOME=$(mktemp -d "$work/config-XXXXXX")
XDG_DATA_HOME=$(mktemp -d "$work/data-XXXXXX")
export XDG_CONFIG_HOME XDG_DATA_HOME
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/my games"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in games/laserboard \
         share/laserboard/data/fonts/FreeSansBold.ttf \
         share/laserboard/data/boards/classic_layout.txt share/laserboard/data/book.txt \
         share/applications/laserboard.desktop share/doc/laserboard/LICENSE \
         share/icons/hicolor/64x64/apps/laserboard.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
[ -x "$prefix/games/laserboard" ] || fail "the game is not executable"
grep -Fx "Exec=$prefix/games/laserboard" "$prefix/share/applications/laserboard.desktop" >/dev/null \
  || fail "the menu entry does not start $prefix/games/laserboard"

# True once the process is the installed game itself with its own SIGTERM
# handler, that is once SDL_Init has run: a SIGTERM sent earlier would kill
# it instead of quitting it. The game's program is asked for too, because
# the subshell that starts the game is at first a copy of this script,
# whose exit trap catches SIGTERM as well, and is still in the old folder.
catches_term() {
  local mask
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$prefix/games/laserboard" ] || return 1
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}

# Starts the game by the path LAUNCHER from the folder ELSEWHERE, lets it reach its
# first screen, ends it with SIGTERM and checks what it did.
run_installed() {
  local launcher=$1 elsewhere=$2 out=$work/out err=$work/err
  touch "$work/before"
  sleep 1 # file times are in whole seconds on some file systems
  (cd "$elsewhere" && exec "$launcher" >"$out" 2>"$err") &
  game_pid=$!
  local waited=0
  while kill -0 "$game_pid" 2>/dev/null && ! catches_term "$game_pid"; do
    sleep 0.1
    waited=$((waited + 1))
    [ $waited -lt 100 ] || fail "$launcher did not start SDL within 10 s"
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    local cwd
    cwd=$(readlink "/proc/$game_pid/cwd")
    [ "$cwd" = "$prefix/share/laserboard" ] || fail "the game runs in $cwd, not in the data folder's parent"
    # Give it a moment to reach its first screen and block for events.
    sleep 0.5
    kill -TERM "$game_pid" 2>/dev/null || true
  fi
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  cat "$out" "$err"
  [ $status -eq 0 ] || fail "$launcher from $elsewhere exited with status $status"
  if grep -E "Couldn't load image|Could not load layout|Couldn't open|Unable to" "$err" "$out"; then
    fail "the installed game could not open its files from $elsewhere"
  fi
  [ -s "$out" ] || fail "the game printed nothing on standard output"
  local written
  written=$(find "$prefix" -newer "$work/before")
  [ -z "$written" ] || fail "the game wrote into its install: $written"
}

mkdir -p "$work/elsewhere" "$work/links"
run_installed "$prefix/games/laserboard" "$work/elsewhere"
ln -s "$prefix/games/laserboard" "$work/links/laserboard"
run_installed "$work/links/laserboard" /
echo "PASS: the installed game starts from anywhere"
