#!/usr/bin/env bash
# The analysis tool's levels and its messages: think and reply at the hard
# level, a short match that plays whole games by the panel's rules to the
# end, the reason given for every wrong argument and failed write, and the
# note for a file with blue to move.
source "$(dirname "$0")/../core/ai_script.bash" "$@"
red_file=tests/search/positions/classic_11.txt

# think at either level prints the same three lines; --level=normal is the
# default, and the hard level repeats itself.
normal=$("$ai" think "$red_file" 7 2>"$tmp/err") || fail "think exited $?"
[ "$("$ai" think --level=normal "$red_file" 7)" = "$normal" ] || fail "--level=normal is not the default"
[ ! -s "$tmp/err" ] || fail "think on a file with red to move wrote: $(cat "$tmp/err")"
hard=$("$ai" think --level=hard "$red_file" 7) || fail "think --level=hard exited $?"
[ "$(wc -l <<<"$hard")" -eq 4 ] || fail "think --level=hard printed: $hard"
grep -Eq '^move [0-9]+ [0-9]+ -[0-9]+ [0-9]$' <<<"$(sed -n 1p <<<"$hard")" || fail "hard move line: $hard"
grep -Eq '^nodes [1-9][0-9]*$' <<<"$(sed -n 2p <<<"$hard")" || fail "hard nodes line: $hard"
grep -Eq '^score -?[0-9]+$' <<<"$(sed -n 3p <<<"$hard")" || fail "hard score line: $hard"
[ "$("$ai" think "$red_file" 7 --level=hard)" = "$hard" ] || fail "the hard level is not repeatable"

# reply --level=hard saves the position after the hard move: blue to move.
"$ai" reply --level=hard "$red_file" 7 "$tmp/hard.txt" || fail "reply --level=hard exited $?"
[ "$(sed -n 2p "$tmp/hard.txt")" = BLUE ] || fail "the hard reply does not hand over to blue"
cmp -s "$red_file" "$tmp/hard.txt" && fail "the hard reply left the position as it was"

