#!/usr/bin/env bash
# Builds the review-file fuzzer with clang and runs it for about 20 seconds
# over a copy of a sound review, so that the inputs it finds stay out of
# the repository. Any sanitizer report or failed check fails the test.
# Argument: the bin directory of the build (not needed: the fuzzer compiles
# the sources itself).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${REVIEW_FUZZ_SECONDS:-20}

work=$(mktemp -d /tmp/laserboard-review-fuzz-XXXXXX)
# Kept after a failure: the input that broke a check is in it.
trap 'status=$?; if [ $status -eq 0 ]; then rm -rf "$work"; else echo "fuzzer files kept in $work" >&2; fi' EXIT

clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Werror -Isrc \
  tests/fuzz/review_fuzzer.cpp src/search/*.cpp src/rules/*.cpp src/core/*.cpp src/files/*.cpp \
  -o "$work/review_fuzzer"

mkdir "$work/corpus"
cp tests/fuzz/review_corpus/* "$work/corpus/"
"$work/review_fuzzer" -max_total_time="$seconds" -close_fd_mask=2 -print_final_stats=1 \
  -dict="$PWD/tests/fuzz/review.dict" -artifact_prefix="$work/" "$work/corpus"
