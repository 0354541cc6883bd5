#!/usr/bin/env bash
# Checks what the compiler does not: every C++ file formatted as .clang-format says, and every include
# pointing down the layers with no two modules including each other (scripts/check_includes.py).
# Reports every problem it finds, then fails if there was any. Runs in a few seconds.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
clang_format=${CLANG_FORMAT:-clang-format}
failed=0

if ! command -v "$clang_format" >/dev/null; then
  echo "lint: $clang_format is missing; scripts/deps.sh installs it" >&2
  exit 1
fi

# Tracked files and new ones not yet added (but not ignored), so a fresh file is checked before commit.
# Outside a git checkout (or without git), every C++ file outside the build folders.
patterns=('*.h' '*.hh' '*.hpp' '*.cpp' '*.cc' '*.cxx')
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- "${patterns[@]}")
else
  names=()
  for p in "${patterns[@]}"; do names+=(-o -name "$p"); done
  mapfile -d '' files < <(find . \( -path ./build -o -path './.*' \) -prune -o -type f \( "${names[@]:1}" \) \
    -printf '%P\0')
fi
existing=()
for f in "${files[@]}"; do
  [ -f "$f" ] && existing+=("$f")
done
if ((${#existing[@]} == 0)); then
  echo "lint: no C++ files found (is $root a git checkout?)" >&2
  exit 1
fi

report=$(printf '%s\0' "${existing[@]}" |
  xargs -0 -n 64 -P "$(nproc)" "$clang_format" --dry-run --Werror 2>&1)
status=$?
# One line per unformatted file with the first place that differs.
unformatted=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$report" |
  awk -F: '!seen[$1]++ { print $1 ":" $2 }' | sort)
if [ -n "$unformatted" ]; then
  while IFS= read -r place; do
    echo "$place: error: not formatted as .clang-format says; run: $clang_format -i ${place%%:*}"
  done <<<"$unformatted"
  echo "$(wc -l <<<"$unformatted") file(s) not formatted ($("$clang_format" --version | head -1))"
  failed=1
elif ((status != 0)); then
  # Not a formatting difference: a broken .clang-format or an unreadable file; show what it said.
  echo "$report"
  echo "lint: $clang_format failed"
  failed=1
fi

python3 "$root/scripts/check_includes.py" "$root" || failed=1

if ((failed)); then
  echo "lint: FAILED" >&2
  exit 1
fi
echo "lint: formatting and includes are clean (${#existing[@]} files)"
