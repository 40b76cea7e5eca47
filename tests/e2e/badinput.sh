#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Bad files on the command line: a missing file is reported and the window still opens with the
# stored settings; a directory, an empty file and a binary file open without a crash; a FIFO never
# holds the window, as the file named or as the settings file; a name that is not UTF-8 opens.
source "$(dirname "$0")/harness.sh"

printf '[Window]\r\nWidth=700\r\nHeight=450\r\n' >"$settings"

# A missing file: the error box comes first (the window is not shown yet), then the window.
start_viewer "$work/missing.nfo"
wait_until "the error box" 20 active_is '^Quellmir$'
error_box=$(xdotool getactivewindow)
box_width=$(xdotool getwindowgeometry "$error_box" | awk '/Geometry/ { split($2, s, "x"); print s[1] }')
((box_width < 690)) || fail "the first window is not the error box (width $box_width)"
press_in '^Quellmir$' Return
main_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$viewer_pid" --name '^Quellmir$'); do
    [[ $(outer_rect "$id") == *" 700x450" ]] && return 0
  done
  return 1
}
wait_until "the main window with the stored outer size 700x450" 20 main_shown
press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone

# Each of these opens, and the program still answers: its caption names the file and ESC ends it.
mkdir "$work/folder.nfo"
: >"$work/empty.nfo"
head -c 65536 "$program" >"$work/binary.nfo"
for name in folder.nfo empty.nfo binary.nfo; do
  start_viewer "$work/$name"
  if [[ $name == folder.nfo ]]; then
    # A folder cannot be opened as a file: the error box, then the window.
    wait_until "the error box for a folder" 20 active_is '^Quellmir$'
    press_in '^Quellmir$' Return
    wait_until "the window after the error" 20 active_is '^Quellmir$'
  else
    wait_until "the window for $name" 20 active_is "^Quellmir - $work/$name\$"
  fi
  kill -0 "$viewer_pid" || fail "the program ended with $name"
  xdotool key Escape
  wait_until "the program to end after $name" 20 viewer_gone
  wait "$viewer_pid" || fail "the program exited with status $? after $name"
done

# A FIFO nothing writes to: refused at once with the error box, and the window opens and ends.
mkfifo "$work/fifo.nfo"
start_viewer "$work/fifo.nfo"
wait_until "the error box for a FIFO" 20 active_is '^Quellmir$'
press_in '^Quellmir$' Return
wait_until "the window after the FIFO's error" 20 main_shown
press_in '^Quellmir$' Escape
wait_until "the program to end after the FIFO" 20 viewer_gone

# A name that is not UTF-8 (Latin-1 "café.nfo") opens from the command line and shows in the
# caption, its byte shown as the replacement character.
latin1=$work/$(printf 'caf\xe9.nfo')
printf 'Latin-1 name\r\n' >"$latin1"
start_viewer "$latin1"
# The caption is set only once the file has loaded.
wait_until "the window for the Latin-1 name" 20 active_is "^Quellmir - $work/caf.*\\.nfo\$"
press_in '^Quellmir - ' Escape
wait_until "the program to end after the Latin-1 name" 20 viewer_gone

# A FIFO as the settings file: start and exit do not wait on it. It reads as the defaults, the
# write at exit is refused with the error box, and the FIFO is still one.
rm -f "$settings"
mkfifo "$settings"
start_viewer
wait_until "the window with a FIFO as its settings" 20 active_is '^Quellmir$'
main=$(xdotool getactivewindow)
box_active() { [[ $(xdotool getactivewindow) != "$main" ]] && active_is '^Quellmir$'; }
xdotool key Escape
wait_until "the error box about the settings FIFO" 20 box_active
press_in '^Quellmir$' Return
wait_until "the program to end with a FIFO as its settings" 20 viewer_gone
[[ -p $settings ]] || fail "the settings FIFO was replaced"
rm -f "$settings"

# A FIFO where a portable copy keeps its console font: the font is read only from a regular file,
# so the window opens without waiting on it.
mkdir -p "$work/bin/fonts"
mkfifo "$work/bin/fonts/default8x16.psf"
start_viewer
wait_until "the window with a FIFO for its font" 20 active_is '^Quellmir$'
press_in '^Quellmir$' Escape
wait_until "the program to end with a FIFO for its font" 20 viewer_gone
rm -rf "$work/bin/fonts" "$settings"
echo "badinput: ok"
