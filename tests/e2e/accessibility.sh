#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A screen reader's view of the program: on a private session bus with its accessibility bus, the
# text view's text, caret, selection and events read through AT-SPI, the pictures of the file read
# as one line each, Settings, Open and Find pressed through their actions and answering at once,
# and every control of the main window and its dialogs named (accessibility.py).
source "$(dirname "$0")/harness.sh"

cp "$(dirname "$0")/../fixtures/reading.nfo" "$work/reading.nfo"
# The session bus starts the accessibility bus when the program first asks for it, and ends it
# with the session.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$program" \
  "$work/reading.nfo" >"$artifacts/accessibility.log" 2>&1 ||
  { cat "$artifacts/accessibility.log" >&2; fail "see the log above"; }
cat "$artifacts/accessibility.log"
