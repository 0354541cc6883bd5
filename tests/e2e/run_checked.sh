#!/usr/bin/env bash
# Runs one automation script as run_script.sh does, then checks what the runs left behind against the
# script's "#check" lines. CTest runs a script through here when it has such lines.
# usage: run_checked.sh RAMAT SCRIPT DATA_DIR WORK_DIR [APP_ARGS...]   (APP_ARGS: "--size 1024x768")
#
# As with run_script.sh, the persistent folder starts empty and a ".restart" sibling runs next on the
# same folder. A sibling folder named like the script with ".persistent" in place of ".script" is
# copied into the persistent folder first (a prepared state: a report of completed activities).
# Lines of the script or of its ".restart" sibling checked after the runs, FILE and GLOB relative to
# WORK_DIR (dumps and screenshots land there, the persistent folder is "persistent"):
#   #check FILE PATTERN       FILE holds a line matching PATTERN, an extended regular expression
#   #check-not FILE PATTERN   no line of FILE matches PATTERN; a missing FILE matches nothing
#   #check-files GLOB COUNT   at least COUNT files match GLOB, each a PNG or JPEG by its first bytes
set -euo pipefail
ramat=$1 script=$2 data=$3 work=$4
shift 4
rm -rf "$work"
mkdir -p "$work/persistent"
seed=${script%.script}.persistent
if [[ -d $seed ]]; then cp -R "$seed/." "$work/persistent/"; fi
cd "$work"
scripts=("$script")
restart=${script%.script}.restart
if [[ -f $restart ]]; then scripts+=("$restart"); fi
for run in "${scripts[@]}"; do
  "$ramat" --script "$run" --data "$data" --persistent "$work/persistent" --seed 1 "$@"
done

# Whether a file starts as a PNG or a JPEG does.
is_picture() {
  local head
  head=$(head -c 8 -- "$1" | od -An -tx1 | tr -d ' \n')
  [[ $head == 89504e470d0a1a0a* || $head == ffd8ff* ]]
}

failed=0
fail() {
  echo "$(basename "$run"): $*" >&2
  failed=1
}
for run in "${scripts[@]}"; do
  while read -r kind first rest; do
    case $kind in
      check)
        if ! grep -Eq -- "$rest" "$first" 2>/dev/null; then fail "$first holds no line matching: $rest"; fi
        ;;
      check-not)
        if [[ -f $first ]] && grep -Eq -- "$rest" "$first"; then
          fail "$first holds a line matching: $rest: $(grep -Em1 -- "$rest" "$first")"
        fi
        ;;
      check-files)
        if [[ ! $rest =~ ^[0-9]+$ ]]; then
          fail "#check-files $first: the count '$rest' is not a number"
          continue
        fi
        mapfile -t files < <(compgen -G "$first" || true)
        if ((${#files[@]} < rest)); then fail "$first matches ${#files[@]} files, fewer than $rest"; fi
        for file in "${files[@]}"; do
          if ! is_picture "$file"; then fail "$file is no PNG or JPEG"; fi
        done
        ;;
      *)
        fail "unknown check '#$kind'"
        ;;
    esac
  done < <(sed -n 's/^#\(check[a-z-]*\)[[:space:]]\{1,\}/\1 /p' "$run")
done
exit $failed
