# The end-to-end scripts' shared hands and eyes: a private X server, the real
# game started in a scratch copy of data/, keys and clicks through xdotool,
# and screenshots checked with screen_check.py. Sourced, not run:
#   source tests/e2e/harness.bash; e2e_init "$@"
# shellcheck disable=SC2034  # its variables are read by the scripts that source it
# Everything lives in $WORK, which is removed on success and kept (and
# named) on failure so its screenshots can be looked at.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$E2E_DIR/../.." && pwd)
GAME_PID=""
XVFB_PID=""
WIN=""
GAME_WRAPPER=()        # a program to run the game under, such as valgrind
GAME_ARGS=()           # the game's command line, such as --touch-play
GAME_ENV=()            # more NAME=VALUE settings for the game, such as SDL_AUDIODRIVER=disk
PRELOAD_SLOW_BEAM=1    # 0: start the game without the beam-slowing library
PATIENCE=${PATIENCE:-5}  # seconds to wait for a screen to appear
SCALE=1                # the window's scale: shots are sampled back to 320x240
SHOOT_ROOT=0           # 1: shots are of the whole screen (a full-screen game)
# The seconds the scripts give a screen are what it takes on a quiet
# machine; a loaded one runs the game and every screenshot several times
# slower, so each wait lasts this many times longer before it gives up.
# A wait still ends as soon as what it waits for is seen.
SLACK=${SLACK:-4}
# The SDL 1.2 build the game runs on: the classic library it is linked with,
# or the one LASERBOARD_E2E_SDL names (sdl12-compat), preloaded in its place.
# SDL_ENV holds the setting for scripts that start the game themselves.
SDL_PRELOAD=${LASERBOARD_E2E_SDL:-}
SDL_ENV=()
if [ -n "$SDL_PRELOAD" ]; then
  SDL_ENV=(LD_PRELOAD="$SDL_PRELOAD")
  export SHOWN_CHANNELS=scaled  # how screen_check.py reads its colours back
fi

fail() {
  echo "FAIL: $*" >&2
  [ -n "${WORK:-}" ] && [ -f "$WORK/out" ] && sed 's/^/  game stdout: /' "$WORK/out" >&2
  [ -n "${WORK:-}" ] && [ -f "$WORK/err" ] && sed 's/^/  game stderr: /' "$WORK/err" >&2
  exit 1
}

e2e_cleanup() {
  local status=$?
  set +e  # a failed kill must not cut the cleaning short
  # A wrapper such as faketime runs the game as its child, which would
  # outlive it; on sdl12-compat a game whose X server has gone spins on.
  if [ -n "$GAME_PID" ]; then
    for child in $(ps -o pid= --ppid "$GAME_PID" 2>/dev/null); do
      kill -KILL "$child" 2>/dev/null
    done
    kill -KILL "$GAME_PID" 2>/dev/null
  fi
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  if [ $status -eq 0 ]; then
    rm -rf "$WORK"
  else
    echo "screenshots and output kept in $WORK" >&2
  fi
}

# e2e_init BIN_DIR [--screenshots DIR]: the scratch folder with its copy of
# data/, the X server, and the beam-slowing library. With --screenshots the
# shots a script keeps (keep, below) go to DIR as well, for the README.
e2e_init() {
  GAME_BIN=$(cd "$1" && pwd)
  docs=""
  if [ "${2:-}" = "--screenshots" ]; then
    mkdir -p "$3"
    docs=$(cd "$3" && pwd)
  fi
  [ -x "$GAME_BIN/laserboard" ] || { echo "no game in $GAME_BIN" >&2; exit 1; }
  [ -f "$REPO/data/fonts/FreeSansBold.ttf" ] || { echo "run scripts/setup first: no font" >&2; exit 1; }
  [ -z "$SDL_PRELOAD" ] || [ -f "$SDL_PRELOAD" ] || { echo "no SDL library $SDL_PRELOAD" >&2; exit 1; }
  WORK=$(mktemp -d /tmp/laserboard-e2e-XXXXXX)
  trap e2e_cleanup EXIT
  PLAY="$WORK/play"
  mkdir -p "$PLAY"
  # The player's options and saved game live in folders of the test's own,
  # so the machine user's files never change what a test sees.
  XDG_CONFIG_HOME=$(mktemp -d "$WORK/config-XXXXXX")
  XDG_DATA_HOME=$(mktemp -d "$WORK/data-XXXXXX")
  export XDG_CONFIG_HOME XDG_DATA_HOME
  cp -r "$REPO/data" "$PLAY/data"
  gcc -shared -fPIC -O1 -o "$WORK/slow_beam.so" "$E2E_DIR/slow_beam.c" -ldl ||
    fail "cannot build the beam-slowing library"
  start_x
}

# keep SHOT NAME: with --screenshots, $WORK/SHOT.png is saved as NAME.png.
keep() { [ -z "$docs" ] || cp "$WORK/$1.png" "$docs/$2.png"; }

