#!/usr/bin/env bash
# Builds the fuzzers with clang and runs one of them for a while.
#
#   tests/fuzz/run.sh <loader|find|ini|mimeapps> [seconds] [build folder]
#
# Seconds default to 60, the test suite's short run. The build folder (default build/fuzz) is
# configured from tests/fuzz/clang and built incrementally; it keeps each fuzzer's corpus in
# corpus/<name>, so that every run goes on from where the last one ended, and the input behind any
# finding in findings/<name>-*. The seeds are a few files from ../shared/samples beside the
# checkout, plus tests/fuzz/seeds/<name> where it exists. Fails when the fuzzer finds anything.
set -euo pipefail

usage="usage: $0 <loader|find|ini|mimeapps> [seconds] [build folder]"
name=${1:?$usage}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${3:-$top/build/fuzz}
samples=$top/../shared/samples

case $name in
  loader) picks=(dc-e-90min.nfo ik-w1252-0915fb.nfo ik-nul-1e4bb6.nfo dc-sa1-netfix.nfo
                 rel-issue8.diz ucf-dsk.diz ik-sauce-2.nfo) ;;
  find) picks=(freecom-ptbr.diz rel-rev9808.diz ucf-dsk.diz ik-w1252-0915fb.nfo lsd123.diz) ;;
  ini) picks=(lsd123.diz df2-testdata.diz) ;;
  mimeapps) picks=(lsd123.diz) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
if [[ ! -d $samples ]]; then
  echo "The samples are missing: $samples" >&2
  exit 2
fi

cmake -S "$here/clang" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target "fuzz_$name" -j 2

seeds=$build/seeds/$name
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus/$name" "$build/findings"
for pick in "${picks[@]}"; do
  cp "$samples/$pick" "$seeds/"
done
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
