#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Open through the desktop portal's file chooser, a fake one on a private session bus: the file it
# answers with, named in Latin-1 ("caf\xE9.nfo", %E9 in its URL), opens, named in the caption and
# shown in the view; the call carried the caption, the filters, the filter and folder of the last
# choice, and our window as its parent; a Response another peer of the bus sends first is not
# taken. Export asks it where to write, and writes there. A cancel leaves everything as it was. A
# portal that leaves the bus before it answers ends the wait, and without a portal our own dialog
# opens.
source "$(dirname "$0")/harness.sh"

art=$work/art
mkdir -p "$art"
# One row of 40 full blocks.
printf '%.0s\xdb' {1..40} >"$art/$(printf 'caf\xe9.nfo')"
printf '\r\n' >>"$art/$(printf 'caf\xe9.nfo')"
replacement=$(printf '\xef\xbf\xbd')
caption="Quellmir - $art/caf${replacement}.nfo"

portal=$work/portal
mkdir -p "$portal"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
started+=($!)
wait_until "the private session bus" 10 test -s "$work/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
/usr/bin/python3 "$(dirname "$0")/fake-portal.py" "$portal" 2>"$artifacts/fake-portal.log" &
fake_pid=$!
started+=("$fake_pid")
wait_until "the fake portal" 10 test -f "$portal/ready"

# open_until DESCRIPTION COMMAND...: presses Ctrl+O in the main window until COMMAND succeeds. While
# the portal is asked the window is blocked as by a modal dialog and drops the keys, so a press
# that comes before the last answer has been taken is sent again.
open_until() {
  local what=$1 deadline=$((SECONDS + 10))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out after 10s waiting for: $what"
    active_is '^Quellmir' && xdotool key ctrl+o
    sleep 0.3
  done
}

# field N KEY: the value the fake portal received in its Nth call.
field() { sed -n "s/^$2=//p" "$portal/call-$1"; }

echo "file://$art/caf%E9.nfo 1" >"$portal/answer"
# Another peer of the bus answers first, naming a file of its own: only the portal's answer counts.
printf 'forged\r\n' >"$art/forged.nfo"
echo "file://$art/forged.nfo" >"$portal/forged"
start_viewer
wait_window '^Quellmir$'
press_in '^Quellmir$' ctrl+o
wait_until "the portal to be asked" 10 test -f "$portal/call-1"
opened() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$caption" ]]; }
wait_until "the Latin-1 file to open through the portal" 10 opened
expect "method" OpenFile "$(field 1 method)"
expect "title" Open "$(field 1 title)"
expect "parent window" "x11:$(printf '%x' "$window")" "$(field 1 parent)"
expect "modal" true "$(field 1 modal)"
expect "filters" \
  'All supported formats:*.nfo,*.diz|Nfo files (*.nfo):*.nfo|Diz file (*.diz):*.diz|All files (*.*):*' \
  "$(field 1 filters)"
expect "first filter" 'All supported formats:*.nfo,*.diz' "$(field 1 current_filter)"
expect "first folder" "" "$(field 1 current_folder)"
rm "$portal/forged"

# The view shows the file: its first row lit as one run 40 cells long.
lit_row() {
  shot opened.png || return 1
  local y run
  y=$(first_row_with opened.png 20 192,192,192)
  [[ -n $y ]] || return 1
  run=$(convert "$artifacts/opened.png" -crop "x1+0+$y" +repage -depth 8 txt:- |
    awk 'NR > 1 && index($2, "(192,192,192") == 1 { split($1, at, /[,:]/); if (first == "") first = at[1]; last = at[1]; n++ }
         END { if (n && last - first + 1 == n) print n; else print 0 }')
  echo "$run" >"$work/run"
  ((run >= 300))
}
wait_until "the file's blocks in the view" 10 lit_row
before=$(cat "$work/run")

# Export asks the portal too, and writes where it answers, the Latin-1 name's bytes kept.
echo "file://$art/out%E9.png 0" >"$portal/answer"
press_in '^Quellmir - ' ctrl+e
wait_until "the portal to be asked where to export" 10 test -f "$portal/call-2"
expect "export method" SaveFile "$(field 2 method)"
expect "export title" Export "$(field 2 title)"
expect "export folder" "$art" "$(field 2 current_folder)"
exported=$art/$(printf 'out\xe9.png')
wait_until "the export through the portal" 10 test -s "$exported"
expect "exported file" "PNG" "$(head -c 4 "$exported" | tail -c 3)"

# Cancel: the caption and the view stay; the next call starts where the last choice was.
echo cancel >"$portal/answer"
open_until "the portal to be asked again" test -f "$portal/call-3"
expect "the last choice's filter" 'Nfo files (*.nfo):*.nfo' "$(field 3 current_filter)"
expect "the last choice's folder" "$art" "$(field 3 current_folder)"

# A portal that vanishes without an answer ends the wait: the window takes Ctrl+O again, and with
# no portal on the bus our own dialog opens.
echo vanish >"$portal/answer"
open_until "the portal to be asked a third time, once the cancel is taken" test -f "$portal/call-4"
# While the portal's dialog is open our window takes no input, as under a modal dialog of our own:
# more presses start no second question.
for press in 1 2 3; do
  xdotool key ctrl+o
  sleep 0.2
done
[[ ! -e $portal/call-5 ]] || fail "the window took Ctrl+O while the portal's dialog was open"
fake_gone() { ! kill -0 "$fake_pid" 2>/dev/null; }
wait_until "the fake portal to leave the bus" 10 fake_gone
open_until "our own open dialog, once the wait has ended" active_is '^Open$'
press_in '^Open$' Escape
wait_until "the main window again" 10 active_is '^Quellmir - '
expect "caption after cancel, vanish and our own dialog" "$caption" "$(xdotool getwindowname "$window")"
lit_row || fail "the view no longer shows the file"
expect "the view's lit row" "$before" "$(cat "$work/run")"

press_in '^Quellmir - ' Escape
wait_until "the program to end" 20 viewer_gone
echo "portal: ok"
