#!/usr/bin/env bash
# Checks formatting and layers first (scripts/lint.sh, so a slip fails fast), then builds everything and
# runs every test: the unit tests and end-to-end scripts in a normal build, then all of them again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and last the fuzz targets built with libFuzzer
# (where clang is there) on their seed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/deps.sh"
"$root/scripts/lint.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# The shipped data checked as the game reads it, and the content tools' tests: Python's standard
# library is all they need (the tests that need python3-pil skip without it).
python3 "$root/tools/generate.py" --check
python3 -m unittest discover -q -s "$root/tools/tests" -t "$root/tools"

cmake -S "$root" -B "$root/build/debug" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/debug" -j "$jobs"
ctest --test-dir "$root/build/debug" -j "$jobs" --output-on-failure

cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRAMAT_SANITIZE=ON \
  -DRAMAT_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build/asan" -j "$jobs" --output-on-failure

# The fuzz targets as libFuzzer programs under both sanitizers: only they and the layers they read with
# are built, and each replays its seed corpus (the README says how to fuzz for longer). The builds above
# hold the code to its warnings; clang's own are shown here but do not stop the run.
clang=$(command -v clang++-14 || command -v clang++ || true)
if [[ -n $clang ]]; then
  cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
    -DRAMAT_FUZZ=ON -DRAMAT_SANITIZE=ON -DRAMAT_BUILD_BENCH=OFF -DRAMAT_WERROR=OFF >/dev/null
  cmake --build "$root/build/fuzz" -j "$jobs" --target fuzzers
  ctest --test-dir "$root/build/fuzz" -j "$jobs" --output-on-failure
fi
