# The start and the end of the analysis tool's script tests, sourced with
# the script's own arguments:
#   source "$(dirname "$0")/../core/ai_script.bash" "$@"
# It takes BIN_DIR, sets $ai to the tool in it and $tmp to a scratch folder
# removed on exit, and defines fail (note a failure and go on) and
# finish MESSAGE (status 1 after any failure, else MESSAGE and status 0).
set -uo pipefail
bin=${1:?usage: $(basename "$0") BIN_DIR}
ai="$bin/laserboard-ai"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

finish() {
    if [ $failures -ne 0 ]; then
        echo "$failures failed" >&2
        exit 1
    fi
    echo "$1"
}
