#!/usr/bin/env bash
# run_checked.sh's checks against a stand-in for the app that leaves known files behind: each case is
# a script of check lines, run and expected to pass or to fail.
# usage: run_checked_test.sh RUN_CHECKED WORK_DIR
set -euo pipefail
checker=$1 work=$2
rm -rf "$work"
mkdir -p "$work/scripts"

# The stand-in app: a dump, two real pictures, a text file named as a picture, a short file.
cat >"$work/app" <<'APP'
#!/usr/bin/env bash
printf 'UI Root/Intro active=1\nUI Root/Levels active=0\n' >dump.txt
mkdir -p persistent/gallery
printf '\x89PNG\r\n\x1a\nrest' >persistent/gallery/one.png
printf '\xff\xd8\xff\xe0rest' >persistent/gallery/two.jpg
printf 'not a picture' >fake.png
printf '\x89P' >short.png
APP
chmod +x "$work/app"

failed=0
run_case() {
  local expect=$1 checks=$2 script="$work/scripts/case.script"
  printf '%b\n' "$checks" >"$script"
  local got=pass
  "$checker" "$work/app" "$script" "$work/data" "$work/run" 2>"$work/stderr" || got=fail
  if [[ $got != "$expect" ]]; then
    echo "expected $expect, got $got: $checks" >&2
    cat "$work/stderr" >&2
    failed=1
  fi
}

run_case pass '#check dump.txt ^UI Root/Intro active=1'
run_case fail '#check dump.txt ^UI Root/Intro active=0'
run_case fail '#check missing.txt .'
run_case pass '#check-not dump.txt ^UI Root/Levels active=1'
run_case fail '#check-not dump.txt ^UI Root/Levels active=0'
run_case pass '#check-not missing.txt .'
run_case pass '#check-files persistent/gallery/* 2'
run_case pass '#check-files persistent/gallery/*.png 1\n#check-files persistent/gallery/*.jpg 1'
run_case fail '#check-files persistent/gallery/* 3'
run_case fail '#check-files fake.png 1'
run_case fail '#check-files short.png 1'
run_case fail '#check-files none/*.png 1'
run_case fail '#check-files persistent/gallery/* many'
run_case fail '#check-sometimes dump.txt .'
# One failing line among passing ones fails the whole.
run_case fail '#check dump.txt Intro\n#check-not dump.txt Intro\n#check-files persistent/gallery/* 1'
exit $failed
