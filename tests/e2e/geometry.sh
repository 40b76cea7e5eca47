#!/usr/bin/env bash
# The window's place and size under a window manager that draws frames: the settings file holds
# the outer rectangle, frame included, and the window gets exactly that back; the smallest outer
# size is 490 x 100.
source "$(dirname "$0")/harness.sh"

outer_is() { [[ $(outer_rect "$window") == "$1" ]]; }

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
tr -d '\r' <"$settings" >"$artifacts/Quellmir.ini"
width=${sized#* } height=${width#*x} width=${width%x*}
for entry in Left=40 Top=30 "Width=$width" "Height=$height"; do
  grep -qx "$entry" "$artifacts/Quellmir.ini" || fail "$entry not in the settings file (the window was $sized)"
done

# The next start gives the same outer rectangle back.
start_viewer
wait_window '^Quellmir$'
wait_until "the saved outer rectangle $sized again" 10 outer_is "$sized"
echo "geometry: ok"
