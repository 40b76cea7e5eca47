#!/usr/bin/env bash
# Cross-compiles the core and its tests for Windows with mingw-w64 and runs them under Wine in a
# throwaway prefix. Usage: run.sh SOURCE_DIR BUILD_DIR [GoogleTest arguments...]
# The build directory is kept, so a second run only rebuilds what changed.
set -euo pipefail
source_dir=$1
build_dir=$2
shift 2

fail() {
  echo "windows.core: $*" >&2
  exit 1
}

need() { # program, Debian package
  command -v "$1" >/dev/null 2>&1 || fail "$1 is missing; scripts/setup installs it (package $2)"
}
need cmake cmake
need ninja ninja-build
need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64
need x86_64-w64-mingw32-gcc-posix gcc-mingw-w64-x86-64
[[ -f /usr/src/googletest/CMakeLists.txt ]] ||
  fail "the GoogleTest sources in /usr/src/googletest are missing; scripts/setup installs them (package googletest)"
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

if [[ ! -f $build_dir/build.ninja ]]; then
  cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQUELLMIR_CORE_ONLY=ON >/dev/null ||
    fail "configuring the Windows build in $build_dir failed"
fi
cmake --build "$build_dir" -j2 --target windows_core_tests ||
  fail "building the Windows tests in $build_dir failed"

# A fresh prefix per run: the registry tests write under HKEY_CLASSES_ROOT, and nothing a run
# leaves behind may decide the next one. No display, so Wine opens no windows; no Mono or Gecko,
# so it asks to install nothing.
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
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
# The registry tests rewrite HKEY_CLASSES_ROOT only in such a prefix.
export QUELLMIR_SCRATCH_REGISTRY=1
unset WAYLAND_DISPLAY
"$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot could not set up the prefix $prefix"

"$wine" "$build_dir/tests/windows/windows_core_tests.exe" --gtest_color=no "$@"
