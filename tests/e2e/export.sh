#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command-line renderer as scripts and file managers run it: no display at all (no X server
# is started here, and DISPLAY is unset), files and pipes, the options, and a failure's exit
# status and one-line message.
# Unlike the other scenarios it needs none of the harness's X server.
set -euo pipefail
: "${QUELLMIR:?the program to test}"
program=$QUELLMIR
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL [export]: $*" >&2
  exit 1
}
expect() {
  [[ $2 == "$3" ]] || fail "$1: expected '$2', saw '$3'"
}

unset DISPLAY WAYLAND_DISPLAY
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
art=$fixtures/blocks-frames.nfo
cd "$work"

size_of() { identify -format '%m %wx%h' "$1"; }
pixel() { convert "$1" -format "%[hex:p{$2}]" info:; }

# A picture of the widest line's 44 columns and 13 lines of 8 x 16 cells; at twice the size with
# 10 columns; in other colours (line 2, column 2 is a full block, column 1 a blank).
"$program" --export art.png "$art" || fail "--export art.png ended with $?"
expect "the PNG" "PNG 352x208" "$(size_of art.png)"
"$program" --export small.png --columns 10 --scale 2 "$art" || fail "--columns --scale ended with $?"
expect "the PNG of 10 columns at twice the size" "PNG 160x416" "$(size_of small.png)"
# --wrap: prose wraps at its words (30 words of 5 cells in rows of 40: 4 rows), a picture keeps
# its lines.
printf 'word %.0s' {1..30} >prose.nfo
expect "prose wrapped at 40 columns" "4 39" \
  "$("$program" --export - --format txt --wrap 40 prose.nfo | awk '{ n++; w = length > w ? length : w } END { print n, w }')"
"$program" --export wrapped.png --wrap 20 "$art" || fail "--wrap ended with $?"
expect "the picture under --wrap" "PNG 352x208" "$(size_of wrapped.png)"
"$program" --export colours.png --text '#ffcc00' --background navy "$art" ||
  fail "--text --background ended with $?"
expect "a full block in the text colour" FFCC00 "$(pixel colours.png 12,24)"
expect "a blank in the background colour" 000080 "$(pixel colours.png 4,24)"
expect "the same at size 14" "PNG 440x247" \
  "$("$program" --export - --format png --size 14 "$art" | identify -format '%m %wx%h' -)"

# The glyph options, each as it says. The cells follow the font and the aspect: 9 dots wide, the
# EGA's and MDA's 14 rows, the 80x50 mode's 8, a font file's own 4 x 4, and at the DOS aspect
# 1.35 times 16 rows (22).
for row in "--dots 9|396x208" "--font vga9|396x208" "--font vga9 --dots 8|352x208" \
  "--font mda|396x182" "--font ega|352x182" "--font vga50|352x104" "--aspect dos|352x286" \
  "--font $fixtures/tiny-pixel-font.ttf|176x52" "--dots 9 --aspect DOS --font vga8|396x286"; do
  IFS='|' read -r options size <<<"$row"
  # shellcheck disable=SC2086 # the options are split at their blanks on purpose
  "$program" --export glyphs.png $options "$art" || fail "--export with $options ended with $?"
  expect "the PNG with $options" "PNG $size" "$(size_of glyphs.png)"
done
# The defaults are the view's: the VGA's 8 x 16 font in 8-dot cells at square pixels, the raster
# look and, in it, dithered shades; the outline look's shades are flat.
"$program" --export named.png --font vga8 --dots 8 --aspect square --look raster --shades dither \
  "$art" || fail "--export with the defaults named ended with $?"
cmp -s art.png named.png || fail "the defaults named differ from no options"
# Line 4 starts with two cells of each shade: how many colours the first light shade's cell has,
# two for a pattern and one for a flat mix.
shade_colours() {
  "$program" --export - --format png "$@" "$art" | convert - -crop 8x16+8+48 -format %k info:
}
for row in "|2" "--shades flat|1" "--look outline|1" "--look outline --shades dither|2"; do
  IFS='|' read -r options colours <<<"$row"
  # shellcheck disable=SC2086
  expect "the colours of a shade with '$options'" "$colours" "$(shade_colours $options)"
