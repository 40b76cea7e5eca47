#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a packager checks in the sources: every file's licence as reuse reads it (SPDX lines and
# .reuse/dep5), and the manual page as this build makes it, clean for mandoc and for groff with
# every warning on, naming the options `quellmir --help` names, with the same arguments.
# Usage: lint.sh SOURCE_DIR BUILD_DIR PROGRAM
set -euo pipefail
source_dir=$1
build_dir=$2
program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL [install.lint]: $*" >&2
  exit 1
}
expect() {
  [[ $2 == "$3" ]] || fail "$1: expected '$2', saw '$3'"
}
for tool in reuse mandoc groff man; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup installs it"
done

# reuse lists what it checks from git, so a checkout is needed; a source tree without one (an
# unpacked release) has nothing to say here.
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$source_dir" && reuse lint) >"$work/reuse.txt" 2>&1 ||
    fail "reuse lint (scripts/spdx-headers gives new files their lines):
$(grep -v '^$' "$work/reuse.txt" | head -n 40)"
else
  echo "reuse lint: skipped, $source_dir is no git checkout"
fi

page=$build_dir/doc/quellmir.1
[[ -f $page ]] || fail "no manual page at $page"
mandoc -T lint -W all "$page" >"$work/mandoc.txt" 2>&1 || true
[[ ! -s $work/mandoc.txt ]] || fail "mandoc -T lint: $(cat "$work/mandoc.txt")"
groff -ww -man -z "$page" >"$work/groff.txt" 2>&1 || true
[[ ! -s $work/groff.txt ]] || fail "groff -ww: $(cat "$work/groff.txt")"
! grep -q '@[A-Z_]*@' "$page" || fail "the manual page has a placeholder left: $(grep '@' "$page")"

# The options each names, with their arguments' names: in the manual page the tags of its
# OPTIONS section, in the help the lines that start with an option, up to the two blanks before
# its description.
MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>"$work/man-errors.txt" | col -bx >"$work/man.txt"
[[ ! -s $work/man-errors.txt ]] || fail "man -l: $(cat "$work/man-errors.txt")"
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/man.txt" | sed -n 's/^       \(-.*\)$/\1/p' |
  sed 's/  .*//' | tr '[:upper:]' '[:lower:]' | sort >"$work/man-options.txt"
"$program" --help >"$work/help.txt"
sed -n 's/^ *\(-[^ ].*\)$/\1/p' "$work/help.txt" | sed 's/  .*//' | tr '[:upper:]' '[:lower:]' |
  sort >"$work/help-options.txt"
[[ -s $work/help-options.txt ]] || fail "no options in --help: $(cat "$work/help.txt")"
diff "$work/man-options.txt" "$work/help-options.txt" >"$work/options.diff" ||
  fail "the options of the manual page (<) and of --help (>) differ: $(cat "$work/options.diff")"
# The version the page names is the program's ("Quellmir v1.4" says "Quellmir 1.4").
expect "the manual page's version" "$("$program" --version | sed 's/ v\([0-9]\)/ \1/')" \
  "$(sed -n 's/^\.TH [^"]*"\([^"]*\)".*/\1/p' "$page")"
echo "lint: ok"
