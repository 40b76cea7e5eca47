#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` straight into a prefix, as a user installs from a build: the desktop's caches
# there are brought up to date, so a ".diz" file has its type and both types list the program
# among the applications that open them; removing the files the install manifest lists takes it
# all away again.
# Usage: prefix.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL [install.prefix]: $*" >&2
  exit 1
}
expect() {
  [[ $2 == "$3" ]] || fail "$1: expected '$2', saw '$3'"
}

prefix=$work/prefix
unset DESTDIR
cmake --install "$build_dir" --prefix "$prefix" --component quellmir >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$work/install.log")"

# The prefix's share folder and the system's, nothing of the user's; GLib reads them as they are.
# It offers only programs it finds: the entry starts "quellmir" from PATH.
mkdir -p "$work/home" "$work/config" "$work/data"
export PATH=$prefix/bin:$PATH
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_CONFIG_DIRS=$work/etc-xdg
export XDG_CURRENT_DESKTOP=X-Generic GIO_USE_VFS=local
content_type() {
  gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
printf 'Release description\r\n' >"$work/FILE_ID.DIZ"
expect "the type of FILE_ID.DIZ" "text/x-diz" "$(content_type "$work/FILE_ID.DIZ")"
for type in text/x-nfo text/x-diz; do
  gio mime "$type" >"$work/gio.txt" 2>&1 || true
  grep -q '^[[:space:]]*quellmir\.desktop$' "$work/gio.txt" ||
    fail "quellmir.desktop is not among the applications for $type: $(cat "$work/gio.txt")"
  grep -q "^$type=.*quellmir\.desktop" "$prefix/share/applications/mimeinfo.cache" ||
    fail "mimeinfo.cache does not list quellmir.desktop for $type"
done

# The thumbnailer, run as a file manager runs it: its Exec line with the size, the file and the
# output put in, the program found on PATH, no display. The result is a square PNG of that size.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/quellmir.thumbnailer")
[[ -n $exec_line ]] || fail "the thumbnailer has no Exec line"
printf '\xdb\xdb\xb2\xb1\xb0 Night Owls\r\n' >"$work/art.nfo"
command=${exec_line//%s/96}
command=${command//%i/$work/art.nfo}
command=${command//%o/$work/thumbnail.png}
# shellcheck disable=SC2086 # the Exec line is split at its blanks, as file managers split it
env -u DISPLAY -u WAYLAND_DISPLAY $command 2>"$work/thumbnail.log" ||
  fail "the thumbnailer failed: $(cat "$work/thumbnail.log")"
expect "the thumbnail" "PNG 96x96" "$(identify -format '%m %wx%h' "$work/thumbnail.png")"

# Uninstalling as the README says: remove what the manifest lists and update the caches; what
# stays is the caches.
xargs -d '\n' rm -f <"$build_dir/install_manifest_quellmir.txt"
update-mime-database "$prefix/share/mime"
update-desktop-database -q "$prefix/share/applications"
left=$(cd "$prefix" && find . -type f ! -path './share/mime/*' ! -name mimeinfo.cache | sort)
expect "files left after uninstalling" "" "$left"
expect "the type of FILE_ID.DIZ after uninstalling" "text/plain" \
  "$(content_type "$work/FILE_ID.DIZ")"
echo "prefix: ok"