done
"$program" --export outline.png --look outline --shades dither "$art" || fail "--look outline ended with $?"
! cmp -s art.png outline.png || fail "the outline look's letters are the raster look's"
"$program" --thumbnail 64 --shades flat --look outline "$art" thumb-outline.png ||
  fail "--thumbnail with the glyph options ended with $?"
"$program" --thumbnail 64 "$art" thumb-raster.png || fail "--thumbnail ended with $?"
! cmp -s thumb-raster.png thumb-outline.png || fail "the thumbnail took no glyph option"
# --help names the font the raster look draws with here: fonts-pc's VGA font, or a portable
# copy's own.
expect "--help's font" "Raster font: IBM VGA 8x16, from /usr/share/fonts/pc/Px_IBM_VGA8.ttf" \
  "$("$program" --help | grep '^Raster font: ')"

# A pipeline: the file on standard input, the picture on standard output.
expect "PNG from a pipe" "PNG 352x208" \
  "$(cat "$art" | "$program" --export - --format png - | identify -format '%m %wx%h' -)"
"$program" --export - --format svg - <"$art" >piped.svg || fail "the SVG pipe ended with $?"
"$program" --export named.svg "$art" || fail "--export named.svg ended with $?"
expect "the piped SVG against the file's (titles aside)" "" \
  "$(diff <(grep -v '<title>' piped.svg) <(grep -v '<title>' named.svg))"
expect "the SVG's title" "<title>blocks-frames.nfo</title>" "$(grep -o '<title>.*</title>' named.svg)"

# The text as UTF-8: the same picture as the UTF-8 fixture, with LF line ends.
"$program" --export art.txt "$art" || fail "--export art.txt ended with $?"
cmp -s art.txt <(sed 's/\r$//' "$fixtures/utf8.nfo") ||
  fail "the text export differs from utf8.nfo: $(diff <(sed 's/\r$//' "$fixtures/utf8.nfo") art.txt | head -5)"

# A thumbnail: square, of the size asked for.
"$program" --thumbnail 64 "$art" thumb.png || fail "--thumbnail ended with $?"
expect "the thumbnail" "PNG 64x64" "$(size_of thumb.png)"

# ANSI art in its own colours, whatever the colours asked for: "Red" red on blue, " & " on
# black, then a row of blocks and blanks green on green; its text without the trailing blanks.
ansi=$fixtures/ansi-colours.ans
"$program" --export ansi.png --text '#ffcc00' --background white "$ansi" ||
  fail "--export of ANSI art ended with $?"
expect "the ANSI PNG, 80 columns and 2 rows" "PNG 640x32" "$(size_of ansi.png)"
expect "the blue behind \"Red\"" 0000AA "$(pixel ansi.png 1,1)"
expect "a black cell of the art" 000000 "$(pixel ansi.png 28,8)"
expect "a green block" 00AA00 "$(pixel ansi.png 4,24)"
expect "a green blank" 00AA00 "$(pixel ansi.png 76,24)"
"$program" --export ansi.txt "$ansi" || fail "--export ansi.txt ended with $?"
cmp -s ansi.txt <(printf 'Red & <gold>\n\u2588\u2588\u2591\u2592\u2593') ||
  fail "the ANSI text export: $(od -c ansi.txt | head -3)"
"$program" --thumbnail 80 "$ansi" ansi-thumb.png || fail "--thumbnail of ANSI art ended with $?"
expect "the thumbnail's green row" 00AA00 "$(pixel ansi-thumb.png 3,3)"
"$program" --thumbnail 80 - ansi-piped.png < "$ansi" || fail "--thumbnail of piped ANSI art ended with $?"
expect "the piped thumbnail's green row" 00AA00 "$(pixel ansi-piped.png 3,3)"

