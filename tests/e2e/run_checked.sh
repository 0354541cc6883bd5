#!/usr/bin/env bash
# Runs one automation script as run_script.sh does, then checks what the runs left behind against the
# script's "#check" lines. CTest runs a script through here when it has such lines.
# usage: run_checked.sh RAMAT SCRIPT DATA_DIR WORK_DIR
#
# As with run_script.sh, the persistent folder starts empty and a ".restart" sibling runs next on the
# same folder. A sibling folder named like the script with ".persistent" in place of ".script" is
# copied into the persistent folder first (a prepared state: a report of completed activities).
# A line "#check FILE PATTERN" of the script or of its ".restart" sibling is checked after the runs:
# FILE, relative to WORK_DIR (dumps and screenshots land there, the persistent folder is
# "persistent"), must hold a line matching PATTERN, an extended regular expression.
set -euo pipefail
ramat=$1 script=$2 data=$3 work=$4
rm -rf "$work"
mkdir -p "$work/persistent"
seed=${script%.script}.persistent
if [[ -d $seed ]]; then cp -R "$seed/." "$work/persistent/"; fi
cd "$work"
scripts=("$script")
restart=${script%.script}.restart
if [[ -f $restart ]]; then scripts+=("$restart"); fi
for run in "${scripts[@]}"; do
  "$ramat" --script "$run" --data "$data" --persistent "$work/persistent" --seed 1
done

failed=0
for run in "${scripts[@]}"; do
  while read -r file pattern; do
    if ! grep -Eq -- "$pattern" "$file" 2>/dev/null; then
      echo "$(basename "$run"): $file holds no line matching: $pattern" >&2
      failed=1
    fi
  done < <(sed -n 's/^#check[[:space:]]\{1,\}//p' "$run")
done
exit $failed
