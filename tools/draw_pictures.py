#!/usr/bin/env python3
"""Draw the program's pictures (menu/toolbar images and the launcher icon).

Every picture is described once, in logical pixels of its 1x size, with a few
primitives (rectangles, circles, polygons, strokes and hand-placed pixel
patterns).  The description is rendered on a pixel grid at 1x and again at
double resolution for the name@2x.png file that Qt picks on high-density
screens.  Outlines stay one device pixel thick at both scales, so the 2x
images are sharper rather than merely blown up.

Only the standard library is used: the PNG files are written with zlib and
struct.

    python3 tools/draw_pictures.py            # writes resources/pictures/
    python3 tools/draw_pictures.py OUTDIR     # writes somewhere else
"""

import math
import os
import struct
import sys
import zlib

# --------------------------------------------------------------------------
# Palette (RGBA)
# --------------------------------------------------------------------------

CLEAR = (0, 0, 0, 0)
INK = (36, 36, 44, 255)            # general dark outline
WHITE = (255, 255, 255, 255)
PAPER = (250, 250, 246, 255)
PAPER_SHADE = (218, 218, 224, 255)
LINE_GREY = (140, 140, 150, 255)
GREY = (176, 176, 184, 255)
GREY_DARK = (112, 112, 122, 255)
RED = (214, 46, 38, 255)
RED_LIGHT = (240, 96, 84, 255)
RED_DARK = (116, 18, 14, 255)
BLUE = (44, 108, 206, 255)
BLUE_LIGHT = (110, 164, 236, 255)
BLUE_DARK = (18, 46, 116, 255)
GREEN = (52, 166, 52, 255)
GREEN_LIGHT = (120, 210, 100, 255)
GREEN_DARK = (18, 90, 22, 255)
YELLOW = (255, 206, 40, 255)
YELLOW_LIGHT = (255, 240, 150, 255)
ORANGE_DARK = (168, 92, 0, 255)
WOOD = (184, 116, 52, 255)
WOOD_LIGHT = (214, 156, 88, 255)
WOOD_DARK = (94, 52, 16, 255)
DOORWAY = (52, 56, 70, 255)
WALL = (246, 226, 180, 255)
WALL_DARK = (128, 96, 46, 255)


# --------------------------------------------------------------------------
# Shapes: signed distance functions in logical units (negative inside)
# --------------------------------------------------------------------------

class Shape:
    bbox = (0.0, 0.0, 0.0, 0.0)

    def d(self, x, y):
        raise NotImplementedError

    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Inter(self, other)

    def __sub__(self, other):
        return Diff(self, other)

    def grow(self, k):
        return Offset(self, k)


class Rect(Shape):
    """Box covering [x0, x1) x [y0, y1), optionally with rounded corners."""

    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.cx, self.cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        self.hx, self.hy = (x1 - x0) / 2.0, (y1 - y0) / 2.0
        self.r = min(r, self.hx, self.hy)
        self.bbox = (x0, y0, x1, y1)

    def d(self, x, y):
        qx = abs(x - self.cx) - self.hx + self.r
        qy = abs(y - self.cy) - self.hy + self.r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.r


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.bbox = (cx - r, cy - r, cx + r, cy + r)

    def d(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r


class Stroke(Shape):
    """A straight stroke of width w with round ends (a capsule)."""

    def __init__(self, x0, y0, x1, y1, w):
        self.a = (x0, y0)
        self.b = (x1, y1)
        self.h = w / 2.0
        self.bbox = (min(x0, x1) - self.h, min(y0, y1) - self.h,
                     max(x0, x1) + self.h, max(y0, y1) + self.h)

    def d(self, x, y):
        ax, ay = self.a
        bx, by = self.b
        dx, dy = bx - ax, by - ay
        ln = dx * dx + dy * dy
        t = 0.0 if ln == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ln))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - self.h