# frozen_clock DATE: the game runs under faketime with its clock standing at
# DATE (UTC), so the computer's seed is that second, which $seed holds for
# the analysis tool's run on the same position.
frozen_clock() {
  export TZ=UTC
  frozen=$1
  seed=$(date -u -d "$frozen" +%s)
  GAME_WRAPPER=(faketime -f "$frozen")
}

# end_wrapped_game: a wrapper such as faketime runs the game as its child,
# which is ended by its id.
end_wrapped_game() {
  local child
  for child in $(ps -o pid= --ppid "$GAME_PID" 2>/dev/null); do
    kill -KILL "$child" 2>/dev/null || true
  done
}

# quit_game: Ctrl+C in the game window, then the wrapped game ended too.
quit_game() {
  keys ctrl+c
  end_wrapped_game
}

# Starts Xvfb on a free display and points DISPLAY at it; XVFB_SCREEN sets
# its size and depth. With many servers starting at once two can pick the
# same free number, and the loser dies without listening: such a start is
# tried again, as is one that never comes to answer.
start_x() {
  local size=${XVFB_SCREEN:-640x480x24} i
  size=${size%x*}
  for _ in $(seq 5); do
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-640x480x24}" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for i in $(seq 200); do
      [ -n "$(head -n1 "$WORK/display" 2>/dev/null)" ] && break
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    if [ -n "$(head -n1 "$WORK/display" 2>/dev/null)" ]; then
      DISPLAY=":$(head -n1 "$WORK/display")"
      export DISPLAY
      # The display number is written once the server listens; a game
      # started before it answers finds no video device. Wait until a
      # client is served the screen asked for.
      for i in $(seq $((PATIENCE * SLACK * 10))); do
        xdpyinfo 2>/dev/null | grep -q "dimensions: *$size pixels" && return 0
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
      done
    fi
    stop_x
    sleep 0.2
  done
  fail "Xvfb never answered with a $size screen: $(cat "$WORK/xvfb.log")"
}

