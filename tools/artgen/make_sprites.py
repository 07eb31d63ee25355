#!/usr/bin/env python3
"""Writes every SVG sprite of the game into assets/sprites/.

Usage: tools/artgen/make_sprites.py [output dir]

The art is drawn by code so that one change of style (outline, light,
palette) reaches every sprite; the files it writes are committed, and the
game and its tests only read those. See assets/README.md.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import (OUTLINE, STROKE, Svg, blob_points, f, polygon_path, pts, rounded_star,
                 smooth_closed, smooth_open, star_points)
from toppings import TOPPINGS
import tutorial

# ------------------------------------------------------------------ the board

# Box slice sizes of the board view: paddings plus the cells of one box.
# 9x9: cells of 43, outer paddings 24 (left, right), 16 (top), 28 (bottom).
SLICES9 = ([159, 141, 159], [159, 145, 159])
# 4x4: cells of 64.5; only the left and top paddings are outer ones.
SLICES4 = ([159, 141], [159, 145])

# A round pizza that still reaches under the corner tiles of the grid.
ROUNDNESS = 3.4
CRUST, SAUCE, CHEESE = "#e3a55c", "#c63b2b", "#fde09a"


def superellipse(cx, cy, a, b, n, count=72, wobble=0.0, seed=0):
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        c, s = math.cos(t), math.sin(t)
        k = 1 + (rnd.uniform(-wobble, wobble) if wobble else 0)
        out.append((cx + a * k * math.copysign(abs(c) ** (2 / n), c),
                    cy + b * k * math.copysign(abs(s) ** (2 / n), s)))
    return out


def pizza(svg, W, H, seed, view):
    """The whole pizza in board coordinates; each slice file shows its part."""
    x0, y0, w, h = view
    cx, cy = W / 2, H / 2
    a, b = W / 2 - 3, H / 2 - 3

    def visible(x, y, r):
        return x0 - r < x < x0 + w + r and y0 - r < y < y0 + h + r

    outer = superellipse(cx, cy, a, b, ROUNDNESS)
    svg.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        polygon_path(outer), svg.linear_user([(0, "#f6c98a"), (0.5, CRUST), (1, "#b8733a")], 0, 0, W, H),
        OUTLINE, f(STROKE)))
    # the rim catches the light at the top left
    rim = superellipse(cx, cy, a - 7, b - 7, ROUNDNESS)
    svg.raw('<path d="%s" fill="none" stroke="#fff1d6" stroke-width="3" opacity="0.45"/>' % polygon_path(rim))
    rnd = random.Random(seed)
    for p in superellipse(cx, cy, a - 10, b - 10, ROUNDNESS, count=64):
        if rnd.random() < 0.5 and visible(p[0], p[1], 6):
            svg.raw('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#a9632b" opacity="0.35"/>' % (
                f(p[0] + rnd.uniform(-3, 3)), f(p[1] + rnd.uniform(-3, 3)), f(rnd.uniform(2, 4.5)),
                f(rnd.uniform(1.5, 3))))
    sauce = superellipse(cx, cy - 3, a - 17, b - 19, ROUNDNESS)
    svg.raw('<path d="%s" fill="%s" stroke="#8f2a1e" stroke-width="2.5" opacity="1"/>' % (
        polygon_path(sauce), SAUCE))
    cheese = superellipse(cx, cy - 3, a - 25, b - 27, ROUNDNESS - 0.2, count=96, wobble=0.018, seed=seed)
    svg.raw('<path d="%s" fill="%s"/>' % (
        smooth_closed(cheese),
        svg.linear_user([(0, "#fff0c8"), (0.5, CHEESE), (1, "#f3c46e")], 0, 0, W, H)))
    # melted patches and a few browned bubbles, kept calm under the toppings
    rnd = random.Random(seed + 1)
    for _ in range(int(W * H / 2600)):
        x, y = rnd.uniform(30, W - 30), rnd.uniform(30, H - 30)
        if ((x - cx) / (a - 40)) ** 4 + ((y - cy) / (b - 40)) ** 4 > 1 or not visible(x, y, 20):
            rnd.random(), rnd.random()
            continue
        if rnd.random() < 0.75:
            svg.raw('<path d="%s" fill="#fff8e4" opacity="0.6"/>' % smooth_closed(
                blob_points(x, y, rnd.uniform(8, 16), rnd.uniform(5, 10), n=7, jitter=0.25,
                            seed=int(x * 7 + y))))
        else:
            svg.raw('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#e39a3c" opacity="0.45"/>' % (
                f(x), f(y), f(rnd.uniform(3, 6)), f(rnd.uniform(2, 4))))
    # sauce showing through the cheese here and there
    rnd = random.Random(seed + 2)
    for _ in range(int(W * H / 9000)):
        x, y = rnd.uniform(40, W - 40), rnd.uniform(40, H - 40)
        if ((x - cx) / (a - 45)) ** 4 + ((y - cy) / (b - 45)) ** 4 > 1 or not visible(x, y, 10):
            continue
        svg.raw('<path d="%s" fill="%s" opacity="0.55"/>' % (smooth_closed(
            blob_points(x, y, rnd.uniform(3, 6), rnd.uniform(2, 4), n=6, jitter=0.3,
                        seed=int(x + y * 3))), SAUCE))


def board_slices(widths, heights, prefix, seed):
    W, H = sum(widths), sum(heights)
    out = {}
    y0 = 0
    for i, h in enumerate(heights):
        x0 = 0
        for j, w in enumerate(widths):
            svg = Svg(w, h, shadow=False, view=(x0, y0, w, h))
            pizza(svg, W, H, seed, (x0, y0, w, h))
            out["%s_%d" % (prefix, i * len(widths) + j)] = svg.text()
            x0 += w
        y0 += h
    return out


def tile(fill, fill_opacity, stroke, stroke_opacity, width, extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
            '<rect x="5" y="5" width="90" height="90" rx="18" fill="%s" fill-opacity="%s" '
            'stroke="%s" stroke-opacity="%s" stroke-width="%s"/>%s</svg>\n'
            % (fill, fill_opacity, stroke, stroke_opacity, width, extra))


def tiles():
    conflict_badge = (
        # a red ring with a warning badge: reads without colour too
        '<path d="M5,30 L30,5 M70,95 L95,70" stroke="#e0241b" stroke-width="6" stroke-linecap="round"/>'
        '<circle cx="82" cy="18" r="14" fill="#e0241b" stroke="#ffffff" stroke-width="4"/>'
        '<rect x="79.5" y="8" width="5" height="12" rx="2.5" fill="#ffffff"/>'
        '<circle cx="82" cy="25" r="2.8" fill="#ffffff"/>')
    return {
        "tile_normal": tile("#fff6e0", 0.3, "#7a4a20", 0.3, 3),
        "tile_highlight": tile("#a9dcff", 0.6, "#3f8fd0", 0.8, 3.5),
        "tile_selected": tile("#ffffff", 0.6, "#1f5fc8", 1, 8,
                              '<rect x="11" y="11" width="78" height="78" rx="13" fill="none" '
                              'stroke="#ffffff" stroke-width="3"/>'),
        "tile_conflict": tile("#ff4d3d", 0.25, "#e0241b", 1, 7, conflict_badge),
    }


# ------------------------------------------------------------------ trays

def trays():
    out = {}
    s = Svg()
    s.shape("rect", "#c98a4e", x=4, y=4, width=92, height=92, rx=14)
    s.flat("rect", "#f4dfbb", x=11, y=11, width=78, height=78, rx=9)
    s.raw('<rect x="11" y="11" width="78" height="78" rx="9" fill="none" stroke="#9a6232" '
          'stroke-width="2.5" opacity="0.8"/>')
    for y in (7.5, 92.5):
        s.line([(18, y), (82, y)], "#e8b07a", 1.5, opacity=0.8, smooth=False)
    s.line([(16, 16), (84, 16)], "#ffffff", 2, opacity=0.5, smooth=False)
    out["tray"] = s.text()
    out["tray_overlay"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" '
                           'viewBox="0 0 100 100"><rect x="2" y="2" width="96" height="96" rx="15" '
                           'fill="#1a1008" fill-opacity="0.55"/></svg>\n')
    out["tray_selected"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" '
                            'viewBox="0 0 100 100">'
                            '<rect x="4" y="4" width="92" height="92" rx="15" fill="none" '
                            'stroke="#ffffff" stroke-width="8"/>'
                            '<rect x="4" y="4" width="92" height="92" rx="15" fill="none" '
                            'stroke="#ff9800" stroke-width="5"/>'
                            '<path d="M4,30 L4,19 Q4,4 19,4 L30,4" fill="none" stroke="#3a2214" '
                            'stroke-width="3" stroke-linecap="round"/>'
                            '<path d="M96,70 L96,81 Q96,96 81,96 L70,96" fill="none" stroke="#3a2214" '
                            'stroke-width="3" stroke-linecap="round"/></svg>\n')
    s = Svg()
    s.shape("path", "#4caf50", d="M14,52 L26,40 L42,56 L76,18 L88,30 L42,80 Z")
    s.line([(20, 50), (26, 44)], "#ffffff", 2.5, opacity=0.6, smooth=False)
    out["tray_complete"] = s.text()
    s = Svg()
    s.shape("circle", "#2f8fe0", cx=50, cy=50, r=42)
    s.shape("path", "#ffffff", d="M40,18 L60,18 L60,46 L74,46 L50,72 L26,46 L40,46 Z", shade=False)
    s.line([(26, 82), (74, 82)], "#ffffff", 5, smooth=False)
    s.highlight(34, 26, 8, 4, rot=-35, opacity=0.35)
    out["tray_drop"] = s.text()
    return out


# ------------------------------------------------------------------ stars, coin

STAR_COLOURS = {
    "star_platinum": "#e4f2ff",
    "star_gold": "#ffc61f",
    "star_silver": "#c7cfd8",
    "star_bronze": "#df8a4a",
}


def star(colour, empty=False):
    s = Svg()
    d = rounded_star(50, 54, 46, 21, round_k=0.16)
    if empty:
        s.raw('<path d="%s" fill="#cbc3b8" fill-opacity="0.75" stroke="#8a7f72" stroke-width="%s" '
              'stroke-linejoin="round"/>' % (d, f(STROKE)))
        s.raw('<path d="%s" fill="none" stroke="#ffffff" stroke-width="2.5" opacity="0.5"/>'
              % rounded_star(50, 54, 36, 16, round_k=0.16))
        return s.text()
    fill = (s.radial("#ffffff", "#9fc3f0", 0.35, 0.3, 0.8) if colour == STAR_COLOURS["star_platinum"]
            else s.lit(colour, light=0.4, dark=0.12))
    s.path(d, colour, fill=fill)
    p = star_points(50, 54, 44, 20)
    for i in range(10):
        a, b = p[i], p[(i + 1) % 10]
        # facets: the ones facing the top left catch the light
        lit_side = i in (0, 7, 8, 9)
        s.flat("path", "#ffffff" if lit_side else "#5a3422", opacity=0.3 if lit_side else 0.1,
               d=polygon_path([(50, 54), a, b]))
    s.highlight(36, 40, 5, 3, rot=-35, opacity=0.8)
    if colour == STAR_COLOURS["star_platinum"]:
        s.sparkle(80, 20, 10, colour="#ffffff")
        s.sparkle(20, 82, 6, colour="#ffffff")
    return s.text()


def coin():
    s = Svg()
    s.shape("circle", "#f5b400", cx=50, cy=50, r=44, fill=s.lit("#f5b400", light=0.45, dark=0.3))
    s.raw('<circle cx="50" cy="50" r="34" fill="#e9a200" stroke="#b97800" stroke-width="3"/>')
    # an embossed pizza slice
    s.raw('<path d="M50,24 L70,68 Q50,76 30,68 Z" fill="#ffd34d" stroke="#a86b00" stroke-width="3" '
          'stroke-linejoin="round"/>')
    for x, y in ((46, 50), (56, 58), (44, 64)):
        s.raw('<circle cx="%d" cy="%d" r="4" fill="#d08a00"/>' % (x, y))
    s.highlight(32, 28, 10, 5, rot=-40, opacity=0.55)
    return s.text()


# ------------------------------------------------------------------ icons

def glyph(d, colour="#ffffff"):
    s = Svg()
    s.shape("path", colour, d=d)
    return s


def icons():
    out = {}
    s = glyph("M14,50 L44,20 L44,38 L84,38 L84,62 L44,62 L44,80 Z")
    s.line([(22, 50), (42, 30)], "#ffffff", 3, opacity=0.6, smooth=False)
    out["icon_back"] = s.text()

    # a cog: teeth round a ring
    teeth = []
    for i in range(8):
        a = i * 45
        for da, r in ((-13, 30), (-8, 44), (8, 44), (13, 30)):
            t = math.radians(a + da)
            teeth.append((50 + r * math.cos(t), 50 + r * math.sin(t)))
    s = Svg()
    s.path(polygon_path(teeth) + " M50,36 A14,14 0 1 0 50.1,36 Z", "#f4f1ec", fill_rule="evenodd")
    out["icon_settings"] = s.text()

    s = Svg()  # an eraser
    s.path("M22,62 L56,20 L86,44 L58,80 L36,80 Z", "#f4f1ec")
    s.path("M22,62 L39,41 L69,65 L58,80 L36,80 Z", "#ff7f9a")
    s.line([(14, 88), (86, 88)], "#f4f1ec", 4, smooth=False)
    out["icon_clear"] = s.text()

    arrow = "M28,14 C28,8 34,6 38,9 L80,42 C86,46 86,54 80,58 L38,91 C34,94 28,92 28,86 Z"
    for name, flip, colour, off in (("icon_arrow_right", False, "#ff8f1f", False),
                                    ("icon_arrow_left", True, "#ff8f1f", False),
                                    ("icon_arrow_right_off", False, "#b9b2aa", True),
                                    ("icon_arrow_left_off", True, "#b9b2aa", True)):
        s = Svg(shadow=not off)
        kw = {"transform": "translate(100 0) scale(-1 1)"} if flip else {}
        if off:
            s.raw('<path d="%s" fill="%s" stroke="#857c72" stroke-width="%s" stroke-linejoin="round" %s/>'
                  % (arrow, colour, f(STROKE), 'transform="translate(100 0) scale(-1 1)"' if flip else ""))
        else:
            s.shape("path", colour, d=arrow, **kw)
            hl = "M34,20 L58,38" if not flip else "M66,20 L42,38"
            s.stroke_path(hl, "#ffffff", 4, opacity=0.55)
        out[name] = s.text()

    for name, colour, mouth in (("icon_like", "#7cc242", "M32,58 Q50,76 68,58"),
                                ("icon_dislike", "#6f9bc9", "M32,70 Q50,54 68,70")):
        s = Svg()
        s.shape("circle", colour, cx=50, cy=50, r=42)
        s.flat("ellipse", OUTLINE, cx=36, cy=40, rx=5, ry=7)
        s.flat("ellipse", OUTLINE, cx=64, cy=40, rx=5, ry=7)
        s.stroke_path(mouth, OUTLINE, 6)
        if name == "icon_dislike":
            s.stroke_path("M26,28 L42,32", OUTLINE, 4)
            s.stroke_path("M74,28 L58,32", OUTLINE, 4)
        s.highlight(32, 24, 10, 5, rot=-35, opacity=0.5)
        out[name] = s.text()

    s = Svg()
    s.shape("circle", "#43a047", cx=50, cy=50, r=42)
    s.stroke_path("M28,52 L44,68 L74,34", "#ffffff", 11)
    s.highlight(32, 24, 10, 5, rot=-35, opacity=0.4)
    out["icon_tick"] = s.text()
    return out


# ------------------------------------------------------------------ comforts

def comforts():
    out = {}
    # The same topping as the selected one: a gold wash inside a ring of
    # dots, apart from the blue of the row and column and the selection's
    # solid rim, so that it reads by its pattern as well as its colour.
    dots = "".join('<circle cx="%s" cy="%s" r="4.2" fill="#7a4a00"/>'
                   % (f(50 + 38 * math.cos(math.radians(a))), f(50 + 38 * math.sin(math.radians(a))))
                   for a in range(0, 360, 30))
    out["tile_same"] = tile("#ffc93c", 0.55, "#c98a00", 0.9, 3, dots)
    # A mark of that topping: a dark ring round it.
    out["pencil_ring"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" '
                          'viewBox="0 0 100 100"><circle cx="50" cy="50" r="43" fill="none" '
                          'stroke="#7a4a00" stroke-width="12"/><circle cx="50" cy="50" r="43" '
                          'fill="none" stroke="#ffc93c" stroke-width="5"/></svg>\n')
    # A round badge for the digits on the toppings.
    out["digit_badge"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" '
                          'viewBox="0 0 100 100"><circle cx="50" cy="50" r="44" fill="#2b1d12" '
                          'stroke="#ffffff" stroke-width="8"/></svg>\n')
    # Undo and redo: a hooked arrow, turned back or forward.
    hook = "M70,74 C86,58 82,30 58,26 L40,26 L40,12 L14,36 L40,60 L40,46 L58,46 C66,46 70,56 62,64 Z"
    s = glyph(hook, "#f4f1ec")
    out["icon_undo"] = s.text()
    s = Svg()
    s.shape("path", "#f4f1ec", d=hook, transform="translate(100 0) scale(-1 1)")
    out["icon_redo"] = s.text()
    # The notes switch: a pencil.
    s = Svg()
    s.path("M20,80 L26,60 L66,20 L80,34 L40,74 Z", "#f4f1ec")
    s.path("M20,80 L26,60 L40,74 Z", "#ffcf8a")
    s.path("M62,24 L66,20 L80,34 L76,38 Z", "#ff7f9a")
    out["icon_notes"] = s.text()
    # A switch of the settings, off and on.
    for name, track, knob_x in (("switch_off", "#b9b2aa", 30), ("switch_on", "#43a047", 70)):
        out[name] = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="56" viewBox="0 0 100 56">'
                     '<rect x="2" y="2" width="96" height="52" rx="26" fill="%s" stroke="#5a4636" '
                     'stroke-opacity="0.5" stroke-width="3"/>'
                     '<circle cx="%d" cy="28" r="20" fill="#ffffff" stroke="#5a4636" '
                     'stroke-opacity="0.35" stroke-width="2"/></svg>\n' % (track, knob_x))
    return out


# ------------------------------------------------------------------ backgrounds

def tablecloth(w, h, square):
    """The pizzeria tablecloth: soft red checks on cream, lit from the top left."""
    rows = []
    for y in range(0, h + square, square):
        for x in range(0, w + square, square):
            if (x // square + y // square) % 2 == 0:
                rows.append("M%d,%dh%dv%dh-%dZ" % (x, y, square, square, square))
    stripes = []
    for y in range(square // 2 - 3, h + square, square):
        stripes.append("M0,%dh%dv6h-%dZ" % (y, w, w))
    for x in range(square // 2 - 3, w + square, square):
        stripes.append("M%d,0v%dh6v-%dZ" % (x, h, h))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><linearGradient id="base" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#fff7e8"/><stop offset="1" stop-color="#f6dcc0"/></linearGradient>'
            '<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="%d" cy="%d" r="%d">'
            '<stop offset="0" stop-color="#fffaf0" stop-opacity="0.55"/>'
            '<stop offset="0.6" stop-color="#fffaf0" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#7a2a10" stop-opacity="0.18"/></radialGradient></defs>'
            '<rect width="%d" height="%d" fill="url(#base)"/>'
            '<path d="%s" fill="#e8685a" fill-opacity="0.14"/>'
            '<path d="%s" fill="#ffffff" fill-opacity="0.25"/>'
            '<rect width="%d" height="%d" fill="url(#light)"/></svg>\n'
            % (w, h, w, h, w * 0.3, h * 0.25, max(w, h) * 0.9, w, h, "".join(rows),
               "".join(stripes), w, h))


def wood(w, h, plank):
    """The board screen's table: warm planks, darker towards the edges."""
    rnd = random.Random(w)
    parts = []
    for i, x in enumerate(range(0, w, plank)):
        tone = ["#9c6434", "#935d2f", "#a36c3a", "#975f31"][i % 4]
        parts.append('<rect x="%d" y="0" width="%d" height="%d" fill="%s"/>' % (x, plank, h, tone))
        for _ in range(5):
            gx = x + rnd.uniform(10, plank - 10)
            d = "M%s,0 " % f(gx) + " ".join(
                "L%s,%s" % (f(gx + 5 * math.sin(y / 90.0 + gx)), f(y)) for y in range(0, h + 60, 60))
            parts.append('<path d="%s" fill="none" stroke="#7f4c22" stroke-width="2" opacity="0.25"/>' % d)
        parts.append('<rect x="%d" y="0" width="3" height="%d" fill="#5e3716" opacity="0.5"/>' % (x, h))
        for _ in range(2):
            kx, ky = x + rnd.uniform(20, plank - 20), rnd.uniform(0, h)
            parts.append('<ellipse cx="%s" cy="%s" rx="7" ry="11" fill="none" stroke="#6e4019" '
                         'stroke-width="2" opacity="0.3"/>' % (f(kx), f(ky)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><radialGradient id="light" gradientUnits="userSpaceOnUse" cx="%d" cy="%d" r="%d">'
            '<stop offset="0" stop-color="#ffe7c2" stop-opacity="0.3"/>'
            '<stop offset="0.55" stop-color="#ffe7c2" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#2a1206" stop-opacity="0.45"/></radialGradient></defs>'
            '%s<rect width="%d" height="%d" fill="url(#light)"/></svg>\n'
            % (w, h, w, h, w * 0.35, h * 0.3, max(w, h) * 0.85, "".join(parts), w, h))


# ------------------------------------------------------------------ logo

LETTERS = {
    "S": [[(0.62, 0.16), (0.36, 0.02), (0.1, 0.16), (0.14, 0.38), (0.5, 0.58), (0.6, 0.82), (0.34, 0.98), (0.06, 0.84)]],
    "U": [[(0.08, 0), (0.08, 0.62), (0.16, 0.88), (0.35, 0.98), (0.54, 0.88), (0.62, 0.62), (0.62, 0)]],
    "D": [[(0.08, 0.0), (0.08, 1.0)], [(0.08, 0), (0.3, 0), (0.56, 0.14), (0.64, 0.5), (0.56, 0.86), (0.3, 1), (0.08, 1)]],
    "O": [[(0.35, 0.0), (0.62, 0.2), (0.66, 0.5), (0.62, 0.8), (0.35, 1.0), (0.08, 0.8), (0.04, 0.5), (0.08, 0.2), (0.35, 0.0)]],
    "K": [[(0.08, 0), (0.08, 1)], [(0.6, 0), (0.1, 0.58)], [(0.3, 0.4), (0.62, 1)]],
    "P": [[(0.08, 1), (0.08, 0)], [(0.08, 0), (0.36, 0), (0.58, 0.1), (0.62, 0.28), (0.56, 0.46), (0.36, 0.55), (0.08, 0.55)]],
    "I": [[(0.14, 0), (0.14, 1)]],
    "Z": [[(0.06, 0), (0.62, 0), (0.06, 1), (0.64, 1)]],
    "E": [[(0.6, 0), (0.08, 0), (0.08, 1), (0.6, 1)], [(0.08, 0.5), (0.5, 0.5)]],
    "R": [[(0.08, 1), (0.08, 0)], [(0.08, 0), (0.36, 0), (0.58, 0.1), (0.62, 0.28), (0.56, 0.46), (0.36, 0.55), (0.08, 0.55)], [(0.32, 0.55), (0.62, 1)]],
    "A": [[(0.04, 1), (0.35, 0), (0.66, 1)], [(0.17, 0.64), (0.53, 0.64)]],
}
WIDTH = {"I": 0.3, "O": 0.72, "D": 0.72}
CURVED = {"S", "U", "O"}


def word(text, x, y, size, colour, arch, gap=0.16):
    """The letters of a word drawn as thick rounded strokes along an arch."""
    total = sum(WIDTH.get(ch, 0.68) + gap for ch in text) - gap
    strokes = []
    cx = x - total * size / 2
    for i, ch in enumerate(text):
        w = WIDTH.get(ch, 0.68)
        mid = cx + w * size / 2
        t = (mid - x) / (total * size / 2)
        dy = arch * t * t
        rot = math.degrees(math.atan(2 * arch * t / (total * size / 2))) * 0.8 + (3 if i % 2 else -3)
        for line in LETTERS[ch]:
            p = []
            for lx, ly in line:
                px, py = cx + lx * size, y + dy + (ly - 0.5) * size * 1.05
                r = math.radians(rot)
                ox, oy = px - mid, py - (y + dy)
                p.append((mid + ox * math.cos(r) - oy * math.sin(r), y + dy + ox * math.sin(r) + oy * math.cos(r)))
            # round letters and the bowls of D, P and R are curves; the rest are strokes
            curved = ch in CURVED or (ch in "DPR" and len(line) > 2)
            d = smooth_open(p, tension=0.9) if curved else "M" + " L".join(pts([q]) for q in p)
            strokes.append(d)
        cx += (w + gap) * size
    thick = size * 0.26
    out = []
    out += ['<path d="%s" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round" transform="translate(5 7)"/>' % (d, f(thick + 14))
            for d in strokes]
    out += ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, OUTLINE, f(thick + 12)) for d in strokes]
    out += ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, f(thick)) for d in strokes]
    out += ['<path d="%s" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round" transform="translate(-2 -3)"/>'
            % (d, f(thick * 0.25)) for d in strokes]
    return "".join(out)


