#!/usr/bin/env bash
# Runs one automation script twice, drawing only the frames whose picture is read and then drawing
# every frame (--draw-every-frame), and fails unless both runs left the same files behind: dumps,
# screenshots and the persistent folder, byte for byte.
# usage: run_both_ways.sh RAMAT SCRIPT DATA_DIR WORK_DIR
#
# As with run_script.sh, each run starts from an empty persistent folder (or a copy of the script's
# ".persistent" sibling) and a ".restart" sibling runs next on the same folder.
set -euo pipefail
ramat=$1 script=$2 data=$3 work=$4
rm -rf "$work"
seed=${script%.script}.persistent
restart=${script%.script}.restart
scripts=("$script")
if [[ -f $restart ]]; then scripts+=("$restart"); fi

run() {
  local dir=$1
  shift
  mkdir -p "$dir/persistent"
  if [[ -d $seed ]]; then cp -R "$seed/." "$dir/persistent/"; fi
  for run in "${scripts[@]}"; do
    (cd "$dir" && "$ramat" --script "$run" --data "$data" --persistent "$dir/persistent" --seed 1 "$@")
  done
}

run "$work/when-read"
run "$work/every-frame" --draw-every-frame
if ! diff -r "$work/when-read" "$work/every-frame"; then
  echo "$(basename "$script"): the runs with and without drawing every frame left different files" >&2
  exit 1
fi
