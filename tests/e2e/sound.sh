#!/usr/bin/env bash
# Sound in a real X window. With --sound and SDL's disk audio driver, the
# output file stays silent until blue's first move, and the move with its
# (slowed) beam fills it with well over half a second of sound, more than
# the step alone could make. Without an audio device the game says so in one line and plays on in silence. Without
# --sound the audio is never opened, so the disk driver writes nothing.
# $1: the bin folder of the build.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$1"

audio=$WORK/audio.raw
# loud_samples: how many 16-bit samples of the output file are not silence.
loud_samples() {
  python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
n = len(data) // 2
print(sum(1 for s in struct.unpack("<%dh" % n, data[:2 * n]) if abs(s) > 300))' "$audio"
}
# sound_past N SECONDS: true once the output file holds more than N loud
# samples, looked at again until SECONDS (times SLACK) are over, since the
# disk driver writes the sound out at its own pace; the last count is in $loud.
sound_past() {
  local end=$((SECONDS + $2 * SLACK))
  while :; do
    loud=$(loud_samples)
    [ "$loud" -gt "$1" ] && return 0
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}
# Blue's pyramid on (9, 4) of the classic layout steps left; its beam runs
# through four mirrors and off the board.
blue_moves() {
  keys Left Down Down Down Down Return Left Return
  wait_for "red to move" 20 to_move red
}

GAME_ARGS=(--sound)
GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" SDL_DISKAUDIODELAY=20)
launch_game
enter_game
sleep 1
for _ in $(seq $((10 * SLACK))); do
  [ -s "$audio" ] && break
  sleep 0.5
done
[ -s "$audio" ] || fail "the disk driver wrote nothing: the audio was not opened"
[ "$(loud_samples)" -eq 0 ] || fail "sound before any move"
touch "$WORK/slow"
blue_moves
rm -f "$WORK/slow"
# The step sound alone is 0.09 s (about 2000 samples at 22050 Hz).
sound_past 11025 5 || fail "only $loud loud samples after a move and its beam"
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS with sound"
grep -q "No sound" "$WORK/err" && fail "the game reported no sound: $(cat "$WORK/err")"

# No audio device: one line, then the same move in silence.
GAME_ENV=(SDL_AUDIODRIVER=no-such-driver)
launch_game
enter_game
blue_moves
[ "$(grep -c . "$WORK/err")" -eq 1 ] || fail "stderr without a device: $(cat "$WORK/err")"
grep -q "^No sound: " "$WORK/err" || fail "stderr without a device: $(cat "$WORK/err")"
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS without a device"

# Sound off: the disk driver is there, but the audio is never opened.
rm -f "$audio"
GAME_ARGS=()
GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio")
launch_game
enter_game
blue_moves
keys ctrl+c
wait_exit 10
[ ! -e "$audio" ] || fail "the audio was opened with sound off"
[ ! -s "$WORK/err" ] || fail "stderr with sound off: $(cat "$WORK/err")"
echo "sound: a move and its beam heard on the disk driver, silence without a device, no audio when off"