# Failures: the exit status, one line on standard error, nothing on standard output, and the
# output file as it was (here: not there, or the picture made above).
mkdir locked && chmod 500 locked
cp art.png before.png
failures=(
  "1|Cannot open file $work/missing.nfo|--export art.png $work/missing.nfo"
  "1|Unable to write to $work/locked/out.png|--export $work/locked/out.png $art"
  "2|cannot tell the format|--export art.foo $art"
  "2|--scale takes a whole number from 1 to 16|--export x.png --scale 0 $art"
  "2|--size takes a whole number|--export x.png --size big $art"
  "2|--text takes a colour|--export x.png --text nocolour $art"
  "2|unknown option --frobnicate|--export x.png --frobnicate 1 $art"
  "2|usage: quellmir --export|--export x.png"
  "2|usage: quellmir --thumbnail|--thumbnail 64 $art"
  "2|--thumbnail takes a whole number|--thumbnail huge $art thumb.png"
  "2|--dots takes 8 or 9, not \"10\"|--export x.png --dots 10 $art"
  "2|--dots 9: the font ega has no form 9 dots wide|--export x.png --dots 9 --font ega $art"
  "2|--dots 8: a font file's cells are as wide as its glyphs|--export x.png --font $fixtures/tiny-font.psf.gz --dots 8 $art"
  "2|--aspect takes square or dos, not \"wide\"|--export x.png --aspect wide $art"
  "2|--look takes raster or outline, not \"bold\"|--export x.png --look bold $art"
  "2|--shades takes dither or flat, not \"none\"|--export x.png --shades none $art"
  "2|--look takes raster or outline|--thumbnail 64 --look bold $art thumb.png"
  "2|unknown option --size|--thumbnail 64 --size 14 $art thumb.png"
  "2|--font needs a value|--export x.png $art --font"
  "1|Cannot open file $work/missing.psf|--export x.png --font $work/missing.psf $art"
  "1|$art: |--export x.png --font $art $art"
)
# As root the locked folder is writable all the same; that case is left out there.
((EUID == 0)) && unset 'failures[1]'
for case in "${failures[@]}"; do
  IFS='|' read -r status message arguments <<<"$case"
  # shellcheck disable=SC2086 # the arguments are split at their blanks on purpose
  "$program" $arguments >out.txt 2>err.txt && seen=0 || seen=$?
  expect "the exit status of: $arguments" "$status" "$seen"
  expect "lines on standard error for: $arguments" 1 "$(wc -l <err.txt)"
  [[ $(cat err.txt) == "quellmir: $message"* ]] ||
    fail "the message for: $arguments: expected 'quellmir: $message...', saw '$(cat err.txt)'"
  [[ ! -s out.txt ]] || fail "standard output for: $arguments: $(head -c 200 out.txt)"
done
[[ ! -e x.png && ! -e art.foo ]] || fail "a failed export left a file"
cmp -s art.png before.png || fail "a failed export changed art.png"