class Poly(Shape):
    """A filled polygon; points are logical corner coordinates."""

    def __init__(self, *pts):
        self.pts = [tuple(map(float, p)) for p in pts]
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        self.bbox = (min(xs), min(ys), max(xs), max(ys))

    def d(self, x, y):
        pts = self.pts
        best = float("inf")
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (xi, yi), (xj, yj) = pts[i], pts[j]
            ex, ey = xj - xi, yj - yi
            ln = ex * ex + ey * ey
            t = 0.0 if ln == 0 else max(0.0, min(1.0, ((x - xi) * ex + (y - yi) * ey) / ln))
            dist = math.hypot(x - xi - t * ex, y - yi - t * ey)
            if dist < best:
                best = dist
            if (yi > y) != (yj > y):
                cross = xi + (y - yi) * (xj - xi) / (yj - yi)
                if x < cross:
                    inside = not inside
            j = i
        return -best if inside else best


class Union(Shape):
    def __init__(self, *parts):
        self.parts = parts
        self.bbox = (min(p.bbox[0] for p in parts), min(p.bbox[1] for p in parts),
                     max(p.bbox[2] for p in parts), max(p.bbox[3] for p in parts))

    def d(self, x, y):
        return min(p.d(x, y) for p in self.parts)


class Inter(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.bbox = (max(a.bbox[0], b.bbox[0]), max(a.bbox[1], b.bbox[1]),
                     min(a.bbox[2], b.bbox[2]), min(a.bbox[3], b.bbox[3]))

    def d(self, x, y):
        return max(self.a.d(x, y), self.b.d(x, y))


class Diff(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.bbox = a.bbox

    def d(self, x, y):
        return max(self.a.d(x, y), -self.b.d(x, y))


class Offset(Shape):
    def __init__(self, shape, k):
        self.shape, self.k = shape, k
        b = shape.bbox
        m = max(k, 0.0)
        self.bbox = (b[0] - m, b[1] - m, b[2] + m, b[3] + m)

    def d(self, x, y):
        return self.shape.d(x, y) - self.k


# --------------------------------------------------------------------------
# Pixel grid and painter
# --------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, rgba, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0.0:
            return
        sa = rgba[3] / 255.0 * min(cover, 1.0)
        if sa <= 0.0:
            return
        dst = self.px[y * self.w + x]
        da = dst[3]
        oa = sa + da * (1.0 - sa)
        for c in range(3):
            dst[c] = (rgba[c] * sa + dst[c] * da * (1.0 - sa)) / oa
        dst[3] = oa

    def rows(self):
        out = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a <= 0.0:
                    row += b"\0\0\0\0"
                else:
                    row += bytes((int(r + 0.5), int(g + 0.5), int(b + 0.5),
                                  int(a * 255.0 + 0.5)))
            out.append(bytes(row))
        return out


class Painter:
    """Draws logical-pixel descriptions onto a canvas at a given scale.

    scale -- device pixels per logical pixel
    smooth -- antialias the edges (for the large launcher icons); otherwise
              a device pixel belongs to a shape when its centre does.
    """

    def __init__(self, canvas, scale, smooth=False):
        self.c = canvas
        self.s = scale
        self.smooth = smooth

    @property
    def dev(self):
        """One device pixel in logical units."""
        return 1.0 / self.s

    def fill(self, shape, color):
        s = self.s
        x0, y0, x1, y1 = shape.bbox
        ix0 = max(0, int(math.floor(x0 * s)) - 1)
        iy0 = max(0, int(math.floor(y0 * s)) - 1)
        ix1 = min(self.c.w, int(math.ceil(x1 * s)) + 1)
        iy1 = min(self.c.h, int(math.ceil(y1 * s)) + 1)
        n = 4
        for py in range(iy0, iy1):
            for px in range(ix0, ix1):
                dd = shape.d((px + 0.5) / s, (py + 0.5) / s) * s
                if not self.smooth:
                    if dd < -1e-9:
                        self.c.blend(px, py, color)
                    continue
                if dd <= -0.75:
                    self.c.blend(px, py, color)
                elif dd < 0.75:
                    hits = 0
                    for sy in range(n):
                        for sx in range(n):
                            if shape.d((px + (sx + 0.5) / n) / s,
                                       (py + (sy + 0.5) / n) / s) < 0.0:
                                hits += 1
                    self.c.blend(px, py, color, hits / float(n * n))

    def shape(self, shape, fill=None, outline=None, width=1):
        """Fill a shape and give it an outline `width` device pixels thick."""
        if outline is None:
            if fill is not None:
                self.fill(shape, fill)
            return
        self.fill(shape, outline)
        if fill is not None:
            self.fill(shape.grow(-width / self.s), fill)

    def cell(self, x, y, color):
        """Paint one logical pixel."""
        s = self.s
        for dy in range(s):
            for dx in range(s):
                self.c.blend(x * s + dx, y * s + dy, color)

    def line(self, x0, y0, x1, y1, color):
        """A one-logical-pixel line between two cells (Bresenham at device
        resolution, so diagonals stay clean at 2x)."""
        s = self.s
        ax, ay, bx, by = x0 * s, y0 * s, x1 * s, y1 * s
        dx, dy = abs(bx - ax), -abs(by - ay)
        sx = 1 if ax < bx else -1
        sy = 1 if ay < by else -1
        err = dx + dy
        while True:
            for oy in range(s):
                for ox in range(s):
                    self.c.blend(ax + ox, ay + oy, color)
            if ax == bx and ay == by:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                ax += sx
            if e2 <= dx:
                err += dx
                ay += sy

    def pattern(self, x, y, rows, colors, rows2x=None):
        """Hand-placed pixels.  `rows` is in logical pixels; `rows2x`, when
        given, is a hand-tuned version at device pixels for scale 2."""
        if self.s == 2 and rows2x is not None:
            for j, row in enumerate(rows2x):
                for i, ch in enumerate(row):
                    if ch in colors:
                        self.c.blend(2 * x + i, 2 * y + j, colors[ch])
            return
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in colors:
                    self.cell(x + i, y + j, colors[ch])


# --------------------------------------------------------------------------
# Shared parts
# --------------------------------------------------------------------------

def calendar_page(p, x0, y0, x1, y1, band=4, rings=True):
    """A calendar sheet: white page with a red top band and binder rings.

    `band` is the height of the band including its outline rows."""
    p.shape(Rect(x0, y0, x1, y1), PAPER, INK)
    p.shape(Rect(x0, y0, x1, y0 + band), RED, INK)
    # a lighter row along the top of the band
    p.fill(Rect(x0 + 1, y0 + 1, x1 - 1, y0 + 1 + p.dev), RED_LIGHT)
    if rings:
        w = x1 - x0
        for rx in (x0 + 3, x1 - 4) if w >= 12 else (x0 + 2, x1 - 3):
            p.shape(Rect(rx, y0 - 1, rx + 1, y0 + 2), GREY, INK)


def text_lines(p, x, y, lengths, color=LINE_GREY, step=2):
    for i, n in enumerate(lengths):
        if n > 0:
            p.fill(Rect(x, y + i * step, x + n, y + i * step + 1), color)


# --------------------------------------------------------------------------
# The pictures (coordinates in logical pixels of the 1x size)
# --------------------------------------------------------------------------

def draw_week(p):
    # a week sheet: one day column picked out, the rest as dots
    calendar_page(p, 1, 2, 15, 15)
    p.fill(Rect(8, 5, 11, 14), BLUE_LIGHT)
    for y in (7, 9, 11, 13):
        for x in (3, 6, 12):
            p.cell(x, y, GREY_DARK)
        p.cell(9, y, BLUE_DARK)


def draw_days(p):
    # two dates and the span between them
    calendar_page(p, 1, 1, 15, 15)
    if p.s == 1:
        # too small for the polygon to keep its heads: placed by hand
        p.pattern(0, 6, [
            "...OO......OO...",
            "..OgO......OgO..",
            ".OggOOOOOOOOggO.",
            "OllllllllllllllO",
            "OggggggggggggggO",
            ".OggOOOOOOOOggO.",
            "..OgO......OgO..",
            "...OO......OO...",
        ], {"O": GREEN_DARK, "g": GREEN, "l": GREEN_LIGHT})
        return
    arrow = Poly((0, 10), (4.5, 5.5), (4.5, 8.5), (11.5, 8.5), (11.5, 5.5), (16, 10),
                 (11.5, 14.5), (11.5, 11.5), (4.5, 11.5), (4.5, 14.5))
    p.shape(arrow, GREEN, GREEN_DARK)
    p.fill(Rect(3, 9, 13, 9.5), GREEN_LIGHT)


def draw_cal(p):
    # the month sheet: a grid of days with one of them marked
    calendar_page(p, 1, 2, 15, 15)
    for y in (7, 9, 11, 13):
        for x in (3, 5, 7, 9, 11, 13):
            if (x, y) in ((11, 13), (13, 13)):
                continue
            p.cell(x, y, GREY_DARK)
    p.cell(7, 9, RED)


def draw_today(p):
    # today: the sheet with a star on it
    calendar_page(p, 1, 1, 15, 15)
    if p.s == 1:
        # a five-pointed star reads better placed by hand at this size
        p.pattern(2, 5, [
            ".....O.....",
            "....OyO....",
            "....OyO....",
            "OOOOyyyOOOO",
            ".OyyyyyyyO.",
            "..OyyyyyO..",
            "..OyyyyyO..",
            ".OyyOOOyyO.",
            ".OOO...OOO.",
        ], {"O": ORANGE_DARK, "y": YELLOW})
        return
    star = []
    cx, cy = 8.0, 9.8
    for k in range(10):
        r = 5.0 if k % 2 == 0 else 2.1
        a = -math.pi / 2 + k * math.pi / 5
        star.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    p.shape(Poly(*star), YELLOW, ORANGE_DARK)


def egg_shape(cx, cy, w, h):
    """An egg standing up: wider below its middle than above."""
    pts = []
    for k in range(24):
        a = 2 * math.pi * k / 24
        x, y = math.sin(a), -math.cos(a)
        half = w / 2 * (1 + 0.12 * y)  # broader towards the bottom
        pts.append((cx + half * x, cy + h / 2 * y))
    return Poly(*pts)


def draw_easter(p):
    # the feasts of the year: a sheet with a red egg on it
    calendar_page(p, 1, 1, 15, 15)
    if p.s == 1:
        # the egg's curve and band placed by hand at 16 px
        p.pattern(4, 6, [
            "..OOO..",
            ".OrrrO.",
            "OrrrrrO",
            "OyyyyyO",
            "OrrrrrO",
            "OrrrrrO",
            ".OrrrO.",
            "..OOO..",
        ], {"O": RED_DARK, "r": RED, "y": YELLOW})
        return
    p.shape(egg_shape(8.0, 10.2, 7.0, 8.6), RED, RED_DARK)
    p.fill(Rect(5.5, 9.5, 10.5, 10.5), YELLOW)


def draw_style(p):
    # old and new style: two sheets, the later one in front
    calendar_page(p, 1, 1, 10, 11, band=3, rings=False)
    calendar_page(p, 6, 5, 15, 15, band=3, rings=False)
    text_lines(p, 8, 10, (5, 3), color=GREY_DARK)


def draw_repl(p):
    body = Rect(1, 1, 15, 12, r=2.5)
    if p.s == 1:
        # the tail opens into the bubble; placed by hand at 16 px
        p.shape(body, WHITE, INK)
        p.pattern(2, 11, [
            "OwwwO",
            "OwwO",
            "OwO",
            "OO",
        ], {"O": INK, "w": WHITE})
    else:
        p.shape(body | Poly((3, 11), (3, 15), (7.5, 11)), WHITE, INK)
    text_lines(p, 4, 4, [8, 6, 8])


def draw_exit(p):
    door_exit(p, 0, 0, 16, 16)


def door_exit(p, x, y, w, h):
    """Door frame with a leaf swung open and an arrow leaving through it.
    Laid out for a w x h box at (x, y)."""
    fw = int(round(w * 0.62))            # frame width
    p.shape(Rect(x + 1, y + 1, x + fw, y + h - 1), DOORWAY, INK)
    leaf_r = x + 1 + int(round(fw * 0.48))
    leaf = Poly((x + 1, y + 1), (leaf_r, y + 2.5), (leaf_r, y + h - 0.5), (x + 1, y + h - 1))
    p.shape(leaf, WOOD, WOOD_DARK)
    p.cell(leaf_r - 2, y + h // 2, WOOD_DARK)
    ay = y + h / 2.0
    tip = x + w - 0.5
    head = tip - max(4.0, w * 0.3)
    shaft0 = leaf_r + 1
    arrow = Poly((shaft0, ay - 2), (head, ay - 2), (head, ay - 5), (tip, ay),
                 (head, ay + 5), (head, ay + 2), (shaft0, ay + 2))
    p.shape(arrow, GREEN, GREEN_DARK)


def draw_exit_tool(p):
    door_exit(p, 0, 0, 19, 18)


def draw_help(p):
    # pages visible under the cover
    p.shape(Rect(3, 3, 15, 15), PAPER, INK)
    p.fill(Rect(4, 13, 14, 14), PAPER_SHADE)
    cover = Rect(2, 1, 14, 14)
    p.shape(cover, BLUE, BLUE_DARK)
    p.fill(Rect(3, 2, 5, 13), BLUE_DARK)
    p.pattern(7, 3, [
        ".###.",
        "##.##",
        "...##",
        "..##.",
        "..#..",
        ".....",
        "..#..",
    ], {"#": WHITE})


def draw_about(p):
    p.shape(Circle(8, 8, 7.5), BLUE, BLUE_DARK)
    p.fill(Rect(7, 3, 9, 5), WHITE)
    p.fill(Rect(7, 6, 9, 12), WHITE)
    p.fill(Rect(6, 6, 7, 7), WHITE)
    p.fill(Rect(6, 11, 10, 12), WHITE)


def draw_home(p):
    p.shape(Rect(11, 2, 13, 7), RED_DARK, INK)
    p.shape(Rect(3, 7, 13, 15), WALL, WALL_DARK)
    roof = Poly((0, 8.5), (8, 0.5), (16, 8.5))
    p.shape(roof, RED, RED_DARK)
    p.shape(Rect(7, 10, 10, 15), WOOD, WOOD_DARK)
    window = Rect(4, 9, 6, 11)
    if p.s == 1:
        p.fill(window, BLUE)
    else:
        p.shape(window, BLUE_LIGHT, WALL_DARK)


def draw_card(p):
    p.shape(Rect(0, 3, 16, 14), PAPER, INK)
    p.line(1, 4, 7, 9, LINE_GREY)
    p.line(14, 4, 8, 9, LINE_GREY)
    p.shape(Rect(10, 4, 15, 9), RED, RED_DARK)
    p.fill(Rect(11, 5, 14, 8), RED_LIGHT)


def draw_printer(p):
    p.shape(Rect(4, 1, 12, 8), WHITE, INK)
    text_lines(p, 5, 3, [5, 4], step=2)
    body = Rect(1, 6, 15, 13, r=1)
    p.shape(body, GREY, INK)
    p.fill(Rect(2, 7, 14, 8), (214, 214, 220, 255))
    p.cell(12, 9, GREEN)
    p.shape(Rect(3, 11, 13, 15), WHITE, INK)
    p.fill(Rect(4, 12, 12, 13), GREY)


def draw_book(p):
    cover = Poly((0, 4), (8, 5), (16, 4), (16, 15), (8, 16), (0, 15))
    p.shape(cover, BLUE, BLUE_DARK)
    left = Poly((1, 2), (8, 4), (8, 15), (1, 13))
    right = Poly((8, 4), (15, 2), (15, 13), (8, 15))
    p.shape(left, PAPER, INK)
    p.shape(right, PAPER, INK)
    text_lines(p, 3, 5, [4, 4, 3, 4], step=2)
    text_lines(p, 10, 5, [4, 4, 4, 2], step=2)


def draw_ok(p):
    check = Poly((1, 8.5), (3.5, 6), (6.5, 9), (12.5, 2.5), (15, 5), (6.5, 14))
    p.shape(check, GREEN, GREEN_DARK)


def draw_cancel(p):
    x = Poly((2, 4.5), (4.5, 2), (14, 11.5), (11.5, 14)) | \
        Poly((11.5, 2), (14, 4.5), (4.5, 14), (2, 11.5))
    p.shape(x, RED, RED_DARK)


def draw_app_small(p):
    """Launcher icon at 16 and 32 pixels: crisp pixels."""
    calendar_page(p, 1, 2, 15, 15, band=5)
    p.pattern(3, 8, [
        ".##..####",
        "###..####",
        ".##....##",
        ".##...##.",
        ".##..##..",
        ".##..##..",
    ], {"#": INK}, rows2x=[
        "....###...#########",
        "...####...#########",
        "..#####.........###",
        ".##.###........###",
        "....###........###",
        "....###.......###",
        "....###.......###",
        "....###......###",
        "....###......###",
        "....###.....###",
        "....###.....###",
        "....###.....###",
    ])


def draw_app_large(p):
    """Launcher icon from 48 pixels up, smooth shapes in a 16-unit square."""
    dev = p.dev
    line = max(1.0, p.s / 3.0) * dev          # outline width in logical units
    page = Rect(1.0, 2.0, 15.0, 15.2, r=1.3)
    # soft shadow under the page
    p.fill(Rect(1.3, 2.6, 15.3, 15.7, r=1.4), (0, 0, 0, 40))
    p.fill(page, (70, 70, 80, 255))
    p.fill(page.grow(-line), PAPER)
    # slight shade along the bottom of the sheet
    p.fill(Inter(page.grow(-line), Rect(0, 13.9, 16, 16)), (232, 232, 236, 255))
    band = Inter(page, Rect(0, 0, 16, 6.0))
    p.fill(band, RED_DARK)
    p.fill(Inter(page.grow(-line), Rect(0, 0, 16, 6.0 - line)), RED)
    p.fill(Inter(page.grow(-line), Rect(0, 0, 16, 3.0)), (228, 70, 60, 255))
    # binder rings
    for rx in (4.5, 11.5):
        p.fill(Circle(rx, 4.0, 0.8), RED_DARK)
        ring = Stroke(rx, 0.9, rx, 4.0, 1.1)
        p.fill(ring, (60, 60, 70, 255))
        p.fill(ring.grow(-line), (196, 196, 206, 255))
    # the date: "17"
    w = 1.9
    one = Stroke(5.9, 7.6, 5.9, 13.0, w) | Stroke(5.9, 7.6, 4.2, 9.0, w)
    seven = Stroke(8.4, 7.6, 11.9, 7.6, w) | Stroke(11.9, 7.6, 9.5, 13.0, w)
    p.fill(one | seven, (44, 44, 54, 255))


# --------------------------------------------------------------------------
# PNG output
# --------------------------------------------------------------------------

def png_bytes(canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

    raw = b"".join(b"\0" + row for row in canvas.rows())
    header = struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(draw, w, h, scale, smooth=False):
    canvas = Canvas(w * scale, h * scale)
    draw(Painter(canvas, scale, smooth))
    return canvas


def write_png(path, canvas):
    data = png_bytes(canvas)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


# name -> (drawing, width, height) at 1x
PICTURES = {
    "week": (draw_week, 16, 16),
    "days": (draw_days, 16, 16),
    "cal": (draw_cal, 16, 16),
    "today": (draw_today, 16, 16),
    "easter": (draw_easter, 16, 16),
    "style": (draw_style, 16, 16),
    "repl": (draw_repl, 16, 16),
    "exit": (draw_exit, 16, 16),
    "exit_tool": (draw_exit_tool, 19, 18),
    "help": (draw_help, 16, 16),
    "about": (draw_about, 16, 16),
    "home": (draw_home, 16, 16),
    "card": (draw_card, 16, 16),
    "printer": (draw_printer, 16, 16),
    "book": (draw_book, 16, 16),
    "ok": (draw_ok, 16, 16),
    "cancel": (draw_cancel, 16, 16),
}

APP_SIZES = (16, 32, 48, 64, 128, 256)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) > 1 else os.path.join(here, os.pardir, "resources", "pictures")
    out = os.path.normpath(out)
    os.makedirs(out, exist_ok=True)
    written = []
    for name, (draw, w, h) in PICTURES.items():
        for scale, suffix in ((1, ""), (2, "@2x")):
            fname = "%s%s.png" % (name, suffix)
            write_png(os.path.join(out, fname), render(draw, w, h, scale))
            written.append(fname)
    for size in APP_SIZES:
        if size < 48:
            canvas = render(draw_app_small, 16, 16, size // 16)
        else:
            canvas = render(draw_app_large, 16, 16, size // 16, smooth=True)
        fname = "app%d.png" % size
        write_png(os.path.join(out, fname), canvas)
        written.append(fname)
    for fname in written:
        print(os.path.join(out, fname))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
