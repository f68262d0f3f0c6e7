#!/usr/bin/env bash
# laserboard-ai's --history=FILE opens its file as every file is opened: a
# FIFO, a folder or a FIFO named on a line is refused with a message and
# status 2, never waited on; past the positions the search knows, the
# newest are kept, as the game keeps them; and the plies since a piece was
# last taken reach the search.
set -uo pipefail
bin=${1:?usage: ai_history_files.sh BIN_DIR}
ai="$bin/laserboard-ai"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ahead=tests/search/positions/classic_25.txt

mkfifo "$tmp/fifo"
mkdir "$tmp/folder"
printf '%s\n' "$ahead" "$tmp/fifo" >"$tmp/names_fifo"
printf '%s\n' "$ahead" "$ahead" >"$tmp/bad_line"
printf 'x\0y\n' >>"$tmp/bad_line"
for case in "fifo:a FIFO, not a regular file" "folder:Is a directory" \
            "names_fifo:2: cannot load $tmp/fifo: a FIFO" "bad_line:3: a zero byte in the line"; do
    file=${case%%:*} says=${case#*:}
    for command in think reply; do
        out=()
        [ $command = reply ] && out=("$tmp/out.txt")
        timeout 20 "$ai" $command --history="$tmp/$file" "$ahead" 1 "${out[@]}" >/dev/null 2>"$tmp/err"
        rc=$?
        [ $rc -eq 2 ] || fail "$command --history=$file: status $rc, $(cat "$tmp/err")"
        grep -qF "$says" "$tmp/err" || fail "$command --history=$file said: $(cat "$tmp/err")"
        [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$command --history=$file: $(cat "$tmp/err")"
    done
done
[ ! -e "$tmp/out.txt" ] || fail "reply wrote OUT with a history it could not read"

# The hard level's reply from classic_25 leads to after.txt; with 1,024
# other positions before it in the history, after.txt is still the newest
# and must still be steered round.
"$ai" reply --level=hard "$ahead" 1 "$tmp/after.txt" || fail "reply exited $?"
first=$("$ai" think --level=hard "$ahead" 1 | head -n 1)
for i in $(seq 1024); do echo "$ahead"; done >"$tmp/long"
echo "$tmp/after.txt" >>"$tmp/long"
again=$("$ai" think --level=hard --history="$tmp/long" "$ahead" 1 | head -n 1) ||
    fail "think with 1,025 positions exited $?"
[ "$first" != "$again" ] || fail "the newest of 1,025 positions was dropped: $again"

# The history tells how long the game has stood still as well. deep_13 is
# level: while the game moves, red steers round the position its best move
# leads to when that came earlier; after 90 plies in which no piece was
# taken, it settles for that draw.
level=tests/search/positions/deep_13.txt
"$ai" reply --level=hard "$level" 1 "$tmp/back.txt" || fail "reply exited $?"
best=$("$ai" think --level=hard "$level" 1 | head -n 1)
echo "$tmp/back.txt" >"$tmp/moving"
for i in $(seq 90); do echo "$level"; done >"$tmp/still"
echo "$tmp/back.txt" >>"$tmp/still"
moving=$("$ai" think --level=hard --history="$tmp/moving" "$level" 1 | head -n 1)
still=$("$ai" think --level=hard --history="$tmp/still" "$level" 1 | sed -n '1p;3p' | tr '\n' ' ')
[ "$moving" != "$best" ] || fail "red walked into a draw in a game that moves"
[ "$still" = "$best score 40 " ] || fail "after 90 quiet plies red played $still, not the draw $best"

if [ $failures -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "history files are opened as every file is, keep their newest positions and tell the quiet plies"
