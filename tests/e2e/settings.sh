#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The settings dialog: large text and large icons off, OK; the window shows small pictures and
# smaller text at once, the settings file keeps both at exit, and the next start shows the same.
source "$(dirname "$0")/harness.sh"

printf '\xdb\xdb\xdb\xdb\n\n\xdb\xdb\xdb\xdb\n' >"$work/blocks.nfo"
# measure FILE: sets top (first row of the view), cell (cell height) and icons (picture height).
measure() {
  shot "$1"
  top=$(first_row_with "$1" 5 0,0,0)
  [[ -n $top ]] || return 1
  cell=$(cell_height_at "$1" 8)
  icons=$(icon_height "$1" "$top")
  [[ -n $cell && -n $icons ]]
}

start_viewer "$work/blocks.nfo"
wait_window '^Quellmir - '
wait_until "the view on screen" 20 measure before.png
expect "cell height at the first start (size 14)" 19 "$cell"
((icons >= 28)) || fail "large pictures expected, the toolbar's pictures are $icons pixels high"

press_in '^Quellmir - ' alt+s
wait_until "the settings dialog" 10 active_is '^Settings$'
press_to_change '^Settings$' alt+h
press_to_change '^Settings$' alt+u
press_in '^Settings$' Return
small_now() { measure after.png && [[ $cell == 16 ]] && ((icons <= 18)); }
wait_until "smaller text and small pictures" 10 small_now
press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone
tr -d '\r' <"$settings" >"$artifacts/Quellmir.ini"
grep -qx 'Large=0' "$artifacts/Quellmir.ini" || fail "Large=0 not in the settings file"
grep -qx 'Icons=0' "$artifacts/Quellmir.ini" || fail "Icons=0 not in the settings file"

start_viewer "$work/blocks.nfo"
wait_window '^Quellmir - '
wait_until "the second start with small text and pictures" 20 small_now
echo "settings: ok"