# A file with blue to move: think searches for blue and says so in one
# note on standard error; reply still plays red and says that.
"$ai" think data/boards/classic_layout.txt 3 >"$tmp/out" 2>"$tmp/err" || fail "think exited $?"
if ! { [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q 'BLUE to move; searched for blue' "$tmp/err"; }; then
    fail "no note for blue to move: $(cat "$tmp/err")"
fi
[ "$(wc -l <"$tmp/out")" -eq 4 ] || fail "think with the note printed: $(cat "$tmp/out")"
"$ai" reply --level=hard data/boards/classic_layout.txt 3 "$tmp/r.txt" 2>"$tmp/err" || fail "reply exited $?"
grep -q 'BLUE to move; the computer plays red' "$tmp/err" || fail "reply gave no note"

# A short match: every game line names the layout, the seed and who played
# blue, the colours swap within a pair and the pairs take the layouts in
# turn; the tool stops with status 1 if a level chose a move the panel does
# not allow, so a status of 0 means every move was allowed.
"$ai" match --games 4 --plies 16 --seed 5 hard normal data/boards/classic_layout.txt \
    data/boards/deepspace_layout.txt >"$tmp/match" 2>"$tmp/err"; rc=$?
[ $rc -eq 0 ] || fail "match exited $rc: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/match")" -eq 5 ] || fail "match printed: $(cat "$tmp/match")"
expect=(
    "game 1 data/boards/classic_layout.txt seed 5: blue hard, red normal: "
    "game 2 data/boards/classic_layout.txt seed 5: blue normal, red hard: "
    "game 3 data/boards/deepspace_layout.txt seed 5: blue hard, red normal: "
    "game 4 data/boards/deepspace_layout.txt seed 5: blue normal, red hard: "
)
for i in 0 1 2 3; do
    line=$(sed -n "$((i + 1))p" "$tmp/match")
    [ "${line#"${expect[$i]}"}" != "$line" ] || fail "game line $((i + 1)): $line"
    rest=${line#"${expect[$i]}"}
    if [[ $rest =~ ^(blue|red)\ wins\ \((hard|normal)\)\ in\ ([0-9]+)\ (ply|plies)$ ]]; then
        [ "${BASH_REMATCH[3]}" -le 16 ] || fail "a game went past 16 plies: $line"
    elif [[ $rest =~ ^draw\ by\ repetition\ after\ ([0-9]+)\ plies:\ a\ position\ occurred\ for\ the\ third\ time$ ]]; then
        [ "${BASH_REMATCH[1]}" -le 16 ] || fail "a game went past 16 plies: $line"
    else
        [ "$rest" = "draw after 16 plies" ] || fail "game result: $line"
    fi
done
grep -Eq '^score (100|[0-9]{1,2})\.[0-9]%$' <<<"$(tail -n 1 "$tmp/match")" || fail "score line: $(tail -n 1 "$tmp/match")"
# A level may meet itself, and without --games a match is one pair of
# games per layout.
"$ai" match --plies=6 normal normal data/boards/hyperspace_layout.txt >"$tmp/self" || fail "self match exited $?"
[ "$(wc -l <"$tmp/self")" -eq 3 ] || fail "a default match is one pair per layout: $(cat "$tmp/self")"

# The expert level answers like the hard one; the seed chooses among the
# best moves of the classic opening, the same seed the same move.
expert=$("$ai" think --level=expert "$red_file" 7) || fail "think --level=expert exited $?"
grep -Eq '^nodes [1-9][0-9]*$' <<<"$(sed -n 2p <<<"$expert")" || fail "expert nodes line: $expert"
"$ai" playout data/boards/classic_layout.txt 1 0 "$tmp/opening.txt" && sed -i 2s/BLUE/RED/ "$tmp/opening.txt"
moves=$(for seed in 1 2 3 4 5 6; do "$ai" think --level=hard "$tmp/opening.txt" "$seed" | head -n 1; done | sort -u | wc -l)
[ "$moves" -ge 2 ] || fail "six seeds gave the classic opening one hard move"
[ "$("$ai" think --level=hard "$tmp/opening.txt" 4)" = "$("$ai" think --level=hard "$tmp/opening.txt" 4)" ] ||
    fail "the same seed chose two moves"

# A history file names the game's earlier positions; the position the hard
# move leads to, named there, is a draw the hard level steers round when it
# is ahead (classic_25: red well ahead).
ahead=tests/search/positions/classic_25.txt
"$ai" reply --level=hard "$ahead" 1 "$tmp/after.txt" || fail "reply exited $?"
echo "$tmp/after.txt" >"$tmp/history"
first=$("$ai" think --level=hard "$ahead" 1 | head -n 1)
again=$("$ai" think --level=hard --history="$tmp/history" "$ahead" 1 | head -n 1)
[ "$first" != "$again" ] || fail "with its reply's position in the history the hard level played it again: $again"
"$ai" reply --level=hard --history="$tmp/history" "$ahead" 1 "$tmp/other.txt" || fail "reply --history exited $?"
cmp -s "$tmp/after.txt" "$tmp/other.txt" && fail "reply --history played into the named position"
"$ai" think --history="$tmp/none" "$ahead" 1 >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 2 ] && grep -q "cannot read $tmp/none: No such file or directory" "$tmp/err" ||
    fail "a missing history file: status $rc, $(cat "$tmp/err")"

# --opening K: both games of a pair start after the same K random plies, and
# a position met for the third time ends a game as a draw that says so.
"$ai" match --games 2 --plies 40 --opening 3 hard hard data/boards/classic_layout.txt >"$tmp/open" ||
    fail "match --opening exited $?"
[ "$(wc -l <"$tmp/open")" -eq 3 ] || fail "match --opening printed: $(cat "$tmp/open")"
# The normal level against itself on this board and seed walks into a loop.
"$ai" match --games 1 --seed 3 --plies 200 normal normal data/boards/hyperspace_layout.txt >"$tmp/loop" ||
    fail "normal self-match exited $?"
grep -qx "game 1 data/boards/hyperspace_layout.txt seed 3: blue normal, red normal: draw by repetition after 125 plies: a position occurred for the third time" "$tmp/loop" ||
    fail "no draw by repetition: $(cat "$tmp/loop")"

# A board the game cannot play is refused with its line: two pieces on one
# square would be seen differently by the search and the game; a decided
# board has nothing to play.
sed '5s/A R D 4 0/A R D 5 0/' data/boards/classic_layout.txt >"$tmp/stacked.txt"
sed '6s/P R D 5 0/P R D - -/' data/boards/classic_layout.txt >"$tmp/decided.txt"
for case in "stacked:6: a second piece on (5, 0), after the one on line 5; the game sees only the first" \
    "decided:6: red's pharaoh is off the board, so blue has won before play starts"; do
    name=${case%%:*} want="laserboard-ai: $tmp/${case%%:*}.txt:${case#*:}; the search plays only boards the game can play"
    for command in "think $tmp/$name.txt 1" "reply $tmp/$name.txt 1 $tmp/out.txt" "match normal hard $tmp/$name.txt"; do
        # shellcheck disable=SC2086
        "$ai" $command >/dev/null 2>"$tmp/err"; rc=$?
        [ $rc -eq 2 ] && [ "$(cat "$tmp/err")" = "$want" ] || fail "$command: status $rc, $(cat "$tmp/err")"
    done
    [ ! -e "$tmp/out.txt" ] || fail "reply on $name.txt wrote a file"
