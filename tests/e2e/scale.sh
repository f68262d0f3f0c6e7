#!/usr/bin/env bash
# The scaled window: --scale=2 opens a window of 640x480 whose picture,
# taken every second pixel, is the 320x240 one; the title and the layout
# choice answer touches at twice the 1x points; and the first frame of play
# is the 1x frame pixel for pixel. Scale 3 chosen on the options screen
# opens 960x720 at the next start, and --desktop
# fits the window to the screen with the menus' keys and touch play on.
# --fullscreen fills a 640x480 screen.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
# The X screen must hold the largest window asked for here.
XVFB_SCREEN=1024x768x24
e2e_init "$1"

# window_size: the game window's width x height.
window_size() { xdotool getwindowgeometry "$WIN" | sed -n 's/^ *Geometry: //p'; }

# At 1x: the first frame of play, kept.
launch_game
[ "$(window_size)" = 320x240 ] || fail "the plain window is $(window_size), not 320x240"
enter_game
wait_for "the first frame of play, blue to move" "$PATIENCE" to_move blue
cp "$WORK/now.png" "$WORK/plain.png"
keys ctrl+c
wait_exit 10

# At 2x: the same touches at twice the points reach the same frame.
SCALE=2
launch_game --scale=2
[ "$(window_size)" = 640x480 ] || fail "--scale=2 opened $(window_size), not 640x480"
click 310 394  # TWO PLAYERS, at (155, 197) at 1x
wait_for "the layout choice" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
click 300 254  # the classic layout, at (150, 127) at 1x
# The first frame at 2x, taken every second pixel, is the 1x one.
same_as_plain() { [ "$(check differ "$WORK/plain.png" "$WORK/now.png" 0 0 319 239)" -eq 0 ]; }
if ! wait_for_quietly "$PATIENCE" same_as_plain; then
  fail "the first frame at 2x, every second pixel, differs from 1x in $(check differ "$WORK/plain.png" "$WORK/now.png" 0 0 319 239) pixels"
fi
cp "$WORK/now.png" "$WORK/doubled.png"
cp "$WORK/now-full.png" "$WORK/doubled-full.png"
# Every pixel of the window belongs to a square of four of one colour.
holds squares "$WORK/doubled-full.png" 2 || fail "the 2x window is not made of 2x2 squares"
keys Right Return
wait_for "the cursor a square right" "$PATIENCE" cursor_at 1 0
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C at 2x"

# Scale 3 chosen on the options screen: the gold frame moved down to the
# scale's row (the rows scroll to follow it; it is the twenty-first option,
# after the eleven under PLAY, the eight under AIDS and sound), Return twice
# turns it from 1 to 3, Escape saves it. The next start opens a window of 960x720 whose
# title still answers.
SCALE=1
launch_game
click 41 225  # OPTIONS
wait_for "the options screen" "$PATIENCE" holds shows-part "$WORK/now.png" "$PLAY/data/options_screen.png" 0 0 0 0 320 36
to_scale=(Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
          Down Down Down)
keys "${to_scale[@]}" Return Return Escape
wait_for "the title again" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0
grep -qx 'scale=3' "$XDG_CONFIG_HOME/laserboard/options" ||
  fail "the options screen did not save scale=3: $(cat "$XDG_CONFIG_HOME/laserboard/options")"
keys ctrl+c
wait_exit 10
SCALE=3
launch_game
[ "$(window_size)" = 960x720 ] || fail "--scale=3 opened $(window_size), not 960x720"
click 465 591  # TWO PLAYERS
wait_for "the layout choice at 3x" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
keys ctrl+c
wait_exit 10
# --desktop on this 1024x768 screen: twice the size (three times needs
# 960x800), the menus' ring on the title, and touch play on the board.
SCALE=2
launch_game --desktop
[ "$(window_size)" = 640x480 ] || fail "--desktop opened $(window_size), not 640x480"
wait_for "--desktop: the ring on ONE PLAYER" "$PATIENCE" holds colour "$WORK/now.png" 80 148 255 224 0
holds squares "$WORK/now-full.png" 2 || fail "--desktop: the window is not made of 2x2 squares"
click 310 394
wait_for "the layout choice" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0 0.8
keys Return  # the ring is on CLASSIC
wait_for "the board" "$PATIENCE" holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6
click 230 210  # blue's pyramid on (3, 3), at (115, 105) at 1x
# Selected, and the cursor brought there: both come with the same frame.
selected_by_touch() {
  [ "$(check count "$WORK/now.png" 100 90 129 119 255 224 64)" -gt 25 ] && cursor_at 3 3
}
wait_for "the pyramid selected by a touch, the cursor on (3, 3)" "$PATIENCE" selected_by_touch
keys ctrl+c
wait_exit 10

