#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Associations through the settings dialog, in fresh XDG folders where another program is the
# default for .nfo files: checking the box makes Quellmir the default, unchecking gives the
# default back, a refused change leaves nothing behind, and a mimeapps.list that cannot be read
# keeps the dialog closed.
source "$(dirname "$0")/harness.sh"

mkdir -p "$XDG_DATA_HOME/applications"
cat >"$XDG_DATA_HOME/applications/other.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Other viewer
Exec=true %f
MimeType=text/x-nfo;
ENTRY
printf '[Default Applications]\ntext/x-nfo=other.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
default_is() { [[ $(xdg-mime query default text/x-nfo 2>/dev/null) == "$1" ]]; }
wait_until "other.desktop to be the default before the test" 10 default_is other.desktop

# toggle_nfo: opens the settings dialog, toggles ".nfo" and confirms with OK.
toggle_nfo() {
  press_in '^Quellmir$' alt+s
  wait_until "the settings dialog" 10 active_is '^Settings$'
  press_to_change '^Settings$' alt+n
  press_in '^Settings$' Return
  wait_until "the settings dialog to close" 10 active_is '^Quellmir$'
}

start_viewer
wait_window '^Quellmir$'
toggle_nfo
wait_until "Quellmir to be the default for text/x-nfo" 10 default_is quellmir.desktop
gio mime text/x-nfo >"$artifacts/gio-after-make.txt" 2>&1 || true
grep -q 'Default application for “text/x-nfo”: quellmir.desktop\|Default application for "text/x-nfo": quellmir.desktop' \
  "$artifacts/gio-after-make.txt" || fail "gio does not name quellmir.desktop: $(head -n 1 "$artifacts/gio-after-make.txt")"

toggle_nfo
wait_until "other.desktop to be the default again" 10 default_is other.desktop

# A mimeapps.list the user has made read-only: the association is refused with the error box, and
# the desktop entry written before the list is taken back, so the desktop still offers the other
# program and no entry of Quellmir's is left to claim the type.
chmod 444 "$XDG_CONFIG_HOME/mimeapps.list"
toggle_nfo
box_active() { [[ $(xdotool getactivewindow) != "$window" ]] && active_is '^Quellmir$'; }
wait_until "the error box about mimeapps.list" 10 box_active
press_in '^Quellmir$' Return
main_active() { [[ $(xdotool getactivewindow) == "$window" ]]; }
wait_until "the main window after the error" 10 main_active
[[ -e $XDG_DATA_HOME/applications/quellmir.desktop ]] && fail "the desktop entry was left behind"
default_is other.desktop || fail "the default changed: $(xdg-mime query default text/x-nfo)"
chmod 644 "$XDG_CONFIG_HOME/mimeapps.list"

# A mimeapps.list that cannot be read (a folder of that name; root reads any file) tells nothing
# of the associations: the error is shown and the settings dialog does not open.
mv "$XDG_CONFIG_HOME/mimeapps.list" "$work/mimeapps.list"
mkdir "$XDG_CONFIG_HOME/mimeapps.list"
press_in '^Quellmir$' alt+s
wait_until "the error box about the unreadable mimeapps.list" 10 box_active
press_in '^Quellmir$' Return
wait_until "the main window after the error" 10 main_active
sleep 0.5
has_window '^Settings$' && fail "the settings dialog opened over an unreadable mimeapps.list"
rmdir "$XDG_CONFIG_HOME/mimeapps.list"
mv "$work/mimeapps.list" "$XDG_CONFIG_HOME/mimeapps.list"
press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone
echo "associations: ok"
