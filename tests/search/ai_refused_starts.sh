#!/usr/bin/env bash
# replay and playout start only from boards the layout checker lets the game
# play: a refused start (no pharaohs, a sphynx out of its corner, the phase
# FIRE, two pieces on a square...) is named with FILE:LINE: reason, and so
# is an end the game never writes; nothing is printed or written.
set -uo pipefail
bin=${1:?usage: ai_refused_starts.sh BIN_DIR}
ai="$bin/laserboard-ai"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

start=tests/e2e/blue_wins_in_three.txt
# A record of NAME: the start changed by the sed script, then the players
# line and the lines given.
record() {
    local name=$1 script=$2 players=$3
    shift 3
    { sed -e "$script" "$start"; echo "$players"; printf '%s\n' "$@"; } >"$tmp/$name"
}
record no_pharaohs 's/^P \(.\) \(.\)/Y \1 \2/' "two players" "not finished"
record sphynx_middle 's/^S B U 9 7$/S B U 5 5/' "two players" "not finished"
record phase_fire '3s/MOVE/FIRE/' "two players" "not finished"
record pharaoh_gone 's/^P R D 4 3$/P R D - -/' "two players" "blue wins"
record computer_resigns '' "one player, the computer plays blue" \
    "1. blue anubis 6,6 turns clockwise; the laser removes nothing" \
    "2. red pyramid 3,1 to 4,1; the laser removes nothing" "blue resigns: red wins"
record no_move_ends '' "two players" "blue resigns: red wins"
for case in "no_pharaohs:29:red has no pharaoh" "sphynx_middle:5:blue's sphynx on (5, 5)" \
            "phase_fire:3:the phase FIRE" "pharaoh_gone:6:" \
            "computer_resigns:33:the computer never resigns" \
            "no_move_ends:31:a game ends only after a move"; do
    IFS=: read -r name line says <<<"$case"
    "$ai" replay "$tmp/$name" >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ $rc -eq 1 ] || fail "replay $name: status $rc"
    [ ! -s "$tmp/out" ] || fail "replay $name printed positions"
    grep -qF "laserboard-ai: $tmp/$name:$line: $says" "$tmp/err" ||
        fail "replay $name said: $(cat "$tmp/err")"
done

# playout: boards as the checker sees them.
layout() { sed -e "$2" "$start" >"$tmp/$1"; }
layout stacked 's/^Y R D 3 1$/Y R D 4 3/'
layout no_red_pharaoh 's/^P R D 4 3$/Y R D 4 3/'
layout fire '3s/MOVE/FIRE/'
for name in stacked no_red_pharaoh fire; do
    "$ai" playout "$tmp/$name" 1 4 "$tmp/out_$name" 2>"$tmp/err"; rc=$?
    [ $rc -eq 2 ] || fail "playout $name: status $rc"
    [ ! -e "$tmp/out_$name" ] || fail "playout $name wrote OUT"
    grep -Eq "laserboard-ai: $tmp/$name:[0-9]+: " "$tmp/err" || fail "playout $name said: $(cat "$tmp/err")"
done
"$ai" playout "$start" 1 2 "$tmp/fine" || fail "playout of a sound board exited $?"

if [ $failures -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "replay and playout refuse the starts the checker refuses"
