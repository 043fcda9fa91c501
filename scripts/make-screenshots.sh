#!/usr/bin/env bash
# Remakes the README's pictures (docs/palette.png, docs/editor.png): Quillobanks on a private X server with
# openbox, started from a prepared store. `make screenshots` builds what it needs and runs it.
# Usage: scripts/make-screenshots.sh [build folder with quillobanks and qb_screenshots, default build/test]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
program="$build/quillobanks.app/Contents/MacOS/quillobanks"
maker="$build/tests/qb_screenshots"
for needed in "$program" "$maker"; do
  if [ ! -x "$needed" ]; then
    echo "make-screenshots.sh: $needed is missing; build it first (make screenshots)." >&2
    exit 1
  fi
done
"$maker" "$program" docs
echo "docs/palette.png and docs/editor.png remade."
