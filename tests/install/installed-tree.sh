#!/usr/bin/env bash
# Installs a build folder into a fresh prefix and checks what the desktop and the programs need there.
# Usage: installed-tree.sh <cmake> <build folder>
set -euo pipefail
cmake="$1"
build="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "installed tree: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for program in quillobanks Cleanslate; do
  contents="$prefix/lib/quillobanks/$program.app/Contents"
  [ -x "$contents/MacOS/$program" ] || fail "no executable $contents/MacOS/$program"
  pictures=$(find "$contents/Resources" -maxdepth 1 -name '*.png' | wc -l)
  [ "$pictures" -eq 14 ] || fail "$pictures pictures in $contents/Resources, not 14"
  # The French help page, the page the English catalogue names and their style sheet.
  english_help=$(sed -n 's/^Langues.LAideaQuillobankshtml=//p' "$contents/Resources/lang/en.txt")
  for file in "MiniB 2.png" AideaQuillobank.html "$english_help" help.css lang/en.txt; do
    [ -f "$contents/Resources/$file" ] || fail "no $file in $contents/Resources"
  done
  # The program finds its Resources from its executable's real place.
  [ "$(readlink -f "$prefix/bin/$program")" = "$(readlink -f "$contents/MacOS/$program")" ] ||
    fail "$prefix/bin/$program does not lead to $contents/MacOS/$program"
done

entry="$prefix/share/applications/quillobanks.desktop"
[ -f "$entry" ] || fail "no desktop entry"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -n "$command" ] && [ -x "$prefix/bin/$command" ] || fail "the desktop entry starts '$command', which is not in $prefix/bin"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/64x64/apps/$icon.png" ] || fail "no icon '$icon' in the hicolor theme"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
