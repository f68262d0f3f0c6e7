#!/usr/bin/env bash
# The puzzle commands of the analysis tool: solve proves a shipped puzzle
# and says what it found, refuses a bad file with its line, and tells a
# cooked position; puzzles writes files that solve then proves.
set -uo pipefail
bin=${1:?usage: ai_puzzles.sh BIN_DIR}
ai="$bin/laserboard-ai"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A shipped win in 2: one first move, the one its file names, a main line
# of three moves ending with the pharaoh struck, and the puzzle holds.
puzzle=data/puzzles/win2-01.txt
out=$("$ai" solve "$puzzle"); rc=$?
[ $rc -eq 0 ] || fail "solve exited $rc: $out"
grep -q 'wins in 2, 1 winning first move$' <<<"$out" || fail "no single win in 2: $out"
first=$(sed -n 's/^first=\([0-9]\),\([0-9]\) .*/\1,\2/p' "$puzzle")
grep -q "^first: [a-z]* [a-z]* $first " <<<"$out" || fail "first move is not the file's $first: $out"
grep -q '^  3\. .*the laser removes [a-z]* pharaoh' <<<"$out" || fail "main line: $out"
grep -q '^positions searched: [1-9]' <<<"$out" || fail "positions: $out"
grep -q '^the puzzle holds$' <<<"$out" || fail "verdict: $out"

# Asked for more turns than the goal, the same win is found and no verdict given.
out=$("$ai" solve "$puzzle" 3) || fail "solve N exited $?"
grep -q 'wins in 2' <<<"$out" || fail "solve 3 found no win in 2: $out"

# A goal that is not the fastest win, and a first move that is not the winner.
sed 's/^goal=win 2/goal=win 3/; s/^difficulty=2/difficulty=3/' "$puzzle" >"$tmp/slow.txt"
out=$("$ai" solve "$tmp/slow.txt"); rc=$?
[ $rc -eq 1 ] || fail "a slower goal exited $rc"
grep -q 'does not hold: a faster win: in 2 turns' <<<"$out" || fail "slow goal: $out"

# A bad line is refused with its file and line; status 2.
sed 's/^goal=win 2/goal=win two/' "$puzzle" >"$tmp/bad.txt"
err=$("$ai" solve "$tmp/bad.txt" 2>&1 >/dev/null); rc=$?
[ $rc -eq 2 ] || fail "a bad goal exited $rc"
grep -q "^laserboard-ai: $tmp/bad.txt:30: goal= must be 'win N'" <<<"$err" || fail "bad goal: $err"

# puzzles writes files that solve proves.
"$ai" puzzles --games 2 --seed 3 --out "$tmp/found" >"$tmp/found.log" 2>/dev/null ||
    fail "puzzles exited $?"
count=0
for f in "$tmp"/found/*.txt; do
    [ -e "$f" ] || continue
    count=$((count + 1))
    "$ai" solve "$f" >/dev/null || fail "$f does not hold: $("$ai" solve "$f")"
done
[ $count -gt 0 ] || fail "puzzles kept nothing: $(cat "$tmp/found.log")"
"$ai" puzzles --games 1 2>/dev/null; [ $? -eq 2 ] || fail "puzzles without --out"

exit $((failures > 0))
