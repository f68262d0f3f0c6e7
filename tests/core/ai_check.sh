#!/usr/bin/env bash
# laserboard-ai check: nothing and status 0 for sound layouts (the shipped
# ones, the stored positions, what reply and playout save), one line per
# problem on standard output and status 1 for broken ones, one line on
# standard error and status 2 for files that cannot be read.
source "$(dirname "$0")/ai_script.bash" "$@"

# Runs check on a file; leaves the status in $rc, the output in $tmp/out
# and $tmp/err.
check() {
    "$ai" check "$1" >"$tmp/out" 2>"$tmp/err"
    rc=$?
}

expect_sound() {
    check "$1"
    [ $rc -eq 0 ] || fail "check $1 exited $rc"
    [ ! -s "$tmp/out" ] || fail "check $1 printed: $(cat "$tmp/out")"
    [ ! -s "$tmp/err" ] || fail "check $1 wrote on standard error: $(cat "$tmp/err")"
}

for f in data/boards/*_layout.txt tests/search/positions/*.txt; do
    expect_sound "$f"
done

# What the tool itself saves, captured pieces included.
"$ai" reply tests/search/positions/classic_25.txt 5 "$tmp/reply.txt" || fail "reply exited $?"
grep -q -- '- -$' "$tmp/reply.txt" || fail "the reply has no captured piece to check"
expect_sound "$tmp/reply.txt"
"$ai" playout data/boards/deepspace_layout.txt 7 40 "$tmp/playout.txt" || fail "playout exited $?"
expect_sound "$tmp/playout.txt"

# Broken files: status 1, every line "FILE:LINE: text" on standard output.
# Lines ending in CR LF, a file cut short, a stray blank and a bad letter.
sed 's/$/\r/' data/boards/classic_layout.txt >"$tmp/crlf.txt"
head -n 20 data/boards/hyperspace_layout.txt >"$tmp/short.txt"
sed '10s/$/ /' data/boards/deepspace_layout.txt >"$tmp/blank.txt"
sed '7s/^A/a/' data/boards/deepspace_layout.txt >"$tmp/letter.txt"
for f in crlf short blank letter; do
    check "$tmp/$f.txt"
    [ $rc -eq 1 ] || fail "check $f.txt exited $rc"
    [ -s "$tmp/out" ] || fail "check $f.txt printed nothing"
    grep -Evq "^$tmp/$f\\.txt:[1-9][0-9]*: [a-z'].*[^ ]$" "$tmp/out" &&
        fail "check $f.txt printed a line out of format: $(cat "$tmp/out")"
    [ ! -s "$tmp/err" ] || fail "check $f.txt wrote on standard error: $(cat "$tmp/err")"
done
check "$tmp/crlf.txt"
grep -q "^$tmp/crlf.txt:1: a carriage return before the line feed" "$tmp/out" ||
    fail "no carriage return on line 1: $(cat "$tmp/out")"
check "$tmp/letter.txt"
[ "$(cat "$tmp/out")" = "$tmp/letter.txt:7: 'a' where the kind letter (S, P, Y, C or A) belongs" ] ||
    fail "letter.txt: $(cat "$tmp/out")"

# Boards that load but can never be played as a game: each problem on the
# line that causes it.
c=data/boards/classic_layout.txt
while IFS='|' read -r name edit want; do
    sed "$edit" "$c" >"$tmp/$name.txt"
    check "$tmp/$name.txt"
    [ $rc -eq 1 ] || fail "check $name.txt exited $rc"
    grep -qx "$tmp/$name.txt:$want" "$tmp/out" || fail "$name.txt: $(cat "$tmp/out")"
done <<'EOF_CASES'
fire|3s/MOVE/FIRE/|3: the phase FIRE offers no move to either side, so the game can never go on; a board starts in MOVE
facing|4s/S R D 0 0/S R L 0 0/|4: red's sphynx faces left, off the board, so red's laser can never strike; from (0, 0) it faces right or down
pharaohs|5s/A R D 4 0/P R D 4 0/|6: a second red pharaoh, after the one on line 5; a side has one
sphynxes|28s/Y B D 3 3/S B D 3 3/|28: a second blue sphynx, after the one on line 17; a side has one
column|12s/Y R R 0 3/Y R R 9 2/|12: a red piece on (9, 2), in the column red may never step into
stacked|5s/A R D 4 0/A R D 5 0/|6: a second piece on (5, 0), after the one on line 5; the game sees only the first
EOF_CASES

# Files that cannot be read: status 2, nothing on standard output, one line
# on standard error saying why.
mkdir "$tmp/folder"
for case in "$tmp/missing.txt:No such file or directory" "$tmp/folder:Is a directory"; do
    f=${case%%:*} why=${case#*:}
    check "$f"
    [ $rc -eq 2 ] || fail "check $f exited $rc"
    [ ! -s "$tmp/out" ] || fail "check $f printed: $(cat "$tmp/out")"
    [ "$(cat "$tmp/err")" = "laserboard-ai: cannot read $f: $why" ] ||
        fail "check $f wrote: $(cat "$tmp/err")"
done

# A FIFO or a device is never read (it would block or never end), nor a
# file too large for a layout: status 2 at once, with the reason.
mkfifo "$tmp/fifo"
truncate -s 2148000000 "$tmp/huge.txt"
for case in "$tmp/fifo:a FIFO, not a regular file" "/dev/zero:a device, not a regular file" \
    "/dev/urandom:a device, not a regular file" \
    "$tmp/huge.txt:2148000000 bytes, more than the 65536 a file of its kind can hold"; do
    f=${case%%:*} why=${case#*:}
    # timeout, not a watchdog subshell: a subshell killed before it is
    # under way runs this script's EXIT trap and takes $tmp with it.
    timeout 10 "$ai" check "$f" >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ $rc -eq 2 ] || fail "check $f exited $rc"
    [ "$(cat "$tmp/err")" = "laserboard-ai: cannot read $f: $why" ] ||
        fail "check $f wrote: $(cat "$tmp/err")"
done

# Wrong arguments: a message and status 2, nothing on standard output.
for args in "check" "check a b"; do
    # shellcheck disable=SC2086
    "$ai" $args >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ $rc -eq 2 ] || fail "'$args' exited $rc"
    [ -s "$tmp/err" ] || fail "'$args' said nothing"
    [ ! -s "$tmp/out" ] || fail "'$args' printed: $(cat "$tmp/out")"
done

finish "laserboard-ai check behaves"
