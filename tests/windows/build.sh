#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for Windows with mingw-w64 into one build tree that the Windows layer shares:
# where the Qt kit for mingw-w64 is found (QUELLMIR_QT_MINGW, or ../shared/toolkits beside the
# checkout; see cmake/mingw-w64-qt.cmake) the whole program, its portable zip (unpacked into
# portable/ for the scenarios) and the core's tests; without it the core's tests alone (cmake/mingw-w64.cmake, no
# Qt). Built with no optimisation, for a short build: the tests, not the program's speed, are the
# point here. Usage: build.sh SOURCE_DIR BUILD_DIR HOST_BUILD_DIR
# The tree is kept, so a second run only rebuilds what changed; it is set up again from scratch
# when the kit appears or goes.
set -euo pipefail
source_dir=$1
build_dir=$2
host_build_dir=$3

fail() {
  echo "windows.build: $*" >&2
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

# The Qt kit as cmake/mingw-w64-qt.cmake finds it by default.
kit=${QUELLMIR_QT_MINGW:-$source_dir/../shared/toolkits/qt6-mingw-6.4.2.tar.xz}
if [[ -e $kit ]]; then
  kit=$(realpath "$kit")
else
  kit=
fi
if [[ -n $kit && ! -x $host_build_dir/resources/tools/quellmir_picturerender ]]; then
  fail "the host build's picture tools are missing: build $host_build_dir first"
fi
mode=${kit:-core only}
if [[ ! -f $build_dir/build.ninja || $(cat "$build_dir/quellmir-mode" 2>/dev/null) != "$mode" ]]; then
  rm -rf "$build_dir"
  options=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -DNDEBUG")
  if [[ -n $kit ]]; then
    # The build-time picture tools of the host build serve this one too.
    options+=(-DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-qt.cmake"
      -DQUELLMIR_QT_MINGW="$kit" -DQUELLMIR_HOST_TOOLS_DIR="$host_build_dir/resources/tools")
  else
    options+=(-DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake" -DQUELLMIR_CORE_ONLY=ON)
  fi
  cmake -S "$source_dir" -B "$build_dir" -G Ninja "${options[@]}" >"$build_dir.configure.log" 2>&1 ||
    { cat "$build_dir.configure.log" >&2; fail "configuring the Windows build in $build_dir failed"; }
  echo "$mode" >"$build_dir/quellmir-mode"
fi

targets=(windows_core_tests)
[[ -n $kit ]] && targets+=(quellmir)
cmake --build "$build_dir" -j2 --target "${targets[@]}" || fail "building ${targets[*]} in $build_dir failed"
if [[ -n $kit ]]; then
  # The portable zip, and unpacked from it the folder the program runs from under Wine.
  need unzip unzip
  rm -rf "$build_dir/portable" "$build_dir/packages"
  (cd "$build_dir" && cpack -G ZIP -B "$build_dir/packages" >"$build_dir/packages.log" 2>&1) ||
    { cat "$build_dir/packages.log" >&2; fail "CPack could not make the zip"; }
  zip=$(compgen -G "$build_dir/packages/quellmir-*.zip" | head -n 1)
  unzip -q "$zip" -d "$build_dir/packages/unpacked" || fail "$zip does not unpack"
  mv "$build_dir/packages/unpacked/$(basename "$zip" .zip)" "$build_dir/portable"
  echo "windows.build: the program and the core's tests, with Qt from $kit"
else
  echo "windows.build: the core's tests only; no Qt for mingw-w64 at ${QUELLMIR_QT_MINGW:-$source_dir/../shared/toolkits}, so the program is not built"
fi
