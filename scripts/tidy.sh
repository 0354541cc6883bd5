#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's sources, using the compile commands
# of a configured build. Not part of CI: it takes minutes, and its findings are for a person to weigh.
#
#   scripts/tidy.sh                        every source of engine, foundation, framework, activities, app
#   scripts/tidy.sh engine/audio/ app/     only files whose path matches one of these patterns
#   BUILD=build/asan scripts/tidy.sh       another build's compile commands (default build/debug)
#
# Needs clang-tidy (Debian: apt-get install clang-tidy) and a configured build (see README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/debug}
[[ $build = /* ]] || build=$root/$build
database=$build/compile_commands.json
if [ ! -f "$database" ]; then
  echo "tidy: $database is missing; configure the build first (cmake -S . -B build/debug ...)" >&2
  exit 1
fi
for tool in clang-tidy run-clang-tidy; do
  if ! command -v "$tool" >/dev/null; then
    echo "tidy: $tool is missing (Debian: apt-get install clang-tidy)" >&2
    exit 1
  fi
done

# The commands are GCC's: clang cannot read GCC's precompiled headers, so they are left out (each file
# then parses the headers it includes itself), and warnings are not errors here.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$database" "$work/compile_commands.json" <<'EOF'
import json, shlex, sys
entries = json.load(open(sys.argv[1]))
for entry in entries:
    args = entry.pop("arguments", None) or shlex.split(entry.pop("command"))
    kept, skip = [], False
    for i, arg in enumerate(args):
        if skip:
            skip = False
        elif arg == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            skip = True
        elif arg not in ("-Winvalid-pch", "-Werror"):
            kept.append(arg)
    entry["arguments"] = kept + ["-Wno-unknown-warning-option"]
json.dump(entries, open(sys.argv[2], "w"), indent=1)
EOF

patterns=("$@")
((${#patterns[@]})) || patterns=("$root/(engine|foundation|framework|activities|app)/")
run-clang-tidy -quiet -p "$work" -j "$(nproc)" "${patterns[@]}"
