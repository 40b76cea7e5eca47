#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A drag source of another toolkit, as a file manager is one: a GTK window titled "drag source"
whose area offers one file as text/uri-list over XDND, as the pointer drags it from there.

    drag-source.py FILE
"""
import pathlib
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

uri = pathlib.Path(sys.argv[1]).resolve().as_uri()

window = Gtk.Window(title="drag source")
window.set_default_size(200, 200)
area = Gtk.EventBox()
area.add(Gtk.Label(label="drag me"))
area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
area.drag_source_add_uri_targets()
area.connect("drag-data-get", lambda _w, _c, data, _i, _t: data.set_uris([uri]))
window.add(area)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
