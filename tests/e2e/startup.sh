#!/usr/bin/env bash
# The real program in a real X server: what a user sees right after starting it.
source "$(dirname "$0")/xvfb.sh"
start_xvfb

# No file: the caption is the program's name and the banner's blocks are on screen.
start_viewer
[[ $(xdotool getwindowname "$window") == "Quellmir" ]] || fail "caption: $(xdotool getwindowname "$window")"
sleep 0.5
import -window "$window" "$work/banner.png"
# The banner is silver on black: a good share of the view is lit.
lit=$(convert "$work/banner.png" -fill white -fuzz 2% +opaque 'rgb(192,192,192)' -fill black -opaque white \
  -format '%[fx:mean]' info: 2>/dev/null || echo 0)
awk -v lit="$lit" 'BEGIN { exit !(lit > 0.02) }' || fail "banner not visible (silver share $lit)"
kill "$viewer_pid"

# A file split at its blank by the shell comes back whole; the caption shows the first piece.
mkdir "$work/My Files"
printf '\xdb\xdb\xdb\xdb\n' > "$work/My Files/x.nfo"
cd "$work"
start_viewer My Files/x.nfo
[[ $(xdotool getwindowname "$window") == "Quellmir - My" ]] || fail "caption: $(xdotool getwindowname "$window")"
echo "startup: ok"
