#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quellmir.exe under Wine: the settings dialog makes the .nfo and .diz associations in Wine's
# registry, keeping the earlier owner of .nfo; opening a file whose path has a blank through the
# association starts the program with the path split at the blank, and it joins it again;
# clearing the boxes gives .nfo back to its owner and leaves no .diz key. Then a read-only program
# folder: the settings go to %LOCALAPPDATA%\quellmir\Quellmir.ini instead; but where it holds a
# Quellmir.ini the user may write, they stay there, the file rewritten where it stands.
source "$(dirname "$0")/harness.sh"

w reg add 'HKCR\.nfo' /ve /d OtherApp.File /f >/dev/null || fail "could not give .nfo an owner"
key_exists 'HKCR\.diz' && fail "a fresh prefix already has a .diz key"

# toggle_both: opens the settings dialog, toggles ".nfo" and ".diz" and confirms with OK.
toggle_both() {
  press_in '^Quellmir$' alt+s
  wait_until "the settings dialog" 20 active_is '^Settings$'
  press_to_change '^Settings$' alt+n
  press_to_change '^Settings$' alt+d
  press_in '^Settings$' Return
  wait_until "the settings dialog to close" 20 active_is '^Quellmir$'
}
# value_is KEY NAME DATA
value_is() { [[ $(reg_value "$1" "$2") == "$3" ]]; }
check_value() {
  local seen
  seen=$(reg_value "$1" "$2") || fail "no value '$2' under $1"
  expect "$1 '$2'" "$3" "$seen"
}

start_program
wait_window '^Quellmir$'
toggle_both
wait_until ".nfo to be associated" 10 value_is 'HKCR\.nfo' '' Quellmir.nfo
check_value 'HKCR\.nfo' old OtherApp.File
check_value 'HKCR\.diz' '' Quellmir.diz
reg_value 'HKCR\.diz' old >/dev/null && fail ".diz has an \"old\" value with no earlier owner"
check_value 'HKCR\Quellmir.nfo' '' 'Quellmir file'
check_value 'HKCR\Quellmir.nfo\DefaultIcon' '' "$program_exe ,1"
check_value 'HKCR\Quellmir.diz\DefaultIcon' '' "$program_exe ,2"
check_value 'HKCR\Quellmir.nfo\shell' '' open
check_value 'HKCR\Quellmir.nfo\shell\open' '' '&Open'
check_value 'HKCR\Quellmir.nfo\shell\open\command' '' "\"$program_exe\" %1"

