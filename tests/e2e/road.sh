#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The everyday road: a file manager starts the program with a path that holds a blank, passed
# unquoted as two arguments; the user copies by dragging, finds with Ctrl+F, and leaves with ESC;
# the settings file then holds every entry, written from scratch, and the file among the recent.
source "$(dirname "$0")/harness.sh"

mkdir "$work/My Files"
# Line 1: blocks to find the view by; line 2: "Grüße ░▒▓" in code page 437; line 3: two matches.
printf '\xdb\xdb\xdb\xdb\n\x47\x72\x81\xe1\x65\x20\xb0\xb1\xb2\nabcabc\n' >"$work/My Files/road.nfo"
start_viewer "$work/My" "Files/road.nfo"
wait_window '^Quellmir - '
expect "caption" "Quellmir - $work/My" "$(xdotool getwindowname "$window")"

silver=192,192,192
black=0,0,0
view_drawn() {
  shot road.png && [[ -n $(first_row_with road.png 5 "$black") ]]
}
wait_until "the view on screen" 20 view_drawn
# The first lit row below the toolbar is the top of line 1, the block row.
top=$(first_row_with road.png 5 "$black")
top=$(first_row_with road.png 5 "$silver")
left=$(first_column_with road.png $((top + 2)) "$silver")
cell_width=10 cell_height=19 # size 14, the first start's text size
row() { echo $((top + $1 * cell_height + cell_height / 2)); }
# x of the boundary before column n, one pixel into the cell so it rounds to that boundary.
boundary() { echo $((left + $1 * cell_width + 1)); }

# Drag over "Grüße ░▒▓" and release inside the view: the clipboard has it as shown.
xdotool mousemove --window "$window" "$(boundary 0)" "$(row 1)" mousedown 1 \
  mousemove --window "$window" "$(boundary 5)" "$(row 1)" \
  mousemove --window "$window" "$(boundary 9)" "$(row 1)" mouseup 1
clipboard_has() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
wait_until "the dragged text on the clipboard" 10 clipboard_has "Grüße ░▒▓"

# Ctrl+F, type, Enter steps through the matches, then the "Information" box says there is none.
press_in '^Quellmir - ' ctrl+f
wait_until "the find dialog" 10 active_is '^Find$'
xdotool type bc
selected() { shot road.png && [[ $(pixel road.png $(($(boundary "$1") + 1)) $(($(row 2) - 8))) == "$silver" ]]; }
press_in '^Find$' Return
wait_until "the first match selected" 10 selected 1
press_in '^Find$' Return
wait_until "the second match selected" 10 selected 4
[[ $(pixel road.png $(($(boundary 1) + 1)) $(($(row 2) - 8))) == "$black" ]] || fail "the first match is still selected"
press_in '^Find$' Return
wait_until "the Information box" 10 active_is '^Information$'
# Centred on the 1280 x 1024 screen, frame included. Its own frame is not known before it is
# shown, so it is placed with that of the window it belongs to: the main window's lower edge is
# 4 pixels thicker than a dialog's.
read -r left top width height < <(outer_rect "$(xdotool getactivewindow)" | tr ',x' '  ')
off_x=$((left + width / 2 - 640)) off_y=$((top + height / 2 - 512))
((${off_x#-} <= 1 && ${off_y#-} <= 3)) || fail "the Information box is $off_x, $off_y off the screen's centre"
press_in '^Information$' Return
# ESC closes the find dialog first, and the main window next.
press_in '^Find$' Escape
press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone

[[ -f $settings ]] || fail "no settings file beside the program"
cp "$settings" "$artifacts/Quellmir.ini"
expect "Quellmir.ini" \
  "[Main]|SaveWindow=1|Large=1|Icons=1|Copy=1|Esc=1|[Window]|Text=12632256|BkGrnd=0|State=0|Left=5|Top=5|Width=600|Height=400|[Recent]|File1=$work/My Files/road.nfo" \
  "$(tr -d '\r' <"$settings" | paste -sd '|')"
echo "road: ok"
