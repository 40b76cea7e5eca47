# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scenarios that drive the Windows program (program-*.sh) under Wine. On top of the
# end-to-end layer's harness (a private Xvfb with openbox, polling helpers, pixel readers, the
# artifacts folder): a private Wine prefix with the program's install folder, the portable zip's
# contents, in "C:\Program Files\Quellmir". Run by root, every Wine process runs as the user
# nobody, so that a folder's permissions bind the program as a user's rights do on Windows.
# Ends with exit status 77 (skipped) where the program was not built: no Qt kit for mingw-w64.
set -euo pipefail

: "${QUELLMIR_WINDOWS_BUILD:?the Windows build tree (windows.build makes it)}"
portable=$QUELLMIR_WINDOWS_BUILD/portable
if [[ ! -f $portable/quellmir.exe ]]; then
  echo "skipped: the Windows program was not built (no Qt for mingw-w64; see README, Windows)"
  exit 77
fi
QUELLMIR=$portable/quellmir.exe
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
# A start under Wine takes several times the Linux program's (Wine loads Qt's libraries, Qt reads
# the fonts through GDI): on a loaded machine a first window has taken over 20 s.
window_timeout=90

export WINEPREFIX=$work/wine
# Wine would offer the host's fonts through fontconfig, DejaVu among them; Windows has none of
# them, so neither has this prefix: the program must bring its own.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
export FONTCONFIG_FILE=$work/fonts.conf
wine_home=$work/wine-home
mkdir -p "$WINEPREFIX" "$wine_home"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chown nobody:nogroup "$WINEPREFIX" "$wine_home"
  chmod 755 "$work"
fi

# w ARGS...: runs a Wine command (wine64's own: wineboot, reg, start, a program) in the prefix.
w() {
  HOME=$wine_home "${as_user[@]}" "$wine" "$@"
}

stop_wine() {
  [[ -n $wineserver ]] || return 0
  HOME=$wine_home "${as_user[@]}" "$wineserver" -k 2>/dev/null || true
  HOME=$wine_home "${as_user[@]}" "$wineserver" -w 2>/dev/null || true
}
trap 'stop_wine; stop_all' EXIT
w wineboot -i >/dev/null 2>&1 || fail "wineboot could not set up the prefix"
# The server of that first start is still writing the new prefix's registry when wineboot returns;
# a command that came in meanwhile has failed under load. Each scenario starts once it has done.
HOME=$wine_home "${as_user[@]}" "$wineserver" -w 2>/dev/null || true

# The Windows side of the prefix, as Linux paths.
drive_c=$WINEPREFIX/drive_c
program_dir="$drive_c/Program Files/Quellmir"
program_exe='C:\Program Files\Quellmir\quellmir.exe'
settings="$program_dir/Quellmir.ini"
mkdir -p "$program_dir"
cp -r "$portable/." "$program_dir/"
[[ ${#as_user[@]} -eq 0 ]] || chown -R nobody:nogroup "$program_dir"

# start_program ARGS...: starts quellmir.exe with those parameters, as the shell would hand them
# over; sets viewer_pid (Wine runs the program in the process it starts).
start_program() {
  (cd "$drive_c" && exec env HOME="$wine_home" "${as_user[@]}" "$wine" "$program_exe" "$@") \
    >>"$artifacts/viewer.log" 2>&1 &
  viewer_pid=$!
  started+=("$viewer_pid")
}

# reg_value KEY NAME: the data of a value under the registry key, as `reg query` prints it; "" for
# the default value. Fails when the key or value is missing.
reg_value() {
  local output
  if [[ -z $2 ]]; then
    output=$(w reg query "$1" /ve 2>/dev/null) || return 1
  else
    output=$(w reg query "$1" /v "$2" 2>/dev/null) || return 1
  fi
  # "    (Default)    REG_SZ    data" or "    name    REG_SZ    data", CR LF line ends.
  tr -d '\r' <<<"$output" | awk -F'    ' 'NF >= 4 && $3 == "REG_SZ" { print $4; found = 1 } END { exit !found }'
}

key_exists() {
  w reg query "$1" >/dev/null 2>&1
}
