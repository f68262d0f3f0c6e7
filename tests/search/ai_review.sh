#!/usr/bin/env bash
# laserboard-ai review: a recorded game with a planted blunder (red's
# pharaoh stepped into blue's beam at move 12, blue missing the win at
# move 13) judged move by move; the verdicts agree with think --level=hard
# on every position of the game; the review is kept beside the record and
# read back from there; a damaged record or review is refused at its line.
source "$(dirname "$0")/../core/ai_script.bash" "$@"

cp tests/search/reviews/planted_blunder.txt "$tmp/game-000007.txt"
record=$tmp/game-000007.txt
"$ai" review "$record" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ $rc -eq 0 ] || fail "review exited $rc: $(cat "$tmp/err")"
[ -s "$tmp/game-000007.review" ] || fail "no review beside the record"
grep -q "^laserboard-ai: the review is read from" "$tmp/err" && fail "the first review was read, not made"
# The classes: exactly moves 12 and 13 are blunders.
blunders=$(grep -B1 '^   blunder' "$tmp/out" | grep -o '^[0-9]*\.' | tr -d . | tr '\n' ' ')
[ "$blunders" = "12 13 " ] || fail "blunders at: '$blunders'"
grep -q '^   blunder, before -[0-9]*, after loss: red pharaoh f8 to g7; best ' "$tmp/out" ||
    fail "move 12's verdict: $(grep -A1 '^12\.' "$tmp/out")"
grep -q '^   blunder, before win, after ' "$tmp/out" || fail "move 13 is not a missed win"
grep -q '^key moments$' "$tmp/out" && grep -A1 '^key moments$' "$tmp/out" | grep -q '   move 13, blunder' ||
    fail "the first key moment: $(grep -A3 '^key moments' "$tmp/out")"
[ "$(grep -c '^   move ' "$tmp/out")" -eq 3 ] || fail "not three key moments"

# Every position of the game, as a layout file, and its earlier positions
# as a history file, for think.
"$ai" replay "$record" | awk -v dir="$tmp" '
    /^start$/ || /^[0-9]+\. / { n = (/^start$/ ? 0 : n + 1); file = dir "/pos" n ".txt"; next }
    /^(not finished|red wins|blue wins)/ { next }
    { print > file }'
count=$(grep -c '^[0-9]*\. ' "$tmp/out")
: >"$tmp/history"
for n in $(seq 1 "$count"); do
    pos=$tmp/pos$((n - 1)).txt
    line=$(grep -A1 "^$n\. " "$tmp/out" | tail -n 1)
    # The search's move: the best one named, or the move played when it is best.
    if [[ $line == *"; best "* ]]; then want=${line##*; best }; else want=${line##*: }; fi
    got=$("$ai" think --level=hard --budget=100000 --history="$tmp/history" "$pos" 1 2>/dev/null | tail -n 1)
    [ "$got" = "$want" ] || fail "move $n: think plays '$got', the review says '$want'"
    echo "$pos" >>"$tmp/history"
done

# The second run reads the stored review: a class changed in the file
# (consistently) is what it prints.
sed -i 's/^1 good /1 inaccuracy /' "$tmp/game-000007.review"
"$ai" review "$record" >"$tmp/again" 2>"$tmp/err"; rc=$?
[ $rc -eq 0 ] && grep -q "the review is read from $tmp/game-000007.review" "$tmp/err" ||
    fail "the second run: status $rc, $(cat "$tmp/err")"
[ "$(sed -n 3p "$tmp/again" | cut -d, -f1)" = "   inaccuracy" ] || fail "the stored review was not used"
diff <(sed 1,3d "$tmp/again" | grep -v '^classes') <(sed 1,3d "$tmp/out" | grep -v '^classes') >/dev/null ||
    fail "the stored review prints otherwise: $(diff <(sed 1,3d "$tmp/again") <(sed 1,3d "$tmp/out"))"

# A damaged review is refused at its line, and left as it was.
sed -i 's/^5 good /5 great /' "$tmp/game-000007.review"
cp "$tmp/game-000007.review" "$tmp/damaged"
"$ai" review "$record" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] || fail "a damaged review: status $rc"
[ ! -s "$tmp/out" ] || fail "a damaged review printed a review"
grep -qx "laserboard-ai: $tmp/game-000007.review:9: 'great' is not a class (best, good, inaccuracy, mistake, blunder)" "$tmp/err" ||
    fail "a damaged review: $(cat "$tmp/err")"
cmp -s "$tmp/damaged" "$tmp/game-000007.review" || fail "a damaged review was overwritten"

# A review of another game is made afresh.
sed '$d' "$record" >"$tmp/game-000008.txt"
echo "not finished" >>"$tmp/game-000008.txt"
sed -i '/^17\. /d' "$tmp/game-000008.txt"
cp "$tmp/damaged" "$tmp/game-000008.review"
sed -i 's/^5 great /5 good /' "$tmp/game-000008.review"
"$ai" review "$tmp/game-000008.txt" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ $rc -eq 0 ] && grep -q "judges another game" "$tmp/err" || fail "a stale review: status $rc, $(cat "$tmp/err")"
grep -q "^moves 16$" "$tmp/game-000008.review" || fail "the stale review was not replaced"

# A damaged record, and wrong arguments.
sed 's/^2\. red scarab 5,3 to 5,2/2. red scarab 5,3 to 9,2/' "$record" >"$tmp/bad.txt"
"$ai" review "$tmp/bad.txt" >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 1 ] && grep -q "^laserboard-ai: $tmp/bad.txt:32: " "$tmp/err" || fail "a damaged record: status $rc, $(cat "$tmp/err")"
[ ! -e "$tmp/bad.review" ] || fail "a damaged record got a review"
"$ai" review "$tmp/missing.txt" >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 2 ] || fail "a missing record: status $rc"
"$ai" review >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 2 ] && grep -q "review needs exactly one RECORD" "$tmp/err" || fail "no RECORD: status $rc"

finish "laserboard-ai review judges every move, agrees with think, keeps its review and refuses damage"
