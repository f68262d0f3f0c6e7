# Builds one libFuzzer harness over the game's own sources with clang and
# runs it for a while over copies of its seed corpus, so the inputs it
# finds stay out of the repository. Sourced by each NAME_fuzz.sh with
# fuzz_run NAME; FUZZ_SECONDS (20 by default) sets how long it runs, which
# a run by hand raises to an hour. Any sanitizer report or failed check
# fails the test, and the work folder with the input that broke it is kept.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

fuzz_run() {
  local name=$1 seconds=${FUZZ_SECONDS:-20}
  # In memory where there is room: every save the harnesses make is synced.
  local base=/tmp
  [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
  work=$(mktemp -d "$base/laserboard-$name-fuzz-XXXXXX")
  trap 'status=$?; if [ $status -eq 0 ]; then rm -rf "$work"; else echo "fuzzer files kept in $work" >&2; fi' EXIT
  local flags=(-std=c++17 -g -O1 -fno-sanitize-recover=all -Wall -Wextra -Werror
               -D_FILE_OFFSET_BITS=64 -Isrc $(pkg-config --cflags sdl SDL_image SDL_ttf SDL_mixer))
  mkdir "$work/obj"
  # Every source of the game but main, instrumented for coverage; the
  # harness takes what it needs from them.
  ls src/*/*.cpp | grep -v '^src/game/main\.cpp$' |
    xargs -P 4 -I{} sh -c 'clang++ "$@" -fsanitize=fuzzer-no-link,address,undefined -c {} \
      -o "'"$work"'/obj/$(echo {} | tr / _).o"' sh "${flags[@]}"
  clang++ "${flags[@]}" -fsanitize=fuzzer,address,undefined "tests/fuzz/${name}_fuzzer.cpp" \
    "$work"/obj/*.o -Wl,--wrap=SDL_Flip $(pkg-config --libs sdl SDL_image SDL_ttf SDL_mixer) -lm \
    -o "$work/fuzzer"
  mkdir "$work/corpus"
  cp "tests/fuzz/${name}_corpus/"* "$work/corpus/"
  local dict=()
  [ -f "tests/fuzz/$name.dict" ] && dict=(-dict="$PWD/tests/fuzz/$name.dict")
  # The readers report every refused file on stderr; libFuzzer keeps its
  # own and the sanitizers' reports when the target's stderr is closed.
  # The harness works in a scratch folder of its own under TMPDIR.
  TMPDIR="$work" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy FUZZ_ROOT="$PWD" \
    "$work/fuzzer" -max_total_time="$seconds" -close_fd_mask=2 -print_final_stats=1 \
    -timeout=10 "${dict[@]}" -artifact_prefix="$work/" "$work/corpus"
}
