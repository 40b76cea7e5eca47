#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Open dialog as a user meets it: Ctrl+O, a folder typed into the name box, the file picked in
# the list by typing the start of its name, Enter. A name that is not UTF-8 (Latin-1 "café.nfo") is
# listed and opens, the caption shows its byte as the replacement character, and the recent files
# in the settings file keep its very bytes. A name typed while the completion list offers it opens
# with one Enter.
source "$(dirname "$0")/harness.sh"

art=$work/art
mkdir -p "$art/sub"
latin1=$art/$(printf 'caf\xe9.nfo')
printf '\xdb\xdb\xdb\xdb\r\n' >"$latin1"
printf 'plain\r\n' >"$art/a.nfo"
replacement=$(printf '\xef\xbf\xbd')

start_viewer
wait_window '^Quellmir$'
press_in '^Quellmir$' ctrl+o
wait_until "the open dialog" 10 active_is '^Open$'
xdotool type --delay 10 "$art"
press_in '^Open$' Return
# Shift+Tab goes from the name box back to the list; typing there finds the file by its start,
# which the name box then shows.
press_to_change '^Open$' shift+Tab
press_to_change '^Open$' c a f
press_in '^Open$' Return
opened() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "Quellmir - $art/caf${replacement}.nfo" ]]; }
wait_until "the Latin-1 file to open from the dialog" 10 opened

# A name typed whole while the completion list offers it: one Enter opens it.
press_in '^Quellmir - ' ctrl+o
wait_until "the open dialog again" 10 active_is '^Open$'
xdotool key ctrl+a
xdotool type --delay 10 "a.nfo"
# The completion list is the program's one window that the window manager does not frame.
completion_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$viewer_pid" --name '' 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
wait_until "the completion list to offer the name" 10 completion_shown
xdotool key Return
opened_plain() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "Quellmir - $art/a.nfo" ]]; }
wait_until "one Enter to open the completed name" 10 opened_plain

press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone
tr -d '\r' <"$settings" >"$artifacts/Quellmir.ini"
grep -qxF "File2=$latin1" "$artifacts/Quellmir.ini" ||
  fail "the recent files do not hold the file's own name: $(grep -a "^File2=" "$artifacts/Quellmir.ini")"
echo "open-dialog: ok"
