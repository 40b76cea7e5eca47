#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows resource script compiles with the resource compiler of the Windows build
# (mingw-w64's windres) and holds the three icons under their names, each one 32 x 32 image in
# 16 colours, and the version information of the project's version.
# Usage: windres.sh SOURCE_DIR ICONS_DIR VERSION
set -euo pipefail
source_dir=$1
icons_dir=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL [install.windres]: $*" >&2
  exit 1
}

windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null ||
  fail "$windres is missing; scripts/setup installs it (with g++-mingw-w64-x86-64)"
"$windres" -I "$icons_dir" "$source_dir/resources/quellmir.rc" -O coff -o "$work/resources.o" ||
  fail "windres could not compile resources/quellmir.rc"
# The compiled resources read back as a script, the compiler's own account of what they hold.
"$windres" -J coff -i "$work/resources.o" -O rc -o "$work/compiled.rc"

# Each icon group's name and its one image's "width height colours pad" bytes: 32 x 32, 16.
groups=$(awk '/RT_GROUP_ICON/ { name = $1 } /Element no/ && name { print name, $1; name = "" }' \
  "$work/compiled.rc" | paste -sd ' ')
image='"\040\040\020\000",'
[[ $groups == "\"MAINICON\" $image \"NFO\" $image \"ODIZ\" $image" ]] ||
  fail "icon groups (name, then width height colours): $groups"

IFS=. read -r major minor patch <<<"$version"
numbers="$major, $minor, ${patch:-0}, 0"
for line in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" "VALUE \"FileVersion\", \"$version\"" \
  "VALUE \"ProductVersion\", \"$version\"" 'VALUE "ProductName", "Quellmir"' \
  'VALUE "OriginalFilename", "quellmir.exe"'; do
  grep -qF -- "$line" "$work/compiled.rc" || fail "the version resource lacks: $line"
done
echo "windres: ok"