done

# Wrong arguments: the reason, then the usage line, status 2.
check_reason() {
    local want=$1
    shift
    "$ai" "$@" >"$tmp/out" 2>"$tmp/err"
    local rc=$?
    [ $rc -eq 2 ] || fail "'$*' exited $rc"
    [ "$(sed -n 1p "$tmp/err")" = "laserboard-ai: $want" ] || fail "'$*' said: $(sed -n 1p "$tmp/err"), not: $want"
    grep -q '^usage: laserboard-ai' "$tmp/err" || fail "'$*' gave no usage line"
    [ ! -s "$tmp/out" ] || fail "'$*' printed on standard output"
}
check_reason "seed 'abc' is not a number from 0 to 4294967295" think data/boards/classic_layout.txt abc
check_reason "seed '4294967296' is not a number from 0 to 4294967295" reply data/boards/classic_layout.txt 4294967296 "$tmp/x"
check_reason "seed '-1' is not a number from 0 to 4294967295" playout data/boards/classic_layout.txt -1 4 "$tmp/x"
check_reason "plies '1001' is not a number from 0 to 1000" playout data/boards/classic_layout.txt 1 1001 "$tmp/x"
check_reason "level 'master' is not one of normal, hard, expert, easy" think --level=master data/boards/classic_layout.txt 1
check_reason "level 'novice' is not one of normal, hard, expert, easy" match normal novice data/boards/classic_layout.txt
check_reason "opening '1001' is not a number from 0 to 1000" match --opening 1001 hard normal data/boards/classic_layout.txt
check_reason "games '0' is not a number from 1 to 100000" match --games 0 hard normal data/boards/classic_layout.txt
check_reason "option '--plies' needs a value" match --plies
check_reason "unknown option '--depth=3'" think --depth=3 data/boards/classic_layout.txt 1
check_reason "unknown option '--fast'" match --fast hard normal data/boards/classic_layout.txt
check_reason "match needs LEVEL_A LEVEL_B and at least one LAYOUT" match hard normal
check_reason "think needs FILE SEED" think data/boards/classic_layout.txt
check_reason "reply needs FILE SEED OUT" reply data/boards/classic_layout.txt 1
check_reason "playout needs FILE SEED PLIES OUT" playout data/boards/classic_layout.txt 1 2
check_reason "unexpected argument 'extra'" bench extra
check_reason "unexpected argument 'more'" think data/boards/classic_layout.txt 1 more
check_reason "unknown command 'ponder'" ponder
check_reason "unknown option '--level=hard': playout takes none" playout --level=hard data/boards/classic_layout.txt 1 2 "$tmp/x"
check_reason "option '--games' after the layouts: options come before LEVEL_A" match normal hard data/boards/classic_layout.txt --games 1
check_reason "no command given"
[ ! -e "$tmp/x" ] || fail "a refused command wrote its output file"

# A write that fails names the file and the reason, status 1.
for cmd in "reply $red_file 1" "playout data/boards/classic_layout.txt 1 2"; do
    # shellcheck disable=SC2086
    "$ai" $cmd "$tmp/no/such/dir.txt" >/dev/null 2>"$tmp/err"; rc=$?
    [ $rc -eq 1 ] || fail "'$cmd' into a missing folder exited $rc"
    grep -qx "laserboard-ai: cannot write $tmp/no/such/dir.txt: No such file or directory" "$tmp/err" ||
        fail "'$cmd' into a missing folder said: $(cat "$tmp/err")"
done
"$ai" reply "$red_file" 1 "$tmp" >/dev/null 2>"$tmp/err"; rc=$?
if ! { [ $rc -eq 1 ] && grep -qx "laserboard-ai: cannot write $tmp: Is a directory" "$tmp/err"; }; then
    fail "reply onto a folder: status $rc, $(cat "$tmp/err")"
fi

finish "laserboard-ai levels, match and messages behave"
