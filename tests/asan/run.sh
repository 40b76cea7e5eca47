#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds the "asan" preset (build/asan, incrementally) and runs its core and widget
# tests there. The sanitizers stop a test at its first finding, so any finding fails this script.
# The other layers are left out: the end-to-end, Windows, install and fuzzing tests have builds
# and runs of their own (the install test would package this build and meet the system libraries'
# own leaks), and this test would start itself again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
cd "$top"

cmake --preset asan -DQUELLMIR_BUILD_BENCH=OFF >/dev/null
cmake --build --preset asan -j 2

# Qt is built without frame pointers, so only the slow unwinder gives whole stacks: for reports
# that name the code at fault, and for lsan.supp to match the system libraries' frames.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The suppressions hide only the system libraries' leaks: a leak of ours still ends a program with
# LeakSanitizer's report and a failure. At -O0, so that no register keeps the lost pointer.
clang++ -std=c++20 -g -O0 -fsanitize=address,undefined -fno-omit-frame-pointer \
  "$here/LeakProbe.cpp" -o build/asan/leak_probe
if build/asan/leak_probe >build/asan/leak_probe.txt 2>&1; then
  echo "FAIL: a leak of our own went unreported with $here/lsan.supp" >&2
  exit 1
fi
grep -q 'ERROR: LeakSanitizer: detected memory leaks' build/asan/leak_probe.txt ||
  { echo "FAIL: leak_probe failed without a leak report: $(cat build/asan/leak_probe.txt)" >&2; exit 1; }
grep -q 'copyName' build/asan/leak_probe.txt ||
  { echo "FAIL: the leak report does not name leak_probe's function: $(cat build/asan/leak_probe.txt)" >&2; exit 1; }

ctest --test-dir build/asan --output-on-failure --parallel "$(nproc)" -L '^quick$'
