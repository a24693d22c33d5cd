#!/usr/bin/env python3
"""A desktop panel for the tests' private X server: a dock window along the
bottom of the screen that reserves its height (_NET_WM_STRUT_PARTIAL), as a
taskbar does. Prints "ready" once mapped and stays until it is ended.
  x_panel.py HEIGHT
Only libX11 through ctypes: the tests need no Python binding of X."""
import ctypes
import signal
import sys

height = int(sys.argv[1])
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultScreen.argtypes = [ctypes.c_void_p]
x.XRootWindow.restype = ctypes.c_ulong
x.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                              ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
screen = x.XDefaultScreen(display)
root = x.XRootWindow(display, screen)
width = x.XDisplayWidth(display, screen)
screen_height = x.XDisplayHeight(display, screen)
window = x.XCreateSimpleWindow(display, root, 0, screen_height - height, width, height, 0, 0, 0x404040)

XA_ATOM, XA_CARDINAL, REPLACE = 4, 6, 0


def put(name, kind, values):
    data = (ctypes.c_long * len(values))(*values)  # format 32 is an array of C longs
    x.XChangeProperty(display, window, x.XInternAtom(display, name, 0), kind, 32, REPLACE, data, len(values))


put(b"_NET_WM_WINDOW_TYPE", XA_ATOM, [x.XInternAtom(display, b"_NET_WM_WINDOW_TYPE_DOCK", 0)])
put(b"_NET_WM_STRUT", XA_CARDINAL, [0, 0, 0, height])
put(b"_NET_WM_STRUT_PARTIAL", XA_CARDINAL, [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
x.XMapWindow(display, window)
x.XSync(display, 0)
print("ready", flush=True)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while True:
    signal.pause()
