#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# ANSI art opened from the command line: the caption says it is drawn as ANSI, the window shows
# its colours, and Ctrl+A, Ctrl+C put on the clipboard its characters as shown (each line's
# trailing blanks left out), its code page 437 bytes under the raw type and an HTML form with
# its colours.
source "$(dirname "$0")/harness.sh"

cp "$(dirname "$0")/../fixtures/ansi-colours.ans" "$work/colours.ans"
start_viewer "$work/colours.ans"
wait_window '^Quellmir - '
expect "caption" "Quellmir - $work/colours.ans (ANSI)" "$(xdotool getwindowname "$window")"

press_in '^Quellmir - ' ctrl+a ctrl+c
clipboard_has() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
wait_until "the screen's text on the clipboard" 10 clipboard_has $'Red & <gold>\n██░▒▓'
expect "raw bytes" "5265642026203c676f6c643e0d0adbdbb0b1b2" \
  "$(xclip -o -selection clipboard -t application/x-quellmir-cp437 | od -An -tx1 | tr -d ' \n')"
html=$(xclip -o -selection clipboard -t text/html)
[[ $html == *'<span style="color:#AA0000;background:#0000AA">Red</span>'* ]] ||
  fail "the HTML form has no red on blue \"Red\": $html"
[[ $html == *'<span style="color:#00AA00;background:#00AA00">██░▒▓</span></pre>' ]] ||
  fail "the HTML form's last line: $html"

# The window draws the art's green row in its own colour, not the view's grey on black.
shot art.png
green=$(convert "$artifacts/art.png" -fill black +opaque '#00AA00' -format '%[fx:mean]' info:)
[[ $green != 0 ]] || fail "no green in the window"

press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone
echo "ansi: ok"
