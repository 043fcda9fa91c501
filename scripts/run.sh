#!/usr/bin/env bash
# Starts Quillobanks from a build folder (make run passes build/release) on the current X display.
set -euo pipefail
build="${1:-build/release}"
program="$build/quillobanks.app/Contents/MacOS/quillobanks"
if [ ! -x "$program" ]; then
  echo "run.sh: $program is missing; build it first (make release)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: Quillobanks needs an X display, and DISPLAY is not set." >&2
  echo "        Run it from a graphical session (or, off screen: scripts/with-display.sh scripts/run.sh $build)." >&2
  exit 1
fi
exec "$program"
