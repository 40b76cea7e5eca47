#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installed copies, started by root as every scenario is. A per-user install, laid out as
# `cmake --install --prefix ~/.local` makes it: associating both types through the settings dialog
# and clearing them again leaves the installed desktop entry and MIME package as they were
# installed, with nothing of the associations' left behind, and its settings go to the user's
# configuration folder, never beside the program (a relative XDG_CONFIG_HOME is ignored, as the
# XDG rules ask). A system install keeps root's settings in root's folder too.
source "$(dirname "$0")/harness.sh"

: "${QUELLMIR_FREEDESKTOP:?the folder of desktop files the build installs}"
prefix=$HOME/.local
export XDG_DATA_HOME=$prefix/share PATH=$prefix/bin:$PATH
mkdir -p "$prefix/bin" "$XDG_DATA_HOME/applications" "$XDG_DATA_HOME/mime/packages"
cp "$QUELLMIR" "$prefix/bin/quellmir"
cp "$QUELLMIR_FREEDESKTOP/quellmir.desktop" "$XDG_DATA_HOME/applications/"
cp "$QUELLMIR_FREEDESKTOP/quellmir-diz.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database -q "$XDG_DATA_HOME/applications"
program=$prefix/bin/quellmir
# installed_files: the desktop entries and MIME packages with their checksums.
installed_files() {
  (cd "$XDG_DATA_HOME" && find applications mime/packages -type f ! -name mimeinfo.cache \
    -exec md5sum {} + | sort)
}
installed_files >"$artifacts/installed.txt"
default_of() { xdg-mime query default "$1" 2>/dev/null; }
content_type() {
  gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

# settings_toggle KEYS...: opens the settings dialog, presses each mnemonic and confirms with OK.
settings_toggle() {
  local key
  press_in '^Quellmir$' alt+s
  wait_until "the settings dialog" 10 active_is '^Settings$'
  for key in "$@"; do press_to_change '^Settings$' "$key"; done
  press_in '^Settings$' Return
  wait_until "the settings dialog to close" 10 active_is '^Quellmir$'
}

start_viewer
wait_window '^Quellmir$'
settings_toggle alt+n alt+d
both_ours() {
  [[ $(default_of text/x-nfo) == quellmir-associations.desktop &&
    $(default_of text/x-diz) == quellmir-associations.desktop ]]
}
wait_until "Quellmir's association entry to be the default of both types" 10 both_ours
grep -q "^Exec=$program %f$" "$XDG_DATA_HOME/applications/quellmir-associations.desktop" ||
  fail "the association's entry does not start $program"
(cd "$XDG_DATA_HOME" && md5sum --check --quiet "$artifacts/installed.txt") >&2 ||
  fail "associating changed the install"
printf 'A demo\r\n' >"$work/FILE_ID.DIZ"
expect "the type of FILE_ID.DIZ" text/x-diz "$(content_type "$work/FILE_ID.DIZ")"

settings_toggle alt+n alt+d
# With no default of the user's the desktop offers the installed entry again.
neither_ours() {
  [[ $(default_of text/x-nfo) == quellmir.desktop && $(default_of text/x-diz) == quellmir.desktop ]]
}
wait_until "the installed entry to be offered for both types again" 10 neither_ours
installed_files | diff "$artifacts/installed.txt" - >&2 || fail "clearing changed the install"
[[ -e $XDG_CONFIG_HOME/mimeapps.list ]] && fail "mimeapps.list was left: $(cat "$XDG_CONFIG_HOME/mimeapps.list")"
grep -q associations "$XDG_DATA_HOME/applications/mimeinfo.cache" &&
  fail "the desktop database still lists the association's entry"
expect "the type of FILE_ID.DIZ, as installed" text/x-diz \
  "$(content_type "$work/FILE_ID.DIZ")"

press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone
[[ -e $prefix/bin/Quellmir.ini ]] && fail "the settings file was written beside the installed program"
[[ -f $XDG_CONFIG_HOME/quellmir/Quellmir.ini ]] || fail "no settings file in $XDG_CONFIG_HOME/quellmir"

# A relative XDG_CONFIG_HOME counts as unset: ~/.config, not a folder of that name in the working
# folder.
XDG_CONFIG_HOME=relative-config start_viewer
wait_window '^Quellmir$'
press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone
[[ -e $work/relative-config ]] && fail "the relative XDG_CONFIG_HOME was used"
[[ -f $HOME/.config/quellmir/Quellmir.ini ]] || fail "no settings file in ~/.config/quellmir"
[[ -e $prefix/bin/Quellmir.ini ]] && fail "the settings file was written beside the installed program"

# Installed for the system, as the package and `cmake --install` to /usr/local lay it out, and
# started by root, whose folder /usr/bin is writable: root's settings are root's own, and a
# Quellmir.ini an earlier version left beside the program is not read.
system=$work/usr
mkdir -p "$system/bin" "$system/share/applications"
cp "$QUELLMIR" "$system/bin/quellmir"
cp "$QUELLMIR_FREEDESKTOP/quellmir.desktop" "$system/share/applications/"
printf '[Main]\r\nLarge=0\r\n' >"$system/bin/Quellmir.ini"
rm -rf "$XDG_CONFIG_HOME/quellmir"
program=$system/bin/quellmir
start_viewer
wait_window '^Quellmir$'
press_in '^Quellmir$' Escape
wait_until "the program to end" 20 viewer_gone
expect "the settings file left beside the program" "$(printf '[Main]\r\nLarge=0\r\n')" \
  "$(cat "$system/bin/Quellmir.ini")"
tr -d '\r' <"$XDG_CONFIG_HOME/quellmir/Quellmir.ini" | grep -qx 'Large=1' ||
  fail "root's settings are not in $XDG_CONFIG_HOME/quellmir, or were read from beside the program"
echo "installed: ok"
