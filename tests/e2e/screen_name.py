#!/usr/bin/python3
"""Names the game screen a window shows, from a few pixels read straight from
the X server (one process, no image files: fast enough to look before every
step of a long random run). Prints one of the names below, or "unknown".

    screen_name.py <window id>
"""

import ctypes
import sys

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


def warm(p):  # cream paper
    return p[0] > 230 and p[1] > 220 and p[2] > 180


# (name, [(x, y, test on (r, g, b))...]): the first whose points all pass wins.
RULES = [
    ("question", [(430, 430, lambda p: p[1] > p[0] + 40 and p[1] > 150),
                  (594, 430, lambda p: p[0] > p[1] + 50 and p[0] > 150),
                  (320, 280, lambda p: p[0] > 230 and p[1] > 220)]),
    ("lose", [(330, 390, lambda p: p[0] > p[1] + 50 and p[0] > 90 and p[2] < 100),
              (345, 448, lambda p: p[1] > p[0] + 40 and p[1] > 120)]),
    ("win", [(250, 350, lambda p: p[2] > p[0] + 40 and p[2] > 90 and p[0] < 120),
             (300, 300, lambda p: p[2] > p[0] + 25 and p[0] < 120),
             (512, 530, lambda p: p[1] > p[0] + 30)]),
    ("credits", [(512, 40, warm), (512, 700, warm), (100, 300, lambda p: not warm(p))]),
    ("level", [(200, 25, lambda p: p[0] > 200 and p[1] > 200 and p[2] > 170),
               (885, 740, lambda p: p[0] > p[1] + 60 and p[0] > p[2] + 60)]),
    ("hero-pick", [(190, 110, lambda p: p[2] > p[1] + 20 and p[0] > p[1] + 10 and p[0] < 200),
                   (600, 262, lambda p: p[0] > 240)]),
    ("picker", [(132, 200, lambda p: p[0] > 230 and p[1] > 215 and p[2] > 180),
                (512, 8, lambda p: sum(p) < 350)]),
    ("text-entry", [(330, 318, lambda p: sum(p) < 200 and p[2] > p[1]),
                    (330, 120, lambda p: p[2] > p[1] + 40 and p[0] > p[1] + 30)]),
    ("options", [(600, 262, lambda p: p[0] > 240 and p[1] > 230 and p[2] > 200),
                 (694, 600, lambda p: p[1] > p[0] + 30)]),
    ("park", [(120, 600, lambda p: p[1] > p[0] + 30 and p[1] > p[2] + 30),
              (512, 30, lambda p: p[0] > 220 and p[1] > 210 and p[2] > 170)]),
    ("map", [(512, 8, lambda p: p[2] > 200 and p[2] > p[0] + 60),
             (280, 600, lambda p: p[0] > 200 and p[1] > 180 and p[0] > p[2])]),
    ("menu", [(800, 500, lambda p: p[0] > p[1] + 40 and p[0] > 180),
              (80, 530, lambda p: p[1] > 200)]),
    ("more-games", [(100, 60, lambda p: p[2] > 200 and p[2] > p[0] + 100),
                    (512, 760, lambda p: p[2] > p[0] + 40 and p[0] < 120)]),
    ("mode", [(305, 385, lambda p: p[0] > p[1] + 40 and p[0] > 150),
              (545, 385, lambda p: p[1] > p[0] + 30)]),
    ("resume", [(400, 400, lambda p: p[1] > p[0] + 40),
                (624, 400, lambda p: p[0] > 150 and p[1] > 120 and p[2] < 100)]),
    ("players", [(330, 120, lambda p: p[2] > p[1] + 40 and p[0] > p[1] + 30 and p[2] > 110)]),
    ("awards", [(512, 760, lambda p: p[0] > p[1] + 20 and p[2] > p[1] + 20 and p[0] < 160),
                (928, 719, lambda p: p[1] > p[0] + 30)]),
    ("story", [(512, 40, lambda p: sum(p) < 30), (885, 740, lambda p: sum(p) < 30)]),
]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def main():
    window = int(sys.argv[1], 0)
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("screen_name: cannot open the display")
    # The window's whole 1024x768 area in one request: 32 bits a pixel, BGRX.
    image = x.XGetImage(display, window, 0, 0, 1024, 768, ALL_PLANES, Z_PIXMAP)
    if not image or image.contents.bits_per_pixel != 32:
        print("unknown")
        return
    img = image.contents
    buf = ctypes.string_at(img.data, img.bytes_per_line * img.height)

    def pixel(px, py):
        o = py * img.bytes_per_line + px * 4
        return (buf[o + 2], buf[o + 1], buf[o])

    for name, points in RULES:
        if all(test(pixel(px, py)) for px, py, test in points):
            print(name)
            break
    else:
        print("unknown")
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()
