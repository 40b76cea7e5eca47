#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window's place and size under a window manager that draws frames: the settings file holds
# the outer rectangle, frame included, and the window gets exactly that back; the smallest outer
# size is 490 x 100. A window restored from maximized returns to its normal rectangle; one that
# the window manager starts minimized and that is never shown saves no state and no geometry.
openbox_config=$(cd "$(dirname "$0")" && pwd)/openbox-rc.xml
source "$(dirname "$0")/harness.sh"

outer_is() { [[ $(outer_rect "$window") == "$1" ]]; }
saved() { tr -d '\r' <"$settings" >"$artifacts/Quellmir.ini"; }
# has_entries ENTRY...: fails unless every entry is a line of the settings file.
has_entries() {
  local entry
  saved
  for entry in "$@"; do
    grep -qx "$entry" "$artifacts/Quellmir.ini" || fail "$entry not in the settings file"
  done
}
close_and_wait() {
  "$(dirname "$0")/wm-state.py" "$1" close
  wait_until "the program to end" 20 viewer_gone
}

printf '[Window]\r\nLeft=40\r\nTop=30\r\nWidth=700\r\nHeight=500\r\n' >"$settings"
start_viewer
wait_window '^Quellmir$'
wait_until "the outer rectangle 40,30 700x500" 10 outer_is "40,30 700x500"

# Asked to be tiny, the window stops at 490 x 100 with its frame.
xdotool windowsize "$window" 10 10
wait_until "the smallest outer size" 10 outer_is "40,30 490x100"
xdotool windowsize "$window" 640 430
wait_until "the client area resized" 10 eval '[[ $(outer_rect "$window") != "40,30 490x100" ]]'
sized=$(outer_rect "$window")
press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone
width=${sized#* } height=${width#*x} width=${width%x*}
has_entries Left=40 Top=30 "Width=$width" "Height=$height"

# The next start gives the same outer rectangle back; maximized and restored, it is there again.
start_viewer
wait_window '^Quellmir$'
wait_until "the saved outer rectangle $sized again" 10 outer_is "$sized"
"$(dirname "$0")/wm-state.py" "$window" add maximized
wait_until "the window maximized" 10 eval '[[ $(outer_rect "$window") == "0,0 1280x1024" ]]'
"$(dirname "$0")/wm-state.py" "$window" remove maximized
wait_until "the rectangle $sized after a restore" 10 outer_is "$sized"
close_and_wait "$window"

# Started maximized, restored by the window manager (which tells the new state before the size
# that goes with it): the stored rectangle, not the maximized size, and that is what is saved.
printf '[Window]\r\nState=1\r\nLeft=5\r\nTop=5\r\nWidth=600\r\nHeight=400\r\n' >"$settings"
start_viewer
wait_window '^Quellmir$'
wait_until "the window maximized" 10 eval '[[ $(outer_rect "$window") == "0,0 1280x1024" ]]'
"$(dirname "$0")/wm-state.py" "$window" remove maximized
wait_until "the stored rectangle after a restore" 10 outer_is "5,5 600x400"
close_and_wait "$window"
has_entries State=0 Left=5 Top=5 Width=600 Height=400

# Minimized by the window manager from the start (its rule for this caption) and closed without
# ever being shown: the colours are written, no state and no geometry. Openbox now and then maps
# such a window normal after all (about one start in fifteen here); that start shows the window,
# so it proves nothing, and the program is started again.
cp "$(dirname "$0")/../fixtures/one-line.nfo" "$work/starts-minimized.nfo"
mapped_as() {
  window=$(xdotool search --all --pid "$viewer_pid" --name 'starts-minimized' | head -n 1)
  [[ -n $window ]] && xprop -id "$window" WM_STATE | grep -q "window state: $1"
}
for try in 1 2 3 4; do
  ((try < 4)) || fail "the window manager never kept the window minimized"
  printf '[Main]\r\nSaveWindow=1\r\n' >"$settings"
  start_viewer starts-minimized.nfo
  wait_until "the window mapped" 20 eval 'mapped_as Iconic || mapped_as Normal'
  # The window manager's second thoughts come at once, if at all.
  sleep 0.5
  mapped_as Iconic && break
  close_and_wait "$window"
done
close_and_wait "$window"
has_entries Text=12632256 BkGrnd=0
! grep -q '^State=\|^Left=\|^Width=' "$artifacts/Quellmir.ini" ||
  fail "a window never shown saved its geometry: $(cat "$artifacts/Quellmir.ini")"

# Shown, then minimized by the user: the state it had before and its rectangle are saved.
printf '[Window]\r\nLeft=60\r\nTop=50\r\nWidth=650\r\nHeight=450\r\n' >"$settings"
start_viewer
wait_window '^Quellmir$'
wait_until "the outer rectangle 60,50 650x450" 10 outer_is "60,50 650x450"
xdotool windowminimize "$window"
wait_until "the window minimized" 10 eval 'xprop -id "$window" WM_STATE | grep -q Iconic'
close_and_wait "$window"
has_entries State=0 Left=60 Top=50 Width=650 Height=450
echo "geometry: ok"
