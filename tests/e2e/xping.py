#!/usr/bin/python3
"""Asks whether a program still handles its window's events: sends the window
a _NET_WM_PING, as a window manager does to spot a hung program, and waits for
the answer the program sends back to the root window. Works without a window
manager (Xvfb alone). Exits 0 on an answer, 1 when none came in time.

    xping.py <window id> [timeout seconds, default 10]
"""

import ctypes
import select
import sys
import time

from xclose import XEvent  # the client message event, shared with xclose.py

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


def main():
    window = int(sys.argv[1], 0)
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(XEvent)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("xping: cannot open the display")
    root = x.XDefaultRootWindow(display)
    protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = x.XInternAtom(display, b"_NET_WM_PING", 0)
    x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    # A token of our own in the time field tells our answer from any other.
    token = int(time.time() * 1000) & 0x7FFFFFFF
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data[0] = ping
    event.xclient.data[1] = token
    event.xclient.data[2] = window
    if not x.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
        sys.exit("xping: sending the message failed")
    x.XFlush(display)
    deadline = time.monotonic() + timeout
    fd = x.XConnectionNumber(display)
    answer = XEvent()
    while True:
        while x.XPending(display):
            x.XNextEvent(display, ctypes.byref(answer))
            c = answer.xclient
            if (c.type == CLIENT_MESSAGE and c.message_type == protocols
                    and c.data[0] == ping and c.data[1] == token):
                x.XCloseDisplay(display)
                return 0
        left = deadline - time.monotonic()
        if left <= 0:
            x.XCloseDisplay(display)
            return 1
        select.select([fd], [], [], left)


if __name__ == "__main__":
    sys.exit(main())
