#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the portable zip carries beside quellmir.exe for the raster look: the IBM ROM fonts in
# fonts/, where the program looks for them first, byte for byte fonts-pc's, and their licence.
# Usage: zip.sh BUILD_DIR. Skipped (77) where the program was not built: no Qt kit for mingw-w64.
set -euo pipefail
build_dir=$1

fail() {
  echo "FAIL [windows.zip]: $*" >&2
  exit 1
}

zip=$(compgen -G "$build_dir/packages/quellmir-*.zip" | head -n 1 || true)
if [[ -z $zip ]]; then
  echo "skipped: no zip in $build_dir/packages (no Qt for mingw-w64; see README, Windows)"
  exit 77
fi
[[ -d /usr/share/fonts/pc ]] || fail "fonts-pc is not installed; scripts/setup installs it"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder=$work/$(basename "$zip" .zip)
[[ -f $folder/quellmir.exe ]] || fail "no quellmir.exe at the top of $(basename "$zip")"

for font in Px_IBM_VGA8 Px_IBM_VGA9 Px_IBM_EGA8 Px_IBM_CGA Px_IBM_MDA; do
  [[ -f $folder/fonts/$font.ttf ]] || fail "no fonts/$font.ttf in the zip: $(ls "$folder/fonts")"
  cmp -s "$folder/fonts/$font.ttf" "/usr/share/fonts/pc/$font.ttf" ||
    fail "fonts/$font.ttf is not fonts-pc's"
done
licence=$folder/licences/fonts-pc.txt
[[ -f $licence ]] || fail "no licences/fonts-pc.txt in the zip: $(ls "$folder/licences")"
grep -q 'Attribution-ShareAlike 4.0 International' "$licence" ||
  fail "licences/fonts-pc.txt does not hold the CC BY-SA 4.0 text"
grep -q 'VileR' "$licence" || fail "licences/fonts-pc.txt does not name the fonts' author"
echo "windows.zip: ok"
