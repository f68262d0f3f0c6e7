#!/usr/bin/env bash
# laserboard-ai replay: a game's record checked move by move by the rules,
# the position printed at the start and after every move, and how the game
# ended; a record whose move does not hold is refused with its line, status
# 1; a file that cannot be read, status 2.
source "$(dirname "$0")/../core/ai_script.bash" "$@"

# Blue wins in three (tests/e2e/blue_wins_in_three.txt): blue's anubis on
# (6, 3) holds blue's beam until it steps up out of row 3.
start=tests/e2e/blue_wins_in_three.txt
{
    cat "$start"
    echo "two players"
    echo "1. blue anubis 6,6 turns clockwise; the laser removes nothing"
    echo "2. red pyramid 3,1 to 4,1; the laser removes nothing"
    echo "3. blue anubis 6,3 to 6,2; the laser removes red pharaoh 4,3"
    echo "blue wins"
} >"$tmp/game.txt"
# The final position, written out by hand from the start.
sed -e '2s/BLUE/RED/' -e 's/^A B U 6 6$/A B R 6 6/' -e 's/^Y R D 3 1$/Y R D 4 1/' \
    -e 's/^A B R 6 3$/A B R 6 2/' -e 's/^P R D 4 3$/P R D - -/' "$start" >"$tmp/final.txt"

"$ai" replay "$tmp/game.txt" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ $rc -eq 0 ] || fail "replay exited $rc: $(cat "$tmp/err")"
[ ! -s "$tmp/err" ] || fail "replay wrote on standard error: $(cat "$tmp/err")"
# start, its 29 lines, then each move's line and its 29 lines, then the end.
[ "$(wc -l <"$tmp/out")" -eq $((4 * 30 + 1)) ] || fail "replay printed $(wc -l <"$tmp/out") lines"
[ "$(sed -n 1p "$tmp/out")" = start ] || fail "the first line is not 'start'"
cmp -s <(sed -n 2,30p "$tmp/out") "$start" || fail "the start position is not the layout's"
[ "$(sed -n 91p "$tmp/out")" = "3. blue anubis 6,3 to 6,2; the laser removes red pharaoh 4,3" ] ||
    fail "move 3's line: $(sed -n 91p "$tmp/out")"
cmp -s <(sed -n 92,120p "$tmp/out") "$tmp/final.txt" ||
    fail "the final position: $(diff <(sed -n 92,120p "$tmp/out") "$tmp/final.txt")"
[ "$(tail -n 1 "$tmp/out")" = "blue wins" ] || fail "the end: $(tail -n 1 "$tmp/out")"

# A move the rules do not allow: refused at its line, nothing printed.
sed 's/^2\. red pyramid 3,1 to 4,1/2. red pyramid 3,1 to 9,1/' "$tmp/game.txt" >"$tmp/bad.txt"
"$ai" replay "$tmp/bad.txt" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] || fail "a damaged record: status $rc"
[ ! -s "$tmp/out" ] || fail "a damaged record printed positions"
[ "$(cat "$tmp/err")" = "laserboard-ai: $tmp/bad.txt:32: 9,1 is not next to 3,1" ] ||
    fail "a damaged record: $(cat "$tmp/err")"
# A claim about the laser that does not hold.
sed 's/removes red pharaoh 4,3/removes nothing/' "$tmp/game.txt" >"$tmp/claim.txt"
"$ai" replay "$tmp/claim.txt" >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "claim.txt:33: the laser removes the red pharaoh on 4,3, not nothing" "$tmp/err" ||
    fail "a wrong claim: status $rc, $(cat "$tmp/err")"

# Files that cannot be read, and wrong arguments.
"$ai" replay "$tmp/missing.txt" >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 2 ] && grep -q "cannot read $tmp/missing.txt" "$tmp/err" || fail "a missing file: status $rc"
"$ai" replay >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 2 ] && grep -q "replay needs exactly one FILE" "$tmp/err" || fail "no FILE: status $rc"

finish "laserboard-ai replay checks records and prints their positions"