def logo():
    s = Svg(640, 450, shadow=False)
    # a small whole pizza cut into a three by three grid
    cx, cy, r = 320, 150, 120
    s.raw('<circle cx="%d" cy="%d" r="%d" fill="#000000" opacity="0.2"/>' % (cx + 5, cy + 7, r))
    s.raw('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="6"/>' % (
        cx, cy, r, s.lit(CRUST, 0.3, 0.2), OUTLINE))
    s.raw('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r - 16, SAUCE))
    s.raw('<path d="%s" fill="%s"/>' % (smooth_closed(blob_points(cx, cy, r - 24, r - 24, n=18, jitter=0.03, seed=3)), s.lit(CHEESE, 0.3, 0.1)))
    for k in (-1, 1):
        x = cx + k * 34
        s.raw('<path d="M%d,%d L%d,%d M%d,%d L%d,%d" stroke="#fff6e0" stroke-width="6" '
              'stroke-linecap="round" opacity="0.9"/>' % (x, cy - 94, x, cy + 94, cx - 94, cy + k * 34, cx + 94, cy + k * 34))
    for x, y, col in ((-68, -68, "#d93a3f"), (0, -68, "#3f9a3a"), (68, -68, "#2d2632"), (-68, 0, "#3f9a3a"),
                      (0, 0, "#d93a3f"), (68, 0, "#f0b52c"), (-68, 68, "#2d2632"), (0, 68, "#f0b52c"), (68, 68, "#d93a3f")):
        s.raw('<circle cx="%d" cy="%d" r="15" fill="%s" stroke="%s" stroke-width="4"/>' % (cx + x, cy + y, s.lit(col, 0.35, 0.2), OUTLINE))
        s.raw('<ellipse cx="%d" cy="%d" rx="5" ry="3" fill="#ffffff" opacity="0.55"/>' % (cx + x - 5, cy + y - 6))
    s.raw('<path d="M%d,%d A%d,%d 0 0 1 %d,%d" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.4" stroke-linecap="round"/>' % (cx - 100, cy - 40, r - 8, r - 8, cx - 40, cy - 100))
    s.raw(word("SUDOKU", 320, 300, 74, "#e53935", arch=-14))
    s.raw(word("PIZZERIA", 320, 392, 56, "#ffb300", arch=10))
    return s.text()


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
    os.makedirs(out_dir, exist_ok=True)
    files = {}
    for name, draw in TOPPINGS.items():
        s = Svg()
        draw(s)
        files[name] = s.text()
    files.update(board_slices(*SLICES9, "slice9x9", seed=9))
    files.update(board_slices(*SLICES4, "slice4x4", seed=4))
    files.update(tiles())
    files.update(trays())
    for name, colour in STAR_COLOURS.items():
        files[name] = star(colour)
    files["star_empty"] = star(None, empty=True)
    files["coin"] = coin()
    files.update(icons())
    files.update(comforts())
    files["bg_menu_small"] = tablecloth(720, 1280, 80)
    files["bg_menu_large"] = tablecloth(1920, 1080, 96)
    files["bg_game_small"] = wood(720, 1280, 120)
    files["bg_game_large"] = wood(1920, 1080, 160)
    files["logo"] = logo()
    files.update(tutorial.sprites())
    for name, text in files.items():
        with open(os.path.join(out_dir, name + ".svg"), "w") as fh:
            fh.write(text)
    print("%d sprites written to %s" % (len(files), os.path.normpath(out_dir)))


if __name__ == "__main__":
    main()