# The options screen's Scale row shows the scale --desktop chose: the
# screen is the same as when that scale is asked for by name. Each screen
# is judged once the Downs have moved the gold focus frame onto the Scale
# row, at the bottom of the window, and two shots in a row agree; the
# second is waited for until it is the first.
# focus_row: the row whose top the gold focus frame runs along (none: empty).
focus_row() {
  local r
  for r in 0 1 2 3 4 5 6; do
    if [ "$(check count "$WORK/now.png" 20 $((38 + 24 * r)) 300 $((38 + 24 * r)) 255 210 40)" -gt 250 ]; then
      echo "$r"
      return
    fi
  done
}
settled() {
  local r status=1
  r=$(focus_row)
  if [ "$r" = 5 ] && [ -f "$WORK/prev.png" ] &&
     [ "$(check differ "$WORK/prev.png" "$WORK/now.png" 0 0 319 239)" -eq 0 ]; then
    status=0
  fi
  cp "$WORK/now.png" "$WORK/prev.png"
  return $status
}
same_as_fitted() { [ "$(check differ "$WORK/options-fitted.png" "$WORK/now.png" 0 0 319 239)" -eq 0 ]; }
for run in fitted named; do
  args=(--desktop)
  [ "$run" = named ] && args+=(--scale=2)
  launch_game "${args[@]}"
  click 82 450  # OPTIONS, at (41, 225) at 1x
  wait_for "the options screen" "$PATIENCE" holds shows-part "$WORK/now.png" "$PLAY/data/options_screen.png" 0 0 0 0 320 36
  keys "${to_scale[@]}"
  if [ "$run" = fitted ]; then
    rm -f "$WORK/prev.png"
    wait_for "the focus moved down the options screen, the screen at rest" "$PATIENCE" settled
  elif ! wait_for_quietly "$PATIENCE" same_as_fitted; then
    fail "the Scale row under --desktop does not show the scale in use ($(check differ "$WORK/options-fitted.png" "$WORK/now.png" 0 0 319 239) pixels differ)"
  fi
  cp "$WORK/now.png" "$WORK/options-$run.png"
  keys ctrl+c
  wait_exit 10
done

# Full screen on a 640x480 screen, like a handheld's. Classic SDL cannot
# change the screen's mode here, so the game fills it at twice the size,
# and the title answers touches there. sdl12-compat makes a window of
# twice the size full screen, which fills the screen with no window
# manager too: the whole screen shows the title, not a corner of it.
if :; then
  # The server is ended and gone before the new one starts, and the new one
  # answers with its 640x480 screen before the game is launched on it.
  stop_x
  XVFB_SCREEN=640x480x24 start_x
  SCALE=2
  SHOOT_ROOT=1  # the picture is in SDL's full-screen window, not the named one
  launch_game --fullscreen --scale=1  # the options file says 3 by now
  shot filled
  holds shows "$WORK/filled.png" "$PLAY/data/title_screen.png" 0 0 ||
    fail "full screen does not show the whole title over the whole screen"
  click 310 394
  wait_for "the layout choice in full screen" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
  keys ctrl+c
  wait_exit 10
  # Four times is more than the screen holds: the game falls back to twice.
  launch_game --fullscreen --scale=4
  keys ctrl+c
  wait_exit 10
  [ "$GAME_STATUS" -eq 0 ] || fail "--fullscreen --scale=4: status $GAME_STATUS"
fi

echo "scale: 2x and 3x windows show the 1x picture, enlarged, and answer touches at the enlarged points"
