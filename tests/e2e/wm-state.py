#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Asks the window manager to change a window's state or to close it, as its title bar's buttons
do: the EWMH client messages to the root window (Debian 12's xdotool sends neither).

    wm-state.py WINDOW add|remove maximized
    wm-state.py WINDOW close
"""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    # An XEvent is 24 longs whatever its kind.
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
SUBSTRUCTURE_REDIRECT_AND_NOTIFY = (1 << 20) | (1 << 19)
# The source of a request: 1 is an ordinary application.
APPLICATION = 1

args = sys.argv[1:]
if not (args[1:] == ["close"] or
        (len(args) == 3 and args[1] in ("add", "remove") and args[2] == "maximized")):
    sys.exit(__doc__)
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("wm-state.py: cannot open the display")


def atom(name):
    return x11.XInternAtom(display, name.encode(), 0)


event = Event()
event.client.type = CLIENT_MESSAGE
event.client.send_event = 1
event.client.window = int(args[0], 0)
event.client.format = 32
if args[1] == "close":
    event.client.message_type = atom("_NET_CLOSE_WINDOW")
    event.client.data[:] = [0, APPLICATION, 0, 0, 0]
else:
    # Both directions at once, as a title bar's button does.
    event.client.message_type = atom("_NET_WM_STATE")
    event.client.data[:] = [1 if args[1] == "add" else 0, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                            atom("_NET_WM_STATE_MAXIMIZED_HORZ"), APPLICATION, 0]
x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0, SUBSTRUCTURE_REDIRECT_AND_NOTIFY,
               ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
