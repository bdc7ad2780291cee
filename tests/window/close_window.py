"""Asks a window to close, as a window manager's close button does. Its argument is the window's id."""

import ctypes
import sys

CLIENT_MESSAGE = 33
EVENT_LONGS = 24


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of any event."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * EVENT_LONGS),
    ]


def close_window(window):
    """Sends WM_DELETE_WINDOW on the display that DISPLAY names."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(xlib.XOpenDisplay(None))
    if not display:
        sys.exit("cannot open the display")
    protocols = xlib.XInternAtom(display, b"WM_PROTOCOLS", False)
    message = ClientMessage(type=CLIENT_MESSAGE, window=window, message_type=protocols, format=32)
    message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    xlib.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(message))
    xlib.XCloseDisplay(display)


if __name__ == "__main__":
    close_window(int(sys.argv[1]))
