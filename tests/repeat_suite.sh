#!/usr/bin/env bash
# The proof that the suite does not flake under load, run by hand (not by
# CI): the whole of scripts/test, ROUNDS times in a row, each time in COPIES
# clones of the repository at once.
#   tests/repeat_suite.sh [ROUNDS [COPIES]]     (default: 5 rounds of 4 copies)
# Each copy is a clone of the committed HEAD in a folder of its own with its
# own build trees, so the copies share nothing but the machine (and the
# Debian package test, which installs on the machine one copy at a time).
# LASERBOARD_TEST_JOBS and LASERBOARD_BUILD_JOBS set each copy's tests and
# compilers at once (default: one a core, as scripts/test does alone; lower
# them to leave room for others on a shared machine). Every round runs to
# its end; a failed copy's log is kept and named. Exits 1 if any run failed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
copies=${2:-4}
work=$(mktemp -d /tmp/laserboard-repeat-XXXXXX)
echo "repeat: $rounds rounds of $copies copies of $(git -C "$repo" rev-parse --short HEAD) in $work"
echo "repeat: ${LASERBOARD_TEST_JOBS:-$(nproc)} tests and ${LASERBOARD_BUILD_JOBS:-$(nproc)} compilers at once in each copy"

for ((c = 1; c <= copies; c++)); do
  git clone -q "$repo" "$work/copy-$c"
done

passed=0 failed=0 kept=()
for ((r = 1; r <= rounds; r++)); do
  pids=()
  start=$SECONDS
  for ((c = 1; c <= copies; c++)); do
    bash "$work/copy-$c/scripts/test" >"$work/round-$r-copy-$c.log" 2>&1 &
    pids+=($!)
  done
  line="repeat: round $r:"
  for ((c = 1; c <= copies; c++)); do
    if wait "${pids[$((c - 1))]}"; then
      passed=$((passed + 1))
      line+=" copy $c passed;"
      rm -f "$work/round-$r-copy-$c.log"
    else
      failed=$((failed + 1))
      line+=" copy $c FAILED;"
      kept+=("$work/round-$r-copy-$c.log")
    fi
  done
  echo "$line $((SECONDS - start)) s"
done

for log in "${kept[@]}"; do
  echo "repeat: $log:"
  sed -n '/^test: [0-9]* of [0-9]* passes failed:/,$p' "$log" | sed 's/^/  /'
done
[ ${#kept[@]} -gt 0 ] || rm -rf "$work"
echo "repeat: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