# What the writers find under the output's name: a regular file (through a link too) is written,
# keeping its owner and mode; anything else is refused with the one message and left as it was.
# The thumbnail writes into the file it is given, as a thumbnail service that made it expects.
mkdir targets
for writer in export thumbnail; do
  rm -rf targets/* && cd targets
  : >plain && chmod 640 plain
  : >readonly && chmod 444 readonly
  mkdir folder
  mkfifo fifo
  ln -s fifo fifo-link
  : >theirs && ln -s theirs theirs-link
  rows=("plain|written" "readonly|refused" "folder|refused" "fifo|refused" "fifo-link|refused")
  if ((EUID == 0)); then
    mknod null c 1 3 && ln -s null null-link
    chown nobody theirs
    rows+=("null|refused" "null-link|refused" "theirs-link|written")
  fi
  cd ..
  for row in "${rows[@]}"; do
    IFS='|' read -r name outcome <<<"$row"
    before=$(stat -L -c '%f %U %t,%T' "targets/$name")
    inode=$(stat -L -c %i "targets/$name")
    if [[ $writer == export ]]; then
      timeout 20 "$program" --export "targets/$name" --format png "$art" 2>err.txt && seen=0 || seen=$?
    else
      timeout 20 "$program" --thumbnail 64 "$art" "targets/$name" 2>err.txt && seen=0 || seen=$?
    fi
    after=$(stat -L -c '%f %U %t,%T' "targets/$name")
    if [[ $outcome == written ]]; then
      expect "$writer to $name" 0 "$seen"
      expect "the PNG in $name" PNG "$(identify -format %m "targets/$name")"
      expect "the owner and mode of $name" "$before" "$after"
      [[ $writer == export ]] || expect "the thumbnail in the file it was given" "$inode" \
        "$(stat -L -c %i "targets/$name")"
    else
      expect "$writer to $name" 1 "$seen"
      expect "the message for $name" "quellmir: Unable to write to targets/$name" "$(cat err.txt)"
      expect "$name after the $writer" "$before" "$after"
    fi
  done
  [[ -L targets/fifo-link && -p targets/fifo ]] || fail "the FIFO or its link was replaced"
  expect "files left in the folder by the $writer" "" "$(ls targets | grep -v -x -E \
    'plain|readonly|folder|fifo|fifo-link|theirs|theirs-link|null|null-link')"
done

# The thumbnail service's descriptor, open on the output before the thumbnailer runs, reads the
# picture; a write that fails part way (here at the file-size limit) leaves the file empty.
: >held.png
exec 3<held.png
"$program" --thumbnail 64 "$art" held.png || fail "--thumbnail into a held file ended with $?"
expect "the picture read through the held descriptor" PNG "$(identify -format %m - <&3)"
exec 3<&-
(
  trap '' XFSZ
  ulimit -f 1
  "$program" --thumbnail 1024 "$art" held.png 2>err.txt
) && seen=0 || seen=$?
expect "a thumbnail larger than the disk allows" 1 "$seen"
expect "what a failed thumbnail leaves" 0 "$(stat -c %s held.png)"

# Names are bytes: a Latin-1 output name is written as given, and the input's name, control
# characters and all, makes a well-formed title in the SVG and the HTML page.
latin1=$(printf 'caf\xe9')
"$program" --export "$latin1.png" "$art" || fail "--export to a Latin-1 name ended with $?"
[[ -f $latin1.png ]] || fail "the Latin-1 name was not kept: $(ls | od -c | head -3)"
odd=$(printf 'a\001b\033c<&>\xe9.nfo')
cp "$art" "$odd"
for format in svg html; do
  "$program" --export "odd.$format" "$odd" || fail "--export odd.$format ended with $?"
  if ! command -v xmllint >/dev/null; then
    echo "export: skipped the XML check of odd.$format: xmllint is not installed (scripts/setup test installs it)"
  else
    # The page is HTML, which libxml2 does not parse whole (its parser knows no inline SVG):
    # its title as XML.
    [[ $format == svg ]] && markup=(cat odd.svg) || markup=(grep -o '<title>.*</title>' odd.html)
    "${markup[@]}" | xmllint --noout - 2>err.txt || fail "odd.$format is not well-formed: $(head -3 err.txt)"
  fi
done
if ! command -v rsvg-convert >/dev/null; then
  echo "export: skipped rasterising odd.svg: rsvg-convert is not installed (scripts/setup test installs it)"
else
  rsvg-convert odd.svg -o odd-svg.png || fail "rsvg-convert refused odd.svg"
fi
grep -q '<title>a\(�\)\?b\(�\)\?c&lt;&amp;&gt;�.nfo</title>' odd.svg ||
  fail "the SVG's title: $(grep -o '<title>.*</title>' odd.svg | od -c | head -3)"

# Glyphs the bitmap font does not draw come from the outline font, which the renderer then
# loads: a character code page 437 lacks (the euro sign of a UTF-8 file, in the second cell), and
# every letter in cells smaller than the font (cells of 3 x 5 at size 4). The cell has ink of the
# text colour.
printf 'A\xe2\x82\xac\r\n' >euro.nfo
for case in "8x16+8+0|" "3x5+0+0|--size 4"; do
  crop=${case%%|*} options=${case#*|}
  # shellcheck disable=SC2086 # the options are words
  "$program" --export outline.png $options euro.nfo || fail "the export with [$options] ended with $?"
  expect "the brightest red of the outline glyph at $crop [$options]" 192 \
    "$(convert outline.png -crop "$crop" -format '%[fx:int(255*maxima.r)]' info:)"
done

# Standard input is read into memory: nothing is left in the temporary folder.
mkdir tmp
TMPDIR=$work/tmp "$program" --export piped.png - <"$art" || fail "--export from standard input ended with $?"
expect "files left in TMPDIR" "" "$(ls -A tmp)"

# Without XDG_RUNTIME_DIR (a sandboxed thumbnailer) no runtime folder is made and left behind.
before=$(ls -d /tmp/runtime-* 2>/dev/null || true)
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$program" --thumbnail 64 "$art" sandboxed.png ||
  fail "--thumbnail without XDG_RUNTIME_DIR ended with $?"
expect "runtime folders in /tmp" "$before" "$(ls -d /tmp/runtime-* 2>/dev/null || true)"
expect "files left in TMPDIR without XDG_RUNTIME_DIR" "" "$(ls -A tmp)"

# The thumbnailer's bounds: it reads at most 1 MiB and draws at most 80 x 40 cells, so that one
# 8 MB line, 40 lines of 200 KB and a file of 3 GB each take a small process; a device is refused.
{ head -c 8000000 /dev/zero | tr '\0' '\333' && printf '\r\n'; } >wide.nfo
for _ in $(seq 40); do head -c 200000 /dev/zero | tr '\0' '\261' && printf '\r\n'; done >long-lines.nfo
{ cat "$art"; head -c 1000000 /dev/zero | tr '\0' ' '; } >large.nfo
truncate -s 3G large.nfo
for input in wide.nfo long-lines.nfo large.nfo; do
  (
    ulimit -v 400000
    "$program" --thumbnail 256 "$input" "thumb-$input.png"
  ) || fail "--thumbnail of $input under ulimit -v ended with $?"
  expect "the thumbnail of $input" "PNG 256x256" "$(size_of "thumb-$input.png")"
done
# The one line of blocks across the top sixth of the square (16 of 640 pixels), black below.
expect "the wide line's thumbnail at its top and below" "C0C0C0 000000" \
  "$(pixel thumb-wide.nfo.png 128,2 | cut -c1-6) $(pixel thumb-wide.nfo.png 128,128 | cut -c1-6)"
# A UTF-8 line longer than the 1 MiB read is cut at a whole character, wherever its characters
# fall: the full blocks (three bytes each) stay UTF-8, a top row of one colour.
for lead in "" x xx; do
  { printf '%s' "$lead" && head -c 1100000 /dev/zero | sed 's/\x0/\xe2\x96\x88/g'; } >utf8-wide.nfo
  "$program" --thumbnail 640 utf8-wide.nfo utf8-wide.png || fail "--thumbnail of UTF-8 ended with $?"
  expect "the darkest and the lightest red of the UTF-8 blocks' row after '$lead'" "192 192" \
    "$(convert utf8-wide.png -crop 600x1+30+8 -format '%[fx:int(255*minima.r)] %[fx:int(255*maxima.r)]' info:)"
done
"$program" --thumbnail 64 /dev/zero zero.png 2>err.txt && seen=0 || seen=$?
expect "a thumbnail of /dev/zero" "1 quellmir: Cannot open file /dev/zero" "$seen $(cat err.txt)"

# Out of memory: a picture too large for the memory the process may have is refused with a
# message, not a crash, and leaves no file. Cells of 1024 x 2048 pixels are drawn without a
# picture of their 256 glyphs (2 GiB), so one line of them fits.
printf 'Hello world\r\n' >one.nfo
for i in $(seq 100); do printf 'Hello world\r\n'; done >hundred.nfo
(
  ulimit -v 2000000
  "$program" --export one.png --size 96 --scale 16 one.nfo
) || fail "--size 96 --scale 16 under ulimit -v ended with $?"
expect "the PNG of cells of 1024 x 2048" "PNG 11264x2048" "$(size_of one.png)"
(
  ulimit -v 2000000
  "$program" --export huge.png --size 96 --scale 16 hundred.nfo 2>err.txt
) && seen=0 || seen=$?
expect "the exit status out of memory" 1 "$seen"
expect "the message out of memory" "quellmir: Not enough memory to export hundred.nfo" "$(cat err.txt)"
[[ ! -e huge.png ]] || fail "the export out of memory left huge.png"

# A FIFO where a portable copy keeps its console font is passed over, not waited on.
mkdir -p portable/fonts
cp "$program" portable/quellmir
mkfifo portable/fonts/default8x16.psf
timeout 20 portable/quellmir --export fifo-font.png "$art" || fail "the FIFO font held the renderer ($?)"
expect "the PNG with a FIFO for a font" "PNG 352x208" "$(size_of fifo-font.png)"
echo "export: ok"
