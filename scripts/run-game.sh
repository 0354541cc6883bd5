#!/usr/bin/env bash
# Builds ramat and starts it; extra arguments go to the game (e.g. --size 1280x720).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DRAMAT_BUILD_TESTS=OFF -DRAMAT_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target ramat
exec "$root/build/release/ramat" --data "$root/data" "$@"
