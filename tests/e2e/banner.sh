#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start without a file: the caption is the program's name and the banner is drawn, silver on
# black, its full-block bar in column 9 one unbroken line from cell to cell.
source "$(dirname "$0")/harness.sh"

start_viewer
wait_window '^Quellmir$'
expect "caption" "Quellmir" "$(xdotool getwindowname "$window")"

silver=192,192,192
black=0,0,0
# The first lit row of the view is the top of line 1 (the Q of the big name and the bar).
banner_drawn() {
  shot banner.png && [[ -n $(first_column_with banner.png 200 "$silver") || -n $(first_row_with banner.png 100 "$silver") ]]
}
wait_until "the banner on screen" 20 banner_drawn

# Line 8 holds nothing but the bar: its first lit pixel is the bar's left edge.
height=$(identify -format '%h' "$artifacts/banner.png")
top=$(first_row_with banner.png 5 "$black")
[[ -n $top ]] || fail "no black view area in the screenshot"
cell_height=19 # size 14, the first start's text size
line8=$((top + 7 * cell_height + cell_height / 2))
bar=$(first_column_with banner.png "$line8" "$silver")
[[ -n $bar ]] || fail "no bar on line 8 (row $line8)"
x=$((bar + 4))
# From the top of line 1 to the bottom of the last whole line on screen, every pixel of the bar's
# middle column is silver: no gap between cells.
bottom=$((height - 1))
gaps=$(convert "$artifacts/banner.png" -crop "1x$((bottom - top - cell_height))+$x+$((top + 1))" +repage -depth 8 txt:- |
  awk 'NR > 1 && index($2, "(192,192,192") != 1 { n++ } END { print n + 0 }')
expect "background pixels inside the bar (column x=$x)" 0 "$gaps"
echo "banner: ok"