# stop_x: ends the X server and waits until it has gone, its display
# number free again.
stop_x() {
  [ -n "$XVFB_PID" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}

# launch_game [ARG...]: starts the game in $PLAY with its output in
# $WORK/out and $WORK/err, and waits for its window ($WIN) to show the title
# ($TITLE_PICTURE when set, else the one in $PLAY/data).
# Xvfb refuses a share of fresh connections, so a launch that cannot open the
# display is retried.
launch_game() {
  local i
  for _ in $(seq 10); do
    : >"$WORK/out"
    : >"$WORK/err"
    local settings=(SDL_VIDEODRIVER=x11 LASERBOARD_SLOW_BEAM="$WORK/slow"
                    LASERBOARD_STALL_BEAM="$WORK/stall" LASERBOARD_HOLD_END="$WORK/hold") preload=()
    # The beam-slowing library comes first, so that its SDL_Delay stands in
    # front of the SDL library's whichever that is.
    [ "$PRELOAD_SLOW_BEAM" = 1 ] && preload+=("$WORK/slow_beam.so")
    [ -n "$SDL_PRELOAD" ] && preload+=("$SDL_PRELOAD")
    [ ${#preload[@]} -gt 0 ] && settings+=(LD_PRELOAD="$(IFS=:; echo "${preload[*]}")")
    settings+=("${GAME_ENV[@]}")
    (cd "$PLAY" && exec env "${settings[@]}" "${GAME_WRAPPER[@]}" "$GAME_BIN/laserboard" \
       "${GAME_ARGS[@]}" "$@" >"$WORK/out" 2>"$WORK/err") &
    GAME_PID=$!
    WIN=""
    for i in $(seq $((PATIENCE * SLACK * 20))); do
      WIN=$(xdotool search --onlyvisible --name '^laserboard$' 2>/dev/null | head -n1) || true
      [ -n "$WIN" ] && break
      kill -0 "$GAME_PID" 2>/dev/null || break
      sleep 0.05
    done
    if [ -n "$WIN" ] && wait_for_quietly "$PATIENCE" holds shows "$WORK/now.png" "${TITLE_PICTURE:-$PLAY/data/title_screen.png}" 0 0; then
      focus
      return 0
    fi
    kill -KILL "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
    sleep 0.3
  done
  fail "the game never showed its title screen"
}

# use_layout FILE: FILE takes the place of the classic layout in the scratch data/.
use_layout() { cp "$1" "$PLAY/data/boards/classic_layout.txt"; }

# cursor_at C R: the cursor picture stands on square (C, R).
cursor_at() { holds shows "$WORK/now.png" "$PLAY/data/target.png" $((30 * $1 + 10)) $((30 * $2)); }

# Gives the game window the keyboard (there is no window manager).
focus() {
  local i
  for i in $(seq 10); do
    xdotool windowfocus --sync "$WIN" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "cannot focus the game window"
}

# check QUESTION ARGS...: asks screen_check.py; its printed answer is the
# value for counts and is dropped by the yes/no questions below.
check() { python3 "$E2E_DIR/screen_check.py" "$@"; }
holds() { check "$@" >/dev/null; }

# shot NAME: a screenshot of the game window as $WORK/NAME.png. With SCALE
# above 1 the whole window goes to $WORK/NAME-full.png and NAME.png holds
# every SCALE-th pixel of it, the picture as it would be at 1x.
shot() {
  local file="$WORK/$1.png"
  [ "$SCALE" -gt 1 ] && file="$WORK/$1-full.png"
  for _ in $(seq 10); do
    local window=$WIN
    [ "$SHOOT_ROOT" = 1 ] && window=root
    if /usr/bin/import -window "$window" "$file" 2>/dev/null; then
      [ "$SCALE" -gt 1 ] && check sample "$file" "$SCALE" "$WORK/$1.png"
      return 0
    fi
    sleep 0.1
  done
  fail "cannot take a screenshot"
}

# wait_for_quietly SECONDS COMMAND...: screenshots into $WORK/now.png until
# the command succeeds; status 1 when time (SECONDS times SLACK) runs out or
# the game has ended.
wait_for_quietly() {
  local secs=$1
  shift
  local end=$((SECONDS + secs * SLACK))
  while :; do
    shot now
    "$@" >/dev/null 2>&1 && return 0
    [ $SECONDS -ge $end ] && return 1
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
}

# wait_for WHAT SECONDS COMMAND...: as above, but a timeout fails the test.
wait_for() {
  local what=$1
  shift
  wait_for_quietly "$@" || fail "waited in vain for $what"
}

# keys KEY...: key presses in the game window, a little apart.
keys() { xdotool key --delay 30 "$@" || fail "xdotool could not press $*"; }

# click X Y: a touch (mouse button 1) at window pixel (X, Y).
click() { xdotool mousemove --window "$WIN" "$1" "$2" click 1 || fail "cannot click at $1 $2"; }

# wait_exit SECONDS: waits for the game to end (SECONDS times SLACK at
# most) and puts its status in GAME_STATUS.
wait_exit() {
  for _ in $(seq $(($1 * SLACK * 20))); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end within $(($1 * SLACK)) s"
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
}

# Board squares on the screen: square (c, r) covers x 30c+10..30c+39, y 30r..30r+29.
# square_empty C R [SHOT]: the square shows the bare board (away from the cursor).
square_empty() {
  holds shows-part "${3:-$WORK/now.png}" "$PLAY/data/board.png" 10 0 $((30 * $1 + 3)) $((30 * $2 + 3)) 24 24 0.97
}

# to_move red|blue [SHOT]: the background, seen left of the board, is the
# colour of that side to move.
to_move() {
  if [ "$1" = red ]; then
    holds colour "${2:-$WORK/now.png}" 4 120 255 100 100
  else
    holds colour "${2:-$WORK/now.png}" 4 120 100 100 255
  fi
}

# The pop-up box, 300x200, centred: drawn at (10, 20).
popup_shown() { holds shows-part "$1" "$PLAY/data/popup_box.png" 10 20 0 0 300 30 0.97; }
# Its words: "Okay" at (237, 180), "Cancel" at (140, 180); white text.
OKAY_X=255 OKAY_Y=192
CANCEL_X=165 CANCEL_Y=192
# white_in SHOT X0 Y0 X1 Y1: how many white (text) pixels the rectangle holds.
white_in() { check count "$1" "$2" "$3" "$4" "$5" 255 255 255; }

# choose_classic [one]: from the title, two players (one with `one`), then
# the classic layout on the layout choice.
choose_classic() {
  if [ "${1:-}" = one ]; then click 150 148; else click 155 197; fi
  wait_for "the layout choice" "$PATIENCE" holds shows "$WORK/now.png" "$PLAY/data/map_screen.png" 0 0
  click 150 127
}

# enter_game [one]: as choose_classic, then waits for the board.
enter_game() {
  choose_classic "$@"
  wait_for "the board" "$PATIENCE" holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 0 300 240 0.6
}

# win_in_three [TURNS]: on blue_wins_in_three.txt, from the cursor's home,
# the first TURNS turns (all three by default) of blue's win by keys, each
# waited for: blue turns its anubis on (6, 6), red steps its pyramid from
# (3, 1) to (4, 1), and blue's anubis on (6, 3) steps out of its own beam's
# way, which then strikes red's pharaoh; the last waits for the winner's
# pop-up.
win_in_three() {
  local turns=${1:-3}
  keys Left Left Left Left Up Up Return r
  wait_for "red to move" 10 to_move red
  [ "$turns" -gt 1 ] || return 0
  keys Up Up Up Up Up Left Left Left Return Right Return
  wait_for "blue to move again" 10 to_move blue
  [ "$turns" -gt 2 ] || return 0
  keys Right Right Down Down Return Up Return
  wait_for "the winner's pop-up" 15 popup_shown "$WORK/now.png"
}
