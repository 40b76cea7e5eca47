#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quellmir.exe under Wine draws with the IBM ROM fonts its zip carries in fonts/ (the prefix has
# no font of the host's): its exports in the default VGA 8x16 and in the 9x16 font are the Linux
# program's, pixel for pixel; without those files beside it the default falls back to
# console-data's font, which differs.
source "$(dirname "$0")/harness.sh"

linux=$QUELLMIR_WINDOWS_BUILD/../quellmir
[[ -x $linux ]] || fail "the Linux program is missing at $linux"
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
art_dir=$drive_c/art
mkdir -p "$art_dir"
cp "$fixtures/blocks-frames.nfo" "$art_dir/art.nfo"
[[ ${#as_user[@]} -eq 0 ]] || chown -R nobody:nogroup "$art_dir"

# export NAME OPTIONS...: the Windows program's export of the picture into art/NAME.png.
export_on_windows() {
  local name=$1
  shift
  (cd "$drive_c" && w "$program_exe" --export "C:\\art\\$name.png" "$@" 'C:\art\art.nfo') \
    >>"$artifacts/viewer.log" 2>&1 || fail "quellmir.exe --export $* ended with $?"
  [[ -f $art_dir/$name.png ]] || fail "quellmir.exe --export $* wrote no $name.png"
}
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

for row in "vga8|" "vga9|--font vga9"; do
  IFS='|' read -r name options <<<"$row"
  # shellcheck disable=SC2086 # the options are split at their blanks on purpose
  export_on_windows "$name" $options
  # shellcheck disable=SC2086
  "$linux" --export "$artifacts/linux-$name.png" $options "$fixtures/blocks-frames.nfo" ||
    fail "the Linux program's export with '$options' ended with $?"
  cp "$art_dir/$name.png" "$artifacts/windows-$name.png"
  expect "pixels that differ from Linux with '$options'" 0 \
    "$(differing_pixels "$artifacts/windows-$name.png" "$artifacts/linux-$name.png")"
done

rm -f "$program_dir"/fonts/Px_IBM_*.ttf
export_on_windows fallback
cp "$art_dir/fallback.png" "$artifacts/windows-fallback.png"
[[ $(differing_pixels "$artifacts/windows-fallback.png" "$artifacts/linux-vga8.png") != 0 ]] ||
  fail "without fonts/Px_IBM_VGA8.ttf the export is still the ROM font's"
echo "windows.program.fonts: ok"
