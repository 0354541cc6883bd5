#!/usr/bin/env bash
# Runs one automation script against the real app with a fresh persistent folder.
# usage: run_script.sh RAMAT SCRIPT DATA_DIR WORK_DIR [APP_ARGS...]   (APP_ARGS: "--size 1024x768")
set -euo pipefail
ramat=$1 script=$2 data=$3 work=$4
shift 4
rm -rf "$work"
mkdir -p "$work/persistent"
cd "$work"
# A script whose ".restart" sibling exists goes on after a restart: the sibling runs next, on the same
# persistent folder, so it sees what the first run saved.
restart=${script%.script}.restart
if [[ -f $restart ]]; then
  "$ramat" --script "$script" --data "$data" --persistent "$work/persistent" --seed 1 "$@"
  script=$restart
fi
exec "$ramat" --script "$script" --data "$data" --persistent "$work/persistent" --seed 1 "$@"
