#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running viewer as a screen reader does, through AT-SPI, and checks what it hears.

Run by accessibility.sh on a private session bus: it starts the viewer on a file, finds the text
view and reads its text, caret and selection, sets both, hears the events of a key press and of a
reload, presses Settings, Open and Find through their actions (each must answer at once, the
modal dialogs opening after) and checks that every control of the main window and of the three
dialogs has a name.

  accessibility.py PROGRAM FILE
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, FILE = sys.argv[1:3]
# Roles of the controls a user acts on or reads, which must have a name.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_LABEL,
}
failures = []
events = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def expect(what, expected, seen):
    if expected != seen:
        fail(f"{what}: expected {expected!r}, saw {seen!r}")


def pump(seconds):
    """Runs the main loop for a while, so that events arrive."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        pump(0.05)
    fail("timed out waiting for " + what)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Quellmir":
            return app
    return None


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def window(app, name):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name and child.getState().contains(
                pyatspi.STATE_SHOWING):
            return child
    return None


def check_names(root, where):
    for node in walk(root):
        if node.getRole() in NAMED_ROLES and node.getState().contains(pyatspi.STATE_SHOWING) \
                and not node.name:
            parent = node.parent
            fail(f"{where}: a {node.getRoleName()} without a name, in a "
                 f"{parent.getRoleName() if parent else 'nothing'} named "
                 f"{parent.name if parent else ''!r}")


def press(node, what):
    """Presses a control through its action; the call must come back at once."""
    action = node.queryAction()
    started = time.monotonic()
    action.doAction(0)
    took = time.monotonic() - started
    if took > 5.0:
        fail(f"{what}: the press took {took:.1f} s to answer")


def record(event):
    events.append((event.type, event.detail1))


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    viewer = subprocess.Popen([PROGRAM, FILE], env=env)
    try:
        run()
    finally:
        viewer.terminate()
        viewer.wait(10)
    return 1 if failures else 0


def run():
    app = wait_for("the viewer on the accessibility bus", 30, application)
    if not app:
        return
    name = os.path.basename(FILE)
    view = wait_for("the text view", 20, lambda: find(app, pyatspi.ROLE_TEXT, name))
    if not view:
        return
    main_window = window(app, "Quellmir - " + FILE) or app
    check_names(main_window, "main window")
    for button in ("Open", "Find", "Settings", "About", "Close"):
        if not find(main_window, pyatspi.ROLE_PUSH_BUTTON, button):
            fail(f"no button named {button}")

    text = view.queryText()
    whole = text.getText(0, -1)
    expect("text length", text.characterCount, len(whole))
    expect("the logo, read as a picture",
           ("Picture, 3 lines\n", 0, 17),
           tuple(text.getTextAtOffset(5, pyatspi.TEXT_BOUNDARY_LINE_START)))
    expect("the prose after it", "This is the release. It reads as text!\n",
           text.getTextAtOffset(19, pyatspi.TEXT_BOUNDARY_LINE_START)[0])
    expect("the art characters as Unicode", "══════════ http://x.org ══════════\n",
           text.getTextAtOffset(whole.index("═"), pyatspi.TEXT_BOUNDARY_LINE_START)[0])

    # The caret and the selection, set and read back.
    text.setCaretOffset(23)
    pump(0.3)
    expect("caret set", 23, text.caretOffset)
    if text.getNSelections():
        text.setSelection(0, 18, 22)
    else:
        text.addSelection(18, 22)
    pump(0.3)
    expect("selection count", 1, text.getNSelections())
    expect("selection", (18, 22), tuple(text.getSelection(0)))
    expect("selected text", "This", text.getText(18, 22))

    # Keys move the caret, and a screen reader hears it.
    pyatspi.Registry.registerEventListener(record, "object:text-caret-moved",
                                           "object:text-selection-changed",
                                           "object:text-changed")
    pump(0.3)
    view.queryComponent().grabFocus()
    pump(0.3)
    text.setCaretOffset(18)
    pump(0.3)
    events.clear()
    subprocess.run(["xdotool", "key", "Right"], check=True)
    wait_for("the caret moved by Right", 10,
             lambda: ("object:text-caret-moved", 19) in events)
    subprocess.run(["xdotool", "key", "shift+Right"], check=True)
    wait_for("the selection changed by Shift+Right", 10,
             lambda: any(kind == "object:text-selection-changed" for kind, _ in events))
    expect("selection after Shift+Right", (19, 20), tuple(text.getSelection(0)))
    # A reload tells the text changed.
    events.clear()
    subprocess.run(["xdotool", "key", "F5"], check=True)
    wait_for("text-changed after F5", 10,
             lambda: any(kind.startswith("object:text-changed") for kind, _ in events))

    # Settings, Open and Find answer their press at once and show their dialogs after it.
    for button, caption, closer in (("Settings", "Settings", "Cancel"),
                                    ("Open", "Open", "Cancel"),
                                    ("Find", "Find", "Cancel")):
        node = find(main_window, pyatspi.ROLE_PUSH_BUTTON, button)
        if not node:
            continue
        press(node, button)
        dialog = wait_for(f"the {caption} dialog", 20, lambda: window(app, caption))
        if not dialog:
            continue
        check_names(dialog, caption + " dialog")
        if caption == "Settings":
            for colour in ("Text colour", "Background colour"):
                if not find(dialog, pyatspi.ROLE_PUSH_BUTTON, colour):
                    fail(f"no colour button named {colour}")
        cancel = find(dialog, pyatspi.ROLE_PUSH_BUTTON, closer)
        if cancel:
            press(cancel, caption + " " + closer)
        wait_for(f"the {caption} dialog to close", 20, lambda: not window(app, caption))
    pyatspi.Registry.deregisterEventListener(record, "object:text-caret-moved",
                                             "object:text-selection-changed",
                                             "object:text-changed")


if __name__ == "__main__":
    status = main()
    print("accessibility: " + ("ok" if status == 0 else f"{len(failures)} failures"))
    sys.exit(status)
