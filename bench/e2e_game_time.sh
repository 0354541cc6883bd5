#!/usr/bin/env bash
# The end-to-end scripts against the clock: runs every tests/e2e script (and its ".restart" sibling)
# one after another as CTest does, and prints each one's wall time beside the game time it played,
# then the totals. Extra arguments go to the game (--draw-every-frame shows the old way).
# usage: bench/e2e_game_time.sh RAMAT [ARGS...]
set -euo pipefail
ramat=$(realpath "$1")
shift
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
total_wall=0
total_game=0
printf '%-28s %9s %9s\n' script wall_s game_s
for script in "$root"/tests/e2e/*.script; do
  name=$(basename "$script" .script)
  runs=("$script")
  [[ -f ${script%.script}.restart ]] && runs+=("${script%.script}.restart")
  rm -rf "$work/run" && mkdir -p "$work/run/persistent"
  [[ -d ${script%.script}.persistent ]] && cp -R "${script%.script}.persistent/." "$work/run/persistent/"
  wall=0
  game=0
  for run in "${runs[@]}"; do
    start=$(date +%s.%N)
    log=$(cd "$work/run" && "$ramat" --script "$run" --data "$root/data" --persistent "$work/run/persistent" \
      --seed 1 "$@" 2>&1 >/dev/null || true)
    end=$(date +%s.%N)
    wall=$(echo "$wall + $end - $start" | bc)
    played=$(sed -n 's/.*The script ran [0-9]* frames (\([0-9.]*\) s of game time).*/\1/p' <<<"$log" | tail -1)
    game=$(echo "$game + ${played:-0}" | bc)
  done
  printf '%-28s %9.2f %9.1f\n' "$name" "$wall" "$game"
  total_wall=$(echo "$total_wall + $wall" | bc)
  total_game=$(echo "$total_game + $game" | bc)
done
printf '%-28s %9.2f %9.1f\n' total "$total_wall" "$total_game"
