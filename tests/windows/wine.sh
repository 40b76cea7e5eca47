# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows layer's scripts: finds Wine and sets wine and wineserver, or fails with
# the package that brings it. Expects a fail function.

# Debian's wine64 package puts its loader outside PATH; the wine package adds wrappers that would.
wine=
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  if [[ -n $candidate && -x $candidate ]]; then
    wine=$candidate
    break
  fi
done
[[ -n $wine ]] || fail "Wine is missing; scripts/setup installs it (package wine64)"
wineserver=$(dirname "$wine")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || true)

# No Mono or Gecko, so Wine asks to install nothing; no debug channels.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

