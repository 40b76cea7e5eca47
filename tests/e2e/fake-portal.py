#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stand-in for the desktop portal's file chooser, on the session bus it is started on.

Usage: fake-portal.py FOLDER

It owns org.freedesktop.portal.Desktop with a FileChooser of version 4. Each OpenFile or SaveFile
call is written to FOLDER/call-N (N from 1), one "key=value" line for each argument and option
(byte arrays percent-encoded, filters as "caption:glob,glob|..."), and answered as FOLDER/answer
says when the call comes:
    URI [FILTER]   the file chosen, with the index of the filter in use
    cancel         the user cancelled
    error          an error reply to the call, as from a portal that cannot show a chooser
    vanish         no answer: the portal leaves the bus 2 s after the call
The answer comes as the Request object's Response signal, 200 ms after the call's reply. While
FOLDER/no-version exists the FileChooser has no version property, as a portal that does not
offer one. While FOLDER/forged holds a URI, another peer of the bus sends a Response naming it
100 ms after the reply, before the portal's own: a client must take the portal's only.
"""

import os
import sys
import urllib.parse

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

FOLDER = sys.argv[1]
PORTAL = "org.freedesktop.portal.Desktop"
CHOOSER = "org.freedesktop.portal.FileChooser"
REQUEST = "org.freedesktop.portal.Request"

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
loop = GLib.MainLoop()
calls = 0


def shown(value):
    if isinstance(value, dbus.Array) and value.signature == "y":
        raw = bytes(value)
        return urllib.parse.quote(raw[:-1] if raw.endswith(b"\0") else raw, safe="/")
    if isinstance(value, dbus.Boolean):
        return "true" if value else "false"
    if isinstance(value, dbus.Struct):
        return "%s:%s" % (value[0], ",".join(str(p[1]) for p in value[1]))
    if isinstance(value, dbus.Array):
        return "|".join(shown(item) for item in value)
    return str(value)


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass

    @dbus.service.method(REQUEST)
    def Close(self):
        pass


class Portal(dbus.service.Object):
    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == CHOOSER and name == "version" and not os.path.exists(
                os.path.join(FOLDER, "no-version")):
            return dbus.UInt32(4)
        raise dbus.exceptions.DBusException(
            "no property %s.%s" % (interface, name), name="org.freedesktop.DBus.Error.InvalidArgs")

    @dbus.service.method(CHOOSER, in_signature="ssa{sv}", out_signature="o", sender_keyword="sender")
    def OpenFile(self, parent, title, options, sender):
        return self.ask("OpenFile", parent, title, options, sender)

    @dbus.service.method(CHOOSER, in_signature="ssa{sv}", out_signature="o", sender_keyword="sender")
    def SaveFile(self, parent, title, options, sender):
        return self.ask("SaveFile", parent, title, options, sender)

    def ask(self, method, parent, title, options, sender):
        global calls
        calls += 1
        lines = ["method=" + method, "parent=" + parent, "title=" + title]
        lines += ["%s=%s" % (key, shown(value)) for key, value in sorted(options.items())]
        with open(os.path.join(FOLDER, "call-%d.part" % calls), "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        os.rename(os.path.join(FOLDER, "call-%d.part" % calls), os.path.join(FOLDER, "call-%d" % calls))

        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (
            sender[1:].replace(".", "_"), options["handle_token"])
        request = Request(bus, path)
        with open(os.path.join(FOLDER, "answer"), encoding="utf-8") as answer_file:
            answer = answer_file.read().split()
        filters = options.get("filters", [])
        if answer[0] == "error":
            raise dbus.exceptions.DBusException(
                "no chooser here", name="org.freedesktop.DBus.Error.Failed")

        def respond():
            if answer[0] == "cancel":
                request.Response(dbus.UInt32(1), dbus.Dictionary({}, signature="sv"))
            else:
                results = {"uris": dbus.Array([answer[0]], signature="s")}
                if len(answer) > 1:
                    results["current_filter"] = filters[int(answer[1])]
                request.Response(dbus.UInt32(0), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        def forge():
            with open(os.path.join(FOLDER, "forged"), encoding="utf-8") as forged_file:
                uri = forged_file.read().strip()
            other = dbus.SessionBus(private=True)
            signal = dbus.lowlevel.SignalMessage(path, REQUEST, "Response")
            signal.append(dbus.UInt32(0),
                          dbus.Dictionary({"uris": dbus.Array([uri], signature="s")},
                                          signature="sv"),
                          signature="ua{sv}")
            other.send_message(signal)
            other.flush()
            other.close()
            return False

        if os.path.exists(os.path.join(FOLDER, "forged")):
            GLib.timeout_add(100, forge)
        if answer[0] == "vanish":
            GLib.timeout_add(2000, loop.quit)
        else:
            GLib.timeout_add(200, respond)
        return dbus.ObjectPath(path)


name = dbus.service.BusName(PORTAL, bus)
Portal(bus, "/org/freedesktop/portal/desktop")
with open(os.path.join(FOLDER, "ready"), "w") as ready:
    ready.write("ready\n")
loop.run()
