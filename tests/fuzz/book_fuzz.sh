#!/usr/bin/env bash
# Builds the opening book's fuzzer with clang and runs it for about 20
# seconds, starting from the shipped book, in a folder of its own so that
# the inputs it finds stay out of the repository. Any sanitizer report or
# failed check fails the test. FUZZ_SECONDS sets how long it runs, as for
# the other harnesses (a run by hand raises it to an hour).
# Argument: the bin directory of the build (not needed: the fuzzer compiles
# the book's reader and the files sources itself).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${FUZZ_SECONDS:-${BOOK_FUZZ_SECONDS:-20}}

work=$(mktemp -d /tmp/laserboard-book-fuzz-XXXXXX)
# Kept after a failure: the input that broke a check is in it.
trap 'status=$?; if [ $status -eq 0 ]; then rm -rf "$work"; else echo "fuzzer files kept in $work" >&2; fi' EXIT

clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Werror -Isrc \
  tests/fuzz/book_fuzzer.cpp src/search/book_file.cpp src/files/*.cpp \
  -o "$work/book_fuzzer"

mkdir "$work/corpus"
cp data/book.txt "$work/corpus/"
TMPDIR="$work" "$work/book_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$PWD/tests/fuzz/book.dict" -artifact_prefix="$work/" "$work/corpus"
