#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quellmir.exe under Wine: the first start shows the banner, its blocks joined, and the large
# toolbar pictures; at exit Quellmir.ini appears beside the program with every entry in its order;
# the next start, given a file on another drive letter (a Cyrillic name), shows it, names it in
# the caption and applies the file's settings as it reads them back, and its Open dialog (the
# system's common dialog) opens another file of that drive; at 144 dots per inch the blocks stay
# joined.
source "$(dirname "$0")/harness.sh"

silver=192,192,192
black=0,0,0

start_program
wait_window '^Quellmir$'
expect "caption" "Quellmir" "$(xdotool getwindowname "$window")"
banner_drawn() { shot banner.png && [[ -n $(first_column_with banner.png 200 "$silver") ]]; }
wait_until "the banner on screen" 60 banner_drawn

# The view starts below the toolbar, where column 5 turns black; the pictures above it are the
# large set, drawn at build time from their SVG drawings (the Windows Qt has no SVG support).
top=$(first_row_with banner.png 5 "$black")
[[ -n $top ]] || fail "no black view area in the screenshot"
icons=$(icon_height banner.png "$top")
((icons >= 28)) || fail "large toolbar pictures expected, they are ${icons:-no} pixels high"
# Size 14 at 96 dots per inch: cells 19 pixels high, as on Linux.
expect "cell height (size 14)" 19 "$(cell_height_at banner.png 12)"
# bar_gaps FILE TOP CELL: line 8 of the banner holds nothing but the full-block bar of column 9;
# prints how many pixels of the bar's middle column, from the top of line 1 to the last whole line
# on screen, are not silver: gaps between cells.
bar_gaps() {
  local line8=$(($2 + 7 * $3 + $3 / 2)) height bar
  bar=$(first_column_with "$1" "$line8" "$silver")
  [[ -n $bar ]] || fail "no bar on line 8 (row $line8 of $1)"
  height=$(identify -format '%h' "$artifacts/$1")
  convert "$artifacts/$1" -crop "1x$((height - $2 - 2 * $3))+$((bar + $3 / 4))+$(($2 + 1))" +repage \
    -depth 8 txt:- | awk 'NR > 1 && index($2, "(192,192,192") != 1 { n++ } END { print n + 0 }'
}
expect "background pixels inside the bar" 0 "$(bar_gaps banner.png "$top" 19)"
# Line 10, "Programmer :", comes from the font, DejaVu Sans Mono from fonts/ beside the program
# (the prefix has no fonts of the host's): lit pixels right of the bar.
line10=$((top + 9 * 19 + 9))
bar=$(first_column_with banner.png "$((top + 7 * 19 + 9))" "$silver")
text=$(convert "$artifacts/banner.png" -crop "200x19+$((bar + 20))+$((top + 9 * 19))" +repage \
  -depth 8 txt:- | awk 'NR > 1 && index($2, "(0,0,0") != 1 { n++ } END { print n + 0 }')
((text > 100)) || fail "no text on line 10 (row $line10): $text lit pixels"

press_in '^Quellmir$' Escape
wait_until "the program to end" 60 viewer_gone
[[ -f $settings ]] || fail "no Quellmir.ini beside quellmir.exe"
tr -d '\r' <"$settings" >"$artifacts/first.ini"
expect "the settings file's entries in order" \
  "[Main] SaveWindow Large Icons Copy Esc [Window] Text BkGrnd State Left Top Width Height" \
  "$(sed 's/=.*//' "$artifacts/first.ini" | paste -sd' ')"
expect "the first start's values" "1 1 1 1 1 12632256 0 0" \
  "$(grep -E '^(SaveWindow|Large|Icons|Copy|Esc|Text|BkGrnd|State)=' "$artifacts/first.ini" |
    sed 's/.*=//' | paste -sd' ')"
grep -qx 'Width=600' "$artifacts/first.ini" && grep -qx 'Height=400' "$artifacts/first.ini" ||
  fail "the window's size is not 600 x 400: $(grep -E '^(Width|Height)=' "$artifacts/first.ini" | paste -sd' ')"

