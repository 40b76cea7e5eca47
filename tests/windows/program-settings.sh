#!/usr/bin/env bash
# quellmir.exe under Wine: the first start shows the banner, its blocks joined, and the large
# toolbar pictures; at exit Quellmir.ini appears beside the program with every entry in its order;
# the next start, given a file on another drive letter, names it in the caption and applies the
# file's settings as it reads them back.
source "$(dirname "$0")/harness.sh"

silver=192,192,192
black=0,0,0

start_program
wait_window '^Quellmir$'
expect "caption" "Quellmir" "$(xdotool getwindowname "$window")"
banner_drawn() { shot banner.png && [[ -n $(first_column_with banner.png 200 "$silver") ]]; }
wait_until "the banner on screen" 30 banner_drawn

# The view starts below the toolbar, where column 5 turns black; the pictures above it are the
# large set, drawn at build time from their SVG drawings (the Windows Qt has no SVG support).
top=$(first_row_with banner.png 5 "$black")
[[ -n $top ]] || fail "no black view area in the screenshot"
icons=$(icon_height banner.png "$top")
((icons >= 28)) || fail "large toolbar pictures expected, they are ${icons:-no} pixels high"
# Size 14 at 96 dots per inch: cells 19 pixels high, as on Linux.
expect "cell height (size 14)" 19 "$(cell_height_at banner.png 12)"
# Line 8 holds nothing but the full-block bar of column 9; its middle column is silver from the
# top of line 1 to the last whole line on screen: no gap between cells.
line8=$((top + 7 * 19 + 9))
bar=$(first_column_with banner.png "$line8" "$silver")
[[ -n $bar ]] || fail "no bar on line 8 (row $line8)"
height=$(identify -format '%h' "$artifacts/banner.png")
gaps=$(convert "$artifacts/banner.png" -crop "1x$((height - top - 2 * 19))+$((bar + 4))+$((top + 1))" \
  +repage -depth 8 txt:- | awk 'NR > 1 && index($2, "(192,192,192") != 1 { n++ } END { print n + 0 }')
expect "background pixels inside the bar" 0 "$gaps"
# Line 10, "Programmer :", comes from DejaVu Sans Mono in fonts/ beside the program: lit pixels
# right of the bar.
line10=$((top + 9 * 19 + 9))
text=$(convert "$artifacts/banner.png" -crop "200x19+$((bar + 20))+$((top + 9 * 19))" +repage \
  -depth 8 txt:- | awk 'NR > 1 && index($2, "(0,0,0") != 1 { n++ } END { print n + 0 }')
((text > 100)) || fail "no text on line 10 (row $line10): $text lit pixels"

press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone
[[ -f $settings ]] || fail "no Quellmir.ini beside quellmir.exe"
tr -d '\r' <"$settings" >"$artifacts/first.ini"
expect "the settings file's entries in order" \
  "[Main] SaveWindow Large Icons Copy Esc [Window] Text BkGrnd State Left Top Width Height" \
  "$(sed 's/=.*//' "$artifacts/first.ini" | paste -sd' ')"
expect "the first start's values" "1 1 1 1 1 12632256 0 0" \
  "$(grep -E '^(SaveWindow|Large|Icons|Copy|Esc|Text|BkGrnd|State)=' "$artifacts/first.ini" |
    sed 's/.*=//' | paste -sd' ')"
grep -qx 'Width=600' "$artifacts/first.ini" && grep -qx 'Height=400' "$artifacts/first.ini" ||
  fail "the window's size is not 600 x 400: $(grep -E '^(Width|Height)=' "$artifacts/first.ini" | paste -sd' ')"

# Small text and pictures in the file; a file on drive D:, a folder of our own.
sed -i 's/^Large=1\r$/Large=0\r/; s/^Icons=1\r$/Icons=0\r/' "$settings"
mkdir -p "$work/files"
printf '\xdb\xdb\xdb\xdb\r\n\r\n\xdb\xdb\xdb\xdb\r\n' >"$work/files/art.nfo"
chmod -R a+rX "$work/files"
ln -s "$work/files" "$WINEPREFIX/dosdevices/d:"
start_program 'D:\art.nfo'
wait_window '^Quellmir - '
expect "caption" 'Quellmir - D:\art.nfo' "$(xdotool getwindowname "$window")"
small_now() {
  shot second.png && top=$(first_row_with second.png 5 "$black") && [[ -n $top ]] &&
    [[ $(cell_height_at second.png 8) == 16 ]] && (($(icon_height second.png "$top") <= 18))
}
wait_until "the file in small text, with small pictures" 20 small_now
press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone
tr -d '\r' <"$settings" >"$artifacts/second.ini"
grep -qx 'Large=0' "$artifacts/second.ini" && grep -qx 'Icons=0' "$artifacts/second.ini" ||
  fail "the second exit did not keep Large=0 and Icons=0"
echo "program-settings: ok"
