#!/usr/bin/env bash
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
echo "export: ok"
