#!/usr/bin/env bash
# `make run` configures its build as the Makefile says; that build makes the two programs and what they need,
# and no test.
# Usage: release-targets.sh <source folder>
set -euo pipefail
source="$1"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
fail() {
  echo "release build: $*" >&2
  exit 1
}

configure=$(make -s -n -C "$source" release RELEASE_DIR="$build" | grep '^cmake -S') ||
  fail "make release configures nothing"
(cd "$source" && eval "$configure") >/dev/null

targets=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([A-Za-z0-9_]*\).*/\1/p')
for program in quillobanks Cleanslate; do
  grep -qx "$program" <<<"$targets" || fail "no target $program"
done
unneeded=$(grep -E '^(test_|qb_test_support$|qb_headless$|text_target$|qb_paste_target$)' <<<"$targets" || true)
[ -z "$unneeded" ] || fail "it would also build: $(tr '\n' ' ' <<<"$unneeded")"
