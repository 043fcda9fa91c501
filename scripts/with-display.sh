#!/usr/bin/env bash
# Runs a command with an X display: the caller's when it has one, else a private Xvfb with openbox, whose logs
# (xvfb.log, openbox.log) are kept in the build folder: the one a ctest command names with --test-dir, else
# build/ beside this script.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
logs="$(dirname "$0")/../build"
previous=""
for argument in "$@"; do
  if [ "$previous" = "--test-dir" ]; then logs="$argument"; fi
  previous="$argument"
done
mkdir -p "$logs"
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$logs/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() { kill "${wm_pid:-}" "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$logs/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
"$@"
