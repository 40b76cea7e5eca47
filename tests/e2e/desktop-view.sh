#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a desktop user reaches for in the view: --help and --version answer on the terminal, a
# file named like a Qt option is a file; a wide line scrolls sideways with Shift+wheel and a
# tilted wheel; Ctrl+= and Ctrl+wheel zoom and the zoom is kept; a mouse selection goes to the
# primary selection too; Ctrl+click opens an address with the desktop's handler.
source "$(dirname "$0")/harness.sh"

# --help and --version print and end at once, with no window.
"$program" --help >"$work/help.txt" || fail "--help ended with status $?"
grep -q '^Usage: quellmir' "$work/help.txt" || fail "--help printed: $(cat "$work/help.txt")"
expect "--version" "Quellmir v1.4" "$("$program" --version)"

# The desktop's handler of addresses: a stand-in xdg-open that writes down what it was given.
mkdir "$work/handler"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened.txt"\n' "$work" >"$work/handler/xdg-open"
chmod +x "$work/handler/xdg-open"
export PATH="$work/handler:$PATH"

# Line 2: 40 blanks, then 160 blocks, wider than the window; line 3: an address.
{
  printf '\r\n%40s' ''
  head -c 160 /dev/zero | tr '\0' '\333'
  printf '\r\nsee https://quellmir.example.org/x now\r\n'
} >"$work/-reverse"
start_viewer -reverse
wait_window '^Quellmir - '
expect "caption" "Quellmir - -reverse" "$(xdotool getwindowname "$window")"

silver=192,192,192
black=0,0,0
view_drawn() {
  shot view.png && [[ -n $(first_row_with view.png 5 "$black") ]] &&
    [[ -n $(first_column_with view.png "$(($(first_row_with view.png 5 "$black") + 28))" "$silver") ]]
}
wait_until "the view on screen" 20 view_drawn
view_top=$(first_row_with view.png 5 "$black")
row1=$((view_top + 19 + 9))
# The blocks start 40 cells (of 10 pixels) right of the view's left edge.
first_block() { shot view.png && first_column_with view.png "$row1" "$silver"; }
view_left=$(($(first_block) - 40 * 10))
((view_left >= 0 && view_left < 10)) || fail "the first block is not 40 cells into the view"

# Shift+wheel down moves the text six columns left a notch; a tilted wheel (buttons 6 and 7)
# moves it too.
moved_to() { [[ $(first_block) == "$1" ]]; }
xdotool mousemove --window "$window" 200 "$((row1 + 40))"
xdotool keydown shift click 5 keyup shift
wait_until "Shift+wheel to scroll sideways" 10 moved_to $((view_left + 34 * 10))
xdotool click 7
wait_until "a wheel tilted right to scroll sideways" 10 moved_to $((view_left + 28 * 10))
xdotool click 6 click 6
wait_until "a wheel tilted left to scroll back" 10 moved_to $((view_left + 40 * 10))

# Ctrl+= zooms in a level (cells of 19 pixels become 21), Ctrl+wheel up one more (24). Measured
# at a column that is in the blocks at each of these sizes.
cell_is() { shot zoom.png && [[ $(cell_height_at zoom.png $((view_left + 485))) == "$1" ]]; }
wait_until "cells 19 pixels high" 10 cell_is 19
press_in '^Quellmir - ' ctrl+equal
wait_until "Ctrl+= to zoom to cells 21 pixels high" 10 cell_is 21
xdotool mousemove --window "$window" 200 "$((row1 + 40))" keydown ctrl click 4 keyup ctrl
wait_until "Ctrl+wheel to zoom to cells 24 pixels high" 10 cell_is 24
press_in '^Quellmir - ' ctrl+0
wait_until "Ctrl+0 back to 19 pixels" 10 cell_is 19

# Drag over "see" on line 3: the clipboard and the primary selection both have it.
row2=$((view_top + 38 + 9))
xdotool mousemove --window "$window" $((view_left + 1)) "$row2" mousedown 1 \
  mousemove --window "$window" $((view_left + 16)) "$row2" \
  mousemove --window "$window" $((view_left + 31)) "$row2" mouseup 1
has() { [[ $(xclip -o -selection "$1" 2>/dev/null) == "$2" ]]; }
wait_until "the selection on the clipboard" 10 has clipboard "see"
wait_until "the selection as the primary selection" 10 has primary "see"

# Ctrl+click on the address hands it to the desktop; the clipboard keeps what it had.
xdotool mousemove --window "$window" $((view_left + 10 * 10 + 5)) "$row2" sleep 0.2 \
  keydown ctrl click 1 keyup ctrl
opened() { [[ -s $work/opened.txt ]]; }
wait_until "the address handed to xdg-open" 10 opened
expect "address opened" "https://quellmir.example.org/x" "$(cat "$work/opened.txt")"
expect "clipboard after Ctrl+click" "see" "$(xclip -o -selection clipboard)"

# Zoomed in at exit, the zoom is kept in a section of its own after Main and Window.
press_in '^Quellmir - ' ctrl+equal
press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone
tr -d '\r' <"$settings" >"$artifacts/Quellmir.ini"
expect "sections" "[Main] [Window] [View] [Recent]" "$(grep '^\[' "$artifacts/Quellmir.ini" | paste -sd ' ')"
grep -qx 'Zoom=110' "$artifacts/Quellmir.ini" || fail "no Zoom=110 in the settings file"
echo "desktop-view: ok"
