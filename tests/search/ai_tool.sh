#!/usr/bin/env bash
# The analysis tool's commands: the exact output of think, what reply saves,
# and the exit status for files that cannot be loaded and wrong arguments.
source "$(dirname "$0")/../core/ai_script.bash" "$@"

# think prints exactly four lines, and the same ones for the same seed: the
# move on the search's grid, the nodes, the score, and the move in words.
red_file=tests/search/positions/classic_11.txt
out=$("$ai" think "$red_file" 12345); rc=$?
[ $rc -eq 0 ] || fail "think exited $rc"
[ "$(wc -l <<<"$out")" -eq 4 ] || fail "think printed: $out"
grep -Eq '^move [0-9]+ [0-9]+ -[0-9]+ [0-9]$' <<<"$(sed -n 1p <<<"$out")" || fail "move line: $out"
grep -Eq '^nodes [1-9][0-9]*$' <<<"$(sed -n 2p <<<"$out")" || fail "nodes line: $out"
grep -Eq '^score -?[0-9]+$' <<<"$(sed -n 3p <<<"$out")" || fail "score line: $out"
grep -Eq '^red (sphynx|pharaoh|pyramid|scarab|anubis) [a-j][1-8] (to [a-j][1-8]( swapping with (red|blue) [a-z]+)?|turns (clockwise|counter-clockwise))$' \
    <<<"$(sed -n 4p <<<"$out")" || fail "the move in words: $out"
[ "$("$ai" think "$red_file" 12345)" = "$out" ] || fail "think is not repeatable"

# The move in words names the grid's move: its square in letters (columns
# a to j from the left, rows 1 to 8 from the bottom) and the step's target.
read -r _ row col _ kind <<<"$(sed -n 1p <<<"$out")"
words=$(sed -n 4p <<<"$out")
from="$(printf "\\x$(printf %x $((96 + row)))")$col"
[[ $words == *" $from "* ]] || fail "the move from ($((row - 1)), $((8 - col))) is not named $from: $words"
if [ "$kind" -le 7 ]; then
    dx=(0 1 0 -1 1 -1 1 -1) dy=(-1 0 1 0 -1 -1 1 1)
    to="$(printf "\\x$(printf %x $((96 + row + dx[kind])))")$((col - dy[kind]))"
    [[ $words == *" to $to"* ]] || fail "the step of kind $kind from $from does not go to $to: $words"
fi

# On a file with blue to move, think searches for blue (the position turned
# round, as a match does) and says so: the move is one of blue's, and the
# same as the turned file's red move, turned back.
"$ai" think data/boards/classic_layout.txt 12345 >"$tmp/blue" 2>"$tmp/err" || fail "think for blue exited $?"
grep -q 'BLUE to move; searched for blue, the position turned round' "$tmp/err" ||
    fail "think did not say it searched for blue: $(cat "$tmp/err")"
grep -Eq '^blue ' <<<"$(sed -n 4p "$tmp/blue")" || fail "think on blue's turn moved: $(cat "$tmp/blue")"

# reply saves a whole position with blue to move, one that differs from the
# start, and the search of the reply reads it back.
"$ai" reply data/boards/classic_layout.txt 12345 "$tmp/reply.txt" || fail "reply exited $?"
[ "$(sed -n 2p "$tmp/reply.txt")" = BLUE ] || fail "reply does not hand the turn to blue"
[ "$(wc -l <"$tmp/reply.txt")" -eq 29 ] || fail "reply wrote $(wc -l <"$tmp/reply.txt") lines"
cmp -s <(tail -n 26 data/boards/classic_layout.txt) <(tail -n 26 "$tmp/reply.txt") &&
    fail "reply left the pieces as they were"
"$ai" think "$tmp/reply.txt" 1 >/dev/null || fail "the reply cannot be read back"

# reply plays the move that think chose: the piece on the move's square
# stands on the step's target, or faces a quarter turn further round.
reply_plays_think() {
    local file=$1 seed=$2 row col code kind
    read -r _ row col code kind < <("$ai" think "$file" "$seed")
    local x=$((row - 1)) y=$((8 - col))
    local piece
    piece=$(tail -n 26 "$file" | awk -v x=$x -v y=$y '$4 == x && $5 == y' | head -n1)
    [ -n "$piece" ] || { fail "$file: no piece on ($x, $y) for move $row $col $code $kind"; return; }
    read -r k s f _ _ <<<"$piece"
    local dx=(0 1 0 -1 1 -1 1 -1) dy=(-1 0 1 0 -1 -1 1 1) facings=(U R D L) i
    for i in 0 1 2 3; do [ "${facings[$i]}" = "$f" ] && break; done
    local want
    if [ "$kind" -le 7 ]; then
        want="$k $s $f $((x + dx[kind])) $((y + dy[kind]))"
    elif [ "$kind" -eq 8 ]; then
        want="$k $s ${facings[$(((i + 1) % 4))]} $x $y"
    else
        want="$k $s ${facings[$(((i + 3) % 4))]} $x $y"
    fi
    "$ai" reply "$file" "$seed" "$tmp/played.txt" || { fail "reply $file exited $?"; return; }
    grep -qx "$want" "$tmp/played.txt" || fail "$file seed $seed: move $row $col $code $kind should leave '$want'"
}
reply_plays_think tests/search/positions/classic_11.txt 12345
reply_plays_think tests/search/positions/classic_25.txt 1767225600
reply_plays_think tests/search/positions/hyper_29.txt 8
reply_plays_think tests/search/positions/deep_27.txt 11

