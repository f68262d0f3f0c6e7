#!/usr/bin/env bash
# The bench's node total is the search's signature: any change to what the
# search visits (move order, killers, cut-offs, the random amounts) moves it.
# A change that means to alter the search records the new total here and in
# its commit message.
set -euo pipefail
bin=${1:?usage: bench_signature.sh BIN_DIR}
expected=13600522

out=$("$bin/laserboard-ai" bench)
echo "$out"
lines=$(grep -c ' nodes ' <<<"$out" || true)
if [ "$lines" -lt 11 ]; then
    echo "FAIL: the bench searched $lines positions, it has at least 11" >&2
    exit 1
fi
total=$(sed -n 's/^nodes \([0-9][0-9]*\)$/\1/p' <<<"$out")
if [ "$total" != "$expected" ]; then
    echo "FAIL: bench signature is ${total:-missing}, expected $expected" >&2
    exit 1
fi
grep -q '^nps [0-9][0-9]*$' <<<"$out" || { echo "FAIL: no nps line" >&2; exit 1; }
echo "bench signature $total"