# Small text and pictures in the file; a file on drive D:, a folder of our own, with a name no
# Western code page has: the program's manifest makes its 8-bit code page UTF-8.
sed -i 's/^Large=1\r$/Large=0\r/; s/^Icons=1\r$/Icons=0\r/' "$settings"
mkdir -p "$work/files"
printf '\xdb\xdb\xdb\xdb\r\n\r\n\xdb\xdb\xdb\xdb\r\n' >"$work/files/арт.nfo"
printf 'plain\r\n' >"$work/files/b.nfo"
printf 'plain\r\n' >"$work/files/a.nfo"
chmod -R a+rX "$work/files"
ln -s "$work/files" "$WINEPREFIX/dosdevices/d:"
start_program 'D:\арт.nfo'
wait_window '^Quellmir - '
expect "caption" 'Quellmir - D:\арт.nfo' "$(xdotool getwindowname "$window")"
# The view's top where the file leaves it black (its first cells are blocks, and the toolbar's
# captions end before column 450); the pictures are the rows above the frame's top line, which
# is coloured while the view has the focus.
small_now() {
  shot second.png && top=$(first_row_with second.png 450 "$black") && [[ -n $top ]] &&
    [[ $(cell_height_at second.png 8) == 16 ]] && (($(icon_height second.png "$((top - 1))") <= 18))
}
wait_until "the file in small text, with small pictures" 60 small_now
# Open is the system's common dialog, captioned "Open": a file of drive D: typed into its name box
# opens, and the caption names it as Windows does, with backslashes.
press_in '^Quellmir - ' ctrl+o
wait_until "the open dialog" 60 active_is '^Open$'
xdotool type --delay 20 'D:\b.nfo'
press_in '^Open$' Return
wait_until "D:\\b.nfo opened through the dialog" 60 active_is '^Quellmir - D:\\b\.nfo$'
# With another file shown, the dialog starts with the file chosen last in its name box: Enter
# opens it again.
press_in '^Quellmir - ' alt+Left
wait_until "D:\\a.nfo, the file before" 60 active_is '^Quellmir - D:\\a\.nfo$'
press_in '^Quellmir - ' ctrl+o
wait_until "the open dialog again" 60 active_is '^Open$'
press_in '^Open$' Return
wait_until "D:\\b.nfo again, from the name box" 60 active_is '^Quellmir - D:\\b\.nfo$'
# A typed name need not exist: Open takes it, and the load fails with its message.
press_in '^Quellmir - ' ctrl+o
wait_until "the open dialog for a missing file" 60 active_is '^Open$'
xdotool key ctrl+a
xdotool type --delay 20 'D:\missing.nfo'
press_in '^Open$' Return
wait_until "the error box for the missing file" 60 active_is '^Quellmir$'
press_in '^Quellmir$' Return
wait_until "the window after the error" 60 active_is '^Quellmir - D:\\missing\.nfo$'
press_in '^Quellmir - ' Escape
wait_until "the program to end" 60 viewer_gone
tr -d '\r' <"$settings" >"$artifacts/second.ini"
grep -qx 'Large=0' "$artifacts/second.ini" && grep -qx 'Icons=0' "$artifacts/second.ini" ||
  fail "the second exit did not keep Large=0 and Icons=0"

# At 144 dots per inch (Windows' 150 %) Qt scales the window by 1.5: cells of 28.5 pixels, which
# the view rounds to whole ones, and the blocks stay joined.
sed -i 's/^Large=0\r$/Large=1\r/' "$settings"
w reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null ||
  fail "could not set 144 dots per inch"
start_program
wait_window '^Quellmir$'
scaled_banner() {
  shot scaled.png && [[ -n $(first_column_with scaled.png 300 "$silver") ]] &&
    top=$(first_row_with scaled.png 5 "$black") && [[ -n $top ]]
}
wait_until "the banner at 144 dots per inch" 60 scaled_banner
cell=$(cell_height_at scaled.png 18)
((cell == 28 || cell == 29)) || fail "cells ${cell:-of no} pixels high at 144 dots per inch, not 28 or 29"
expect "background pixels inside the bar at 144 dots per inch" 0 "$(bar_gaps scaled.png "$top" "$cell")"
press_in '^Quellmir$' Escape
wait_until "the program to end" 60 viewer_gone
echo "program-settings: ok"
