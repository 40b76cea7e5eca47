#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the core's tests, cross-compiled for Windows by build.sh, under Wine in a throwaway prefix.
# Usage: run.sh BUILD_DIR [GoogleTest arguments...]
set -euo pipefail
build_dir=$1
shift

fail() {
  echo "windows.core: $*" >&2
  exit 1
}
source "$(dirname "$0")/wine.sh"
tests=$build_dir/tests/windows/windows_core_tests.exe
[[ -f $tests ]] || fail "$tests is missing: windows.build makes it"

# A fresh prefix per run: the registry tests write under HKEY_CLASSES_ROOT, and nothing a run
# leaves behind may decide the next one. No display, so Wine opens no windows.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quellmir-wine.XXXXXX")
cleanup() {
  if [[ -n $wineserver ]]; then
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
    WINEPREFIX=$prefix "$wineserver" -w 2>/dev/null || true
  fi
  rm -rf "$prefix"
}
trap cleanup EXIT
# A run stopped from outside (ctest's timeout, Ctrl+C) still removes the prefix.
trap 'exit 1' INT TERM HUP
export WINEPREFIX=$prefix DISPLAY=
# The registry tests rewrite HKEY_CLASSES_ROOT only in such a prefix.
export QUELLMIR_SCRATCH_REGISTRY=1
unset WAYLAND_DISPLAY
"$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot could not set up the prefix $prefix"

"$wine" "$tests" --gtest_color=no "$@"
