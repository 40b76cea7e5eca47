#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzzers with clang and runs one of them for a while.
#
#   tests/fuzz/run.sh <loader|find|ini|mimeapps|font|pixelfont|ansi> [seconds] [build folder]
#
# Seconds default to 60. The test suite runs each fuzzer for a few seconds: libFuzzer first replays
# the seeds and the corpus, then mutates for the rest of the time. The build folder (default
# build/fuzz) is configured from tests/fuzz/clang and built incrementally; it keeps each fuzzer's
# corpus in corpus/<name>, so that every run goes on from where the last one ended, and the input
# behind any finding in findings/<name>-*. The seeds are fixtures from tests/fixtures, plus
# tests/fuzz/seeds/<name> where it exists. Fails when the fuzzer finds anything.
set -euo pipefail

usage="usage: $0 <loader|find|ini|mimeapps|font|pixelfont|ansi> [seconds] [build folder]"
name=${1:?$usage}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${3:-$top/build/fuzz}
fixtures=$top/tests/fixtures

# Text files with every kind of line end, NUL, 0x1A, TAB, long lines and encodings for the
# loader and the find step; plain text and all bytes as damaged files for the two parsers; a
# small console font, compressed, and in tests/fuzz/seeds/font uncompressed; a small TrueType
# pixel font, and the IBM CGA font of fonts-pc where it is installed; ANSI art with and without a
# SAUCE record.
case $name in
  loader | find) picks=("$fixtures"/*.nfo "$fixtures"/*.txt) ;;
  ini) picks=("$fixtures/cp1252.txt" "$fixtures/all-bytes.nfo") ;;
  mimeapps) picks=("$fixtures/all-bytes.nfo") ;;
  font) picks=("$fixtures/tiny-font.psf.gz") ;;
  pixelfont)
    picks=("$fixtures/tiny-pixel-font.ttf")
    if [[ -f /usr/share/fonts/pc/Px_IBM_CGA.ttf ]]; then
      picks+=(/usr/share/fonts/pc/Px_IBM_CGA.ttf)
    fi
    ;;
  ansi) picks=("$fixtures"/ansi-*) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

# -O1 as libFuzzer's own guide builds, with line tables only: all a finding's stack trace needs.
cmake -S "$here/clang" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target "fuzz_$name" -j 2

seeds=$build/seeds/$name
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus/$name" "$build/findings"
cp "${picks[@]}" "$seeds/"
if [[ -d $here/seeds/$name ]]; then
  cp "$here/seeds/$name"/* "$seeds/"
fi

options=(-max_total_time="$seconds" -timeout=20 -print_final_stats=1
         -artifact_prefix="$build/findings/$name-")
if [[ -f $here/$name.dict ]]; then
  options+=(-dict="$here/$name.dict")
fi
echo "Fuzzing $name for $seconds s; corpus $build/corpus/$name"
exec "$build/fuzz_$name" "${options[@]}" "$build/corpus/$name" "$seeds"
