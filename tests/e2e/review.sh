#!/usr/bin/env bash
# The review on the Replay screen in a real X window, with --records
# --review: a recorded game of 61 moves with a planted blunder (red's
# pharaoh stepped into blue's beam at move 12, blue's win missed at 13) is
# opened from the title; the progress bar runs while the keys still step;
# once the review is whole the graph fills the band along the bottom, move
# 12 shows the blunder's mark and the better move outlined, and a touch on
# the graph at move 13's column jumps there. The review is kept beside the
# record. $1: the bin folder of the build. With --screenshots DIR the
# blunder's frame is saved to DIR as review.png.
set -euo pipefail
# shellcheck source=tests/e2e/harness.bash
source "$(dirname "$0")/harness.bash"
e2e_init "$@"
records="$XDG_DATA_HOME/laserboard/games"
mkdir -p "$records"
cp tests/search/reviews/long_game.txt "$records/game-000001.txt"

launch_game --records --review
keys r
board_shown() { holds shows-part "$WORK/now.png" "$PLAY/data/board.png" 10 0 0 30 300 150 0.6; }
progress() { check count "$WORK/now.png" 14 196 305 198 0 220 0; }
progress_shown() { board_shown && [ "$(progress)" -gt 3 ]; }
wait_for "the replay with the review's progress bar" 10 progress_shown
cp "$WORK/now.png" "$WORK/progress.png"
# The keys are answered while the review runs: a step on and back.
keys Right Left
# The key moments box at the top of the first page, yellow words in it.
moments_shown() { [ "$(check count "$WORK/now.png" 12 0 300 12 255 230 0)" -gt 10 ]; }
wait_for "the key moments on the first page" 10 moments_shown
whole() { board_shown && [ "$(progress)" -eq 0 ]; }
wait_for "the review to end" 60 whole
cp "$WORK/now.png" "$WORK/start_reviewed.png"
bars() { check count "$WORK/now.png" 12 200 308 224 "$1" "$2" "$3"; }
[ "$(bars 240 70 70)" -gt 20 ] || fail "no red bars in the graph"
[ "$(bars 90 130 255)" -gt 20 ] || fail "no blue bars in the graph"

# Move 12: the red mark of a blunder beside its number, the better move
# (red pyramid f3 to f4, square 5,4) outlined in yellow.
for _ in $(seq 12); do keys Right; done
blunder_mark() { [ "$(check count "$WORK/now.png" 12 228 28 238 240 40 40)" -gt 40 ]; }
better_shown() { [ "$(check count "$WORK/now.png" 160 120 189 149 255 230 0)" -gt 60 ]; }
# The moment line of move 12 in white in the graph's band.
column() { echo $((14 + $1 * 292 / 61)); }
now_line() { [ "$(check count "$WORK/now.png" "$(column "$1")" 210 "$(column "$1")" 224 255 255 255)" -gt 8 ]; }
at_12() { blunder_mark && better_shown && now_line 12; }
if ! wait_for_quietly 10 at_12; then
  blunder_mark || fail "waited in vain for the blunder's mark at move 12"
  better_shown || fail "move 12 shows no better move outlined on 5,4"
  fail "the graph does not mark move 12"
fi
cp "$WORK/now.png" "$WORK/blunder.png"
keep blunder review

# A touch on the graph at move 13's column jumps there.
click "$(column 13)" 212
at_13() { now_line 13 && blunder_mark && ! now_line 12; }
wait_for "move 13 after a touch on the graph" 10 at_13
cp "$WORK/now.png" "$WORK/jumped.png"
keys Escape
wait_for "the title again" 5 holds shows "$WORK/now.png" "$PLAY/data/title_screen.png" 0 0 0.8
[ -s "$records/game-000001.review" ] || fail "no review kept beside the record"
grep -q '^12 blunder ' "$records/game-000001.review" || fail "the kept review has no blunder at 12"
keys ctrl+c
wait_exit 10
[ "$GAME_STATUS" -eq 0 ] || fail "status $GAME_STATUS after Ctrl+C on the title"
echo "review: progress while live, the blunder marked with its better move, the graph jumps"