# The shell opens "C:\My Files\x.nfo" with the command above: the path unquoted, so the program
# gets "C:\My" and "Files\x.nfo", loads the joined path and names the first piece.
mkdir -p "$drive_c/My Files"
printf '\xdb\xdb\xdb\xdb\r\n' >"$drive_c/My Files/x.nfo"
[[ ${#as_user[@]} -eq 0 ]] || chown -R nobody:nogroup "$drive_c/My Files"
w start 'C:\My Files\x.nfo' >>"$artifacts/start.log" 2>&1 || fail "wine start did not open the file"
opened_window() { xdotool search --onlyvisible --name '^Quellmir - C:\\My$' 2>/dev/null | head -n 1; }
has_opened() { [[ -n $(opened_window) ]]; }
wait_until "a second window captioned 'Quellmir - C:\\My'" 90 has_opened
opened=$(opened_window)
# The four blocks of x.nfo at the start of line 1, and nothing further right (the banner would
# light the rest of the row).
blocks_shown() {
  import -window "$opened" "$artifacts/opened.png" &&
    [[ $(first_column_with opened.png 60 192,192,192) == [0-9] ]] &&
    [[ $(convert "$artifacts/opened.png" -crop "x1+60+60" +repage -depth 8 txt:- |
      awk 'NR > 1 && index($2, "(192,192,192") == 1 { n++ } END { print n + 0 }') == 0 ]]
}
wait_until "the file's blocks in the second window" 60 blocks_shown
xdotool windowactivate --sync "$opened" >/dev/null 2>&1 || true
press_in '^Quellmir - C:\\My$' Escape
gone() { [[ -z $(opened_window) ]]; }
wait_until "the second window to close" 20 gone

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
toggle_both
wait_until ".nfo to be given back" 10 value_is 'HKCR\.nfo' '' OtherApp.File
reg_value 'HKCR\.nfo' old >/dev/null && fail ".nfo keeps its \"old\" value"
key_exists 'HKCR\.diz' && fail "the .diz key is left behind"
key_exists 'HKCR\Quellmir.nfo' && fail "the class key Quellmir.nfo is left behind"
key_exists 'HKCR\Quellmir.diz' && fail "the class key Quellmir.diz is left behind"
press_in '^Quellmir$' Escape
wait_until "the program to end" 60 viewer_gone
[[ -f $settings ]] || fail "no Quellmir.ini beside quellmir.exe"

# A program folder the user may not write, holding no settings file: the settings go to the
# user's local application data, and nothing is left beside the program.
rm "$settings"
chmod 555 "$program_dir"
start_program
wait_window '^Quellmir$'
press_in '^Quellmir$' Escape
wait_until "the program to end" 60 viewer_gone
[[ -e $settings ]] && fail "Quellmir.ini written into the read-only program folder"
chmod 755 "$program_dir" # so that the clean-up may empty it
local_settings=$(compgen -G "$drive_c/users/*/AppData/Local/quellmir/Quellmir.ini" | head -n 1) ||
  fail "no Quellmir.ini in %LOCALAPPDATA%\\quellmir"
tr -d '\r' <"$local_settings" >"$artifacts/local.ini"
grep -qx 'SaveWindow=1' "$artifacts/local.ini" || fail "the settings in %LOCALAPPDATA% lack SaveWindow=1"

# The administrator's portable copy: a program folder the user may not write, with a Quellmir.ini
# they may. No temporary file fits beside it, so the same file is rewritten where it stands.
# in_place NAME LINES... -- EXPECTED...: writes LINES as that Quellmir.ini (CR LF), runs the program
# once and checks that the same file now holds the EXPECTED lines (the geometry's numbers as #) and
# nothing more, and that nothing else appeared beside it.
in_place() {
  local name=$1 inode names
  shift
  local -a lines=() expected=()
  while [[ $1 != -- ]]; do
    lines+=("$1")
    shift
  done
  shift
  expected=("$@")
  printf '%s\r\n' "${lines[@]}" >"$settings"
  [[ ${#as_user[@]} -eq 0 ]] || chown nobody:nogroup "$settings"
  chmod 555 "$program_dir"
  inode=$(stat -c %i "$settings")
  names=$(ls -A "$program_dir")
  start_program
  wait_window '^Quellmir$'
  press_in '^Quellmir$' Escape
  wait_until "the program to end ($name)" 60 viewer_gone
  chmod 755 "$program_dir"
  expect "Quellmir.ini's inode ($name)" "$inode" "$(stat -c %i "$settings")"
  expect "the files beside the program ($name)" "$names" "$(ls -A "$program_dir")"
  printf '%s\n' "${expected[@]}" >"$artifacts/$name-expected.ini"
  tr -d '\r' <"$settings" | sed -E 's/^(Left|Top|Width|Height)=-?[0-9]+$/\1=#/' >"$artifacts/$name.ini"
  cmp -s "$artifacts/$name-expected.ini" "$artifacts/$name.ini" ||
    fail "Quellmir.ini rewritten in place ($name): $(diff "$artifacts/$name-expected.ini" "$artifacts/$name.ini" | paste -sd' ')"
}
# Longer: the entries missing from the file are added.
in_place longer '; mine' '[Main]' 'Copy=0' -- \
  '; mine' '[Main]' 'Copy=0' SaveWindow=1 Large=1 Icons=1 Esc=1 '[Window]' Text=12632256 BkGrnd=0 \
  State=0 Left=# Top=# Width=# Height=#
# Shorter: every line ends in blanks, which a rewritten entry drops; nothing of the longer old
# file may be left after its last line.
b='                                        '
in_place shorter "; mine$b" "[Main]$b" "SaveWindow=1$b" "Large=1$b" "Icons=1$b" "Copy=0$b" "Esc=1$b" \
  "[Window]$b" "Text=12632256$b" "BkGrnd=0$b" "State=0$b" "Left=5$b" "Top=5$b" "Width=600$b" \
  "Height=400$b" -- \
  "; mine$b" "[Main]$b" SaveWindow=1 Large=1 Icons=1 Copy=0 Esc=1 "[Window]$b" Text=12632256 \
  BkGrnd=0 State=0 Left=# Top=# Width=# Height=#
echo "program-associations: ok"
