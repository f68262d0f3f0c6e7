#!/usr/bin/env bash
# The folders of src/ are layers: a source includes only its own folder and
# the folders below it, and only screen and game include SDL. Within every
# folder no file reaches back to itself through the headers it includes (a
# file being its .cpp and .h together), so a header that declares a layer's
# shared state includes only headers of types, never one whose source
# includes it back. Checks every source and header of src/, then checks that
# the check itself catches an include of a folder above, one between the two
# side-by-side layers, SDL below the screen and a cycle in each folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The rank of each layer folder, bottom up; screen and search share one.
declare -A rank=([files]=0 [core]=1 [rules]=2 [search]=3 [screen]=3 [game]=4)

# Prints one line per include that breaks the layers in the tree under $1.
breaches() {
    local root=$1 file folder target
    while IFS= read -r file; do
        folder=${file#"$root"/}
        folder=${folder%%/*}
        if [ -z "${rank[$folder]+set}" ]; then
            echo "$file: $folder is no layer"
            continue
        fi
        while IFS= read -r target; do
            if [ -z "${rank[$target]+set}" ]; then
                echo "$file: includes $target/, which is no layer"
            elif [ "$target" != "$folder" ] && [ "${rank[$target]}" -ge "${rank[$folder]}" ]; then
                echo "$file: $folder/ includes $target/"
            fi
        done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)/.*|\1|p' "$file")
        if [ "${rank[$folder]}" -lt 3 ] || [ "$folder" = search ]; then
            grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*<SDL' "$file" |
                sed "s|^|$folder/ may not include SDL: |" || true
        fi
    done < <(find "$root" -name '*.cpp' -o -name '*.h' | sort)
    cycles "$root"
}

# Prints a line for each folder whose files include each other in a cycle.
cycles() {
    local root=$1 dir file base target
    for dir in "$root"/*/; do
        [ -d "$dir" ] || continue
        dir=${dir%/}
        {
            for file in "$dir"/*.cpp "$dir"/*.h; do
                [ -e "$file" ] || continue
                base=$(basename "${file%.*}")
                echo "$base $base"
                sed -n "s|^[[:space:]]*#[[:space:]]*include[[:space:]]*\"${dir##*/}/\([^\"]*\)\.h\".*|\1|p" "$file" |
                    while IFS= read -r target; do
                        [ "$target" = "$base" ] || echo "$target $base"
                    done
            done
        } | { tsort 2>&1 >/dev/null || true; } | grep -q . && echo "${dir##*/}/: its files include each other in a cycle"
    done
    return 0
}

found=$(breaches src)
if [ -n "$found" ]; then
    echo "FAIL: includes that break the layers:" >&2
    echo "$found" >&2
    exit 1
fi

# The check must see each kind of breach in a tree that has one.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Plants the files given as PATH:LINE in a fresh tree and fails unless the
# check finds a breach there.
must_catch() {
    local planted
    rm -rf "$tmp/src"
    for planted in "$@"; do
        mkdir -p "$tmp/src/$(dirname "${planted%%:*}")"
        echo "${planted#*:}" >> "$tmp/src/${planted%%:*}"
    done
    if [ -z "$(breaches "$tmp/src")" ]; then
        echo "FAIL: the check misses $*" >&2
        exit 1
    fi
}
must_catch 'core/a.cpp:#include "rules/panel.h"'
must_catch 'search/b.cpp:#include "screen/assets.h"'
must_catch 'rules/c.h:#include <SDL.h>'
must_catch 'game/d.cpp:#include "nowhere/x.h"'
# A cycle in any folder: e's header includes f, and f's source includes e
# back, the way a globals header once included the headers of its users.
for folder in "${!rank[@]}"; do
    must_catch "$folder/e.h:#include \"$folder/f.h\"" "$folder/f.cpp:#include \"$folder/e.h\""
done
# A tree without a cycle passes: the check does not see one everywhere.
rm -rf "$tmp/src"
mkdir -p "$tmp/src/screen"
echo '#include "screen/f.h"' > "$tmp/src/screen/e.cpp"
echo '#include "screen/g.h"' > "$tmp/src/screen/f.h"
echo '#include "screen/g.h"' > "$tmp/src/screen/g.cpp"
[ -z "$(breaches "$tmp/src")" ] || { echo "FAIL: the check finds a breach in a tree without one" >&2; exit 1; }
echo "every include keeps to the layers"
