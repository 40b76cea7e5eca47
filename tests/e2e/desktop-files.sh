#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Files as a desktop user moves between them: Alt+Right and Alt+Left step through the folder's
# .nfo, .diz and .txt files in a file manager's order; the view reloads a file that changes on
# disk, whether an editor renames a new file over it or writes it in place; a file dragged from
# another program (a GTK window, over XDND) opens; the files opened last are offered again under
# the Open button at the next start. Ctrl+O opens, Ctrl+W and Ctrl+Q close.
source "$(dirname "$0")/harness.sh"

notes=$work/notes
mkdir "$notes"
printf 'ONE\r\n' >"$notes/a1.nfo"
printf 'TWO\r\n' >"$notes/a2.diz"
printf 'TEN\r\n' >"$notes/a10.txt"
printf 'x' >"$notes/a3.png"
printf '\xdb DROPPED\r\n' >"$work/dropped.nfo"

start_viewer "$notes/a2.diz"
wait_window '^Quellmir - '
caption_is() { [[ $(xdotool getwindowname "$window") == "Quellmir - $1" ]]; }

# Digits by value: a2.diz, then a10.txt; back twice to a1.nfo, and no further.
press_in '^Quellmir - ' alt+Right
wait_until "Alt+Right to open a10.txt" 10 caption_is "$notes/a10.txt"
press_in '^Quellmir - ' alt+Left
wait_until "Alt+Left to open a2.diz" 10 caption_is "$notes/a2.diz"
press_in '^Quellmir - ' alt+Left alt+Left
wait_until "Alt+Left to open a1.nfo" 10 caption_is "$notes/a1.nfo"

# What the view holds, read as the user would: Ctrl+A, Ctrl+C and the clipboard.
shows() {
  xdotool key ctrl+a ctrl+c
  [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]
}
wait_until "a1.nfo in the view" 10 shows "ONE"
# sed -i writes a new file and renames it over the old one; then a write in place.
sed -i 's/ONE/UNO/' "$notes/a1.nfo"
wait_until "the view to reload the renamed-over file" 10 shows "UNO"
printf 'EINS\r\n' >"$notes/a1.nfo"
wait_until "the view to reload the file written in place" 10 shows "EINS"

# A file dragged from a GTK window and dropped on the view.
# Debian's own Python, which has the GObject bindings (not one a user put first on PATH).
/usr/bin/python3 "$(dirname "$0")/drag-source.py" "$work/dropped.nfo" >"$artifacts/drag-source.log" 2>&1 &
started+=($!)
source_window() { xdotool search --onlyvisible --name '^drag source$' 2>/dev/null | head -n 1; }
wait_until "the drag source's window" 20 eval '[[ -n $(source_window) ]]'
source_id=$(source_window)
xdotool windowmove "$source_id" 800 100
wait_until "the drag source moved aside" 10 eval \
  '[[ $(xdotool getwindowgeometry "$source_id" | awk "/Position/ { print \$2 }") == 8*,* ]]'
read -r view_x view_y < <(xdotool getwindowgeometry "$window" |
  awk '/Position/ { split($2, p, ","); print p[1] + 300, p[2] + 200 }')
read -r source_x source_y < <(xdotool getwindowgeometry "$source_id" |
  awk '/Position/ { split($2, p, ","); print p[1] + 100, p[2] + 100 }')
xdotool mousemove "$source_x" "$source_y" sleep 0.3 mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((source_x + (view_x - source_x) * step / 10)) \
    $((source_y + (view_y - source_y) * step / 10)) sleep 0.1
done
xdotool mousemove $((view_x + 5)) "$view_y" sleep 0.3 mouseup 1
wait_until "the dropped file to open" 10 caption_is "$work/dropped.nfo"

# The drag left the source window active. Ctrl+O shows the open dialog; Ctrl+W closes.
xdotool windowactivate "$window"
press_in '^Quellmir - ' ctrl+o
wait_until "the open dialog" 10 active_is '^Open$'
press_in '^Open$' Escape
press_in '^Quellmir - ' ctrl+w
wait_until "the program to end" 20 viewer_gone
tr -d '\r' <"$settings" >"$artifacts/Quellmir.ini"
expect "recent files" "File1=$work/dropped.nfo|File2=$notes/a1.nfo|File3=$notes/a2.diz|File4=$notes/a10.txt" \
  "$(sed -n '/^\[Recent\]/,$p' "$artifacts/Quellmir.ini" | grep '^File' | paste -sd '|')"

# The next start, with no file: the Open button's arrow drops the list down, and 2 picks a1.nfo.
start_viewer
wait_window '^Quellmir$'
windows_shown() { xdotool search --all --onlyvisible --pid "$viewer_pid" '' 2>/dev/null | wc -l; }
shown_before=$(windows_shown)
wait_until "the active window to be the main window" 10 active_is '^Quellmir$'
# The arrow is the right end of the Open button, left of the first separator.
xdotool mousemove --window "$window" 97 23 click 1
wait_until "the drop-down list" 10 eval '(($(windows_shown) > shown_before))'
xdotool key 2
wait_until "a1.nfo opened from the list" 10 caption_is "$notes/a1.nfo"
press_in '^Quellmir - ' ctrl+q
wait_until "the program to end" 20 viewer_gone
echo "desktop-files: ok"
