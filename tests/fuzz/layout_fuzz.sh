#!/usr/bin/env bash
# Builds the layout fuzzer with clang and runs it for about 20 seconds over
# copies of the seed layouts, so that the inputs it finds stay out of the
# repository. Any sanitizer report or failed check fails the test.
# Argument: the bin directory of the build (not needed: the fuzzer compiles
# the core and files sources itself).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${LAYOUT_FUZZ_SECONDS:-20}

work=$(mktemp -d /tmp/laserboard-layout-fuzz-XXXXXX)
# Kept after a failure: the input that broke a check is in it.
trap 'status=$?; if [ $status -eq 0 ]; then rm -rf "$work"; else echo "fuzzer files kept in $work" >&2; fi' EXIT

clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Werror -Isrc \
  tests/fuzz/layout_fuzzer.cpp src/core/*.cpp src/files/*.cpp \
  -o "$work/layout_fuzzer"

mkdir "$work/corpus"
cp tests/fuzz/corpus/* "$work/corpus/"
# The loader reports every refused file on stderr; libFuzzer keeps its own
# and the sanitizers' reports when the target's stderr is closed.
# The fuzzer works in a scratch directory of its own, so every path is absolute.
TMPDIR="$work" "$work/layout_fuzzer" -max_total_time="$seconds" -close_fd_mask=2 -print_final_stats=1 \
  -dict="$PWD/tests/fuzz/layout.dict" -artifact_prefix="$work/" "$work/corpus"
