#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A UTF-8 file with a byte-order mark, opened from the command line: the caption names the
# encoding, and Ctrl+A, Ctrl+C put the decoded text on the clipboard (no mark, a character code
# page 437 lacks kept) and the file's own bytes under the raw type.
source "$(dirname "$0")/harness.sh"

# "Grüße ░▒▓ €" and "╔═╗" in UTF-8, after the mark.
printf '\xef\xbb\xbfGr\xc3\xbc\xc3\x9fe \xe2\x96\x91\xe2\x96\x92\xe2\x96\x93 \xe2\x82\xac\r\n\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97\r\n' >"$work/u.nfo"
start_viewer "$work/u.nfo"
wait_window '^Quellmir - '
expect "caption" "Quellmir - $work/u.nfo (UTF-8)" "$(xdotool getwindowname "$window")"

press_in '^Quellmir - ' ctrl+a ctrl+c
clipboard_has() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
wait_until "the decoded text on the clipboard" 10 clipboard_has $'Grüße ░▒▓ €\n╔═╗'
expect "raw bytes" "$(tail -c +4 "$work/u.nfo" | od -An -tx1 | tr -d ' \n')" \
  "$(xclip -o -selection clipboard -t application/x-quellmir-cp437 | od -An -tx1 | tr -d ' \n')"

press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone
echo "encodings: ok"
