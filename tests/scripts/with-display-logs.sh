#!/usr/bin/env bash
# scripts/with-display.sh, without a display to borrow, keeps its X server's and window manager's logs in the
# build folder a ctest command names, and leaves none in /tmp.
# Usage: with-display-logs.sh <source folder>
set -euo pipefail
source="$1"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
fail() {
  echo "with-display.sh: $*" >&2
  exit 1
}

env -u DISPLAY bash "$source/scripts/with-display.sh" ctest --test-dir "$build" -N >/dev/null &
script=$!
wait "$script" || fail "the command failed"
for log in xvfb openbox; do
  if [ -e "/tmp/$log-$script.log" ]; then fail "/tmp/$log-$script.log is left"; fi
  [ -f "$build/$log.log" ] || fail "no $log.log in the build folder"
done