# A position with captured pieces reads back with them captured.
"$ai" reply tests/search/positions/classic_25.txt 5 "$tmp/captured.txt" || fail "reply exited $?"
[ "$(grep -c -- '- -$' "$tmp/captured.txt")" -ge 6 ] || fail "captured pieces lost"

# Files that cannot be loaded: one line on standard error, status 2.
printf 'CLASSIC\nRED\nMOVE\nS R D 0 0\n' >"$tmp/short.txt"
for f in "$tmp/missing.txt" "$tmp/short.txt" "$tmp"; do
    "$ai" think "$f" 1 >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ $rc -eq 2 ] || fail "think $f exited $rc"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "think $f wrote: $(cat "$tmp/err")"
    [ ! -s "$tmp/out" ] || fail "think $f printed on standard output"
    "$ai" reply "$f" 1 "$tmp/never.txt" 2>/dev/null; rc=$?
    [ $rc -eq 2 ] || fail "reply $f exited $rc"
    [ ! -e "$tmp/never.txt" ] || fail "reply $f wrote a file"
done

# Each says why a file cannot be loaded.
"$ai" think "$tmp/missing.txt" 1 2>"$tmp/err"
grep -qx "laserboard-ai: cannot load $tmp/missing.txt: No such file or directory" "$tmp/err" ||
    fail "think on a missing file said: $(cat "$tmp/err")"
"$ai" reply "$tmp/short.txt" 1 "$tmp/never.txt" 2>"$tmp/err"
grep -qx "laserboard-ai: cannot load $tmp/short.txt: incomplete: it needs 26 piece lines" "$tmp/err" ||
    fail "reply on a short file said: $(cat "$tmp/err")"

# OUT is replaced whole or not at all: with no room to write (a file size
# limit of 0), an existing OUT keeps what it held, and nothing is left beside it.
mkdir "$tmp/out_dir"
printf 'keep me\n' >"$tmp/out_dir/out.txt"
for command in "reply data/boards/classic_layout.txt 1" "playout data/boards/classic_layout.txt 1 4"; do
    # shellcheck disable=SC2086
    (ulimit -f 0; trap '' XFSZ; "$ai" $command "$tmp/out_dir/out.txt") 2>"$tmp/err"; rc=$?
    [ $rc -eq 1 ] || fail "$command with no room exited $rc"
    [ "$(cat "$tmp/out_dir/out.txt")" = "keep me" ] || fail "$command with no room changed OUT"
    [ "$(ls "$tmp/out_dir")" = "out.txt" ] || fail "$command left: $(ls "$tmp/out_dir")"
done
# A FIFO at OUT is not thrown away, nor written (nobody reads it).
mkfifo "$tmp/out_dir/fifo"
"$ai" reply data/boards/classic_layout.txt 1 "$tmp/out_dir/fifo" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && [ -p "$tmp/out_dir/fifo" ] || fail "reply to a FIFO exited $rc: $(cat "$tmp/err")"
# A link at OUT is followed: the file it names gets the reply.
ln -s out.txt "$tmp/out_dir/link.txt"
"$ai" reply data/boards/classic_layout.txt 1 "$tmp/out_dir/link.txt" || fail "reply to a link exited $?"
[ -L "$tmp/out_dir/link.txt" ] && grep -q '^CLASSIC$' "$tmp/out_dir/out.txt" ||
    fail "reply to a link did not write the file it names"

# Wrong arguments: a usage line and status 2.
for args in "" "think" "think data/boards/classic_layout.txt" "think data/boards/classic_layout.txt x1" \
    "reply data/boards/classic_layout.txt 1" "bench extra" "ponder" \
    "think data/boards/classic_layout.txt 99999999999"; do
    # shellcheck disable=SC2086
    "$ai" $args >/dev/null 2>"$tmp/err"; rc=$?
    [ $rc -eq 2 ] || fail "'$args' exited $rc"
    grep -q '^usage: laserboard-ai' "$tmp/err" || fail "'$args' gave no usage line"
done

finish "laserboard-ai commands behave"
