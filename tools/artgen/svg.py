"""Small drawing kit for the game's SVG sprites.

Every sprite is flat cartoon art: a dark outline of one width, a soft
gradient lit from the top left, white highlights at the top left and a soft
drop shadow to the bottom right. Only what SDL2_image's SVG rasteriser draws
correctly is written: paths and basic shapes, linear and radial gradients,
opacity. No text, filters, masks, clip paths, <use> or CSS.
"""

import math
import random

OUTLINE = "#3a2214"
STROKE = 4.0  # the one outline width, in units of a 100-unit sprite
SHADOW = (2.5, 3.5)  # light from the top left
WARM_SHADE = "#5a3422"  # shaded sides turn warm brown, never grey


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def luminance(c):
    r, g, b = _rgb(c)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0


GOLD_DARK, GOLD_MID, GOLD_LIGHT = "#b86a00", "#ffbf1a", "#fffbd6"


def to_gold(c):
    """The colour a part takes in the golden version of a topping: the same
    lightness on a gold ramp, lifted so that dark parts still shine."""
    if c in (OUTLINE, "none") or not c.startswith("#"):
        return "#6b3c00" if c == OUTLINE else c
    lum = 0.45 + 0.55 * luminance(c)
    if lum < 0.65:
        return mix(GOLD_DARK, GOLD_MID, (lum - 0.4) / 0.25)
    return mix(GOLD_MID, GOLD_LIGHT, (lum - 0.65) / 0.35)


def f(x):
    """Short number text: the files stay small."""
    s = "%.1f" % x
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    d = "M%s,%s" % (f(points[0][0]), f(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = (points[(i - 1) % n], points[i], points[(i + 1) % n],
                          points[(i + 2) % n])
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C%s %s %s" % (pts([c1]), pts([c2]), pts([p2]))
    return d + "Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = "M%s" % pts([points[0]])
    for i in range(n - 1):
        p0, p1, p2 = points[max(i - 1, 0)], points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C%s %s %s" % (pts([c1]), pts([c2]), pts([p2]))
    return d


def polygon_path(points):
    return "M" + " L".join(pts([p]) for p in points) + "Z"


def ribbon_points(centre, widths):
    """Outline points of a band of varying half-width around a centre line."""
    left, right = [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        a, b = centre[max(i - 1, 0)], centre[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        w = widths(i / (n - 1)) if callable(widths) else widths
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def offset_line(centre, off):
    n = len(centre)
    out = []
    for i, (x, y) in enumerate(centre):
        a, b = centre[max(i - 1, 0)], centre[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        o = off(i / (n - 1)) if callable(off) else off
        out.append((x - dy / ln * o, y + dx / ln * o))
    return out


def blob_points(cx, cy, rx, ry, n=12, jitter=0.08, seed=1, rot=0.0):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jitter, jitter)
        x, y = math.cos(a) * rx * k, math.sin(a) * ry * k
        c, s = math.cos(rot), math.sin(rot)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def star_points(cx, cy, outer, inner, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star(cx, cy, outer, inner, n=5, rot=-90.0, round_k=0.18):
    """A star whose tips and notches are softly rounded."""
    p = star_points(cx, cy, outer, inner, n, rot)
    d = ""
    m = len(p)
    for i in range(m):
        a, b, c = p[i - 1], p[i], p[(i + 1) % m]
        s = (b[0] + (a[0] - b[0]) * round_k, b[1] + (a[1] - b[1]) * round_k)
        e = (b[0] + (c[0] - b[0]) * round_k, b[1] + (c[1] - b[1]) * round_k)
        d += ("M" if i == 0 else "L") + pts([s]) + "Q" + pts([b]) + " " + pts([e])
    return d + "Z"


def arc_points(cx, cy, r, a0, a1, n=24, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rotate(points, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


class Svg:
    """One sprite being drawn. Shapes given with `shape` get the outline, the
    lit gradient and a drop shadow; `flat` shapes are details on top."""

    def __init__(self, w=100, h=100, pal=None, shadow=True, view=None):
        self.w, self.h = w, h
        self.view = view or (0, 0, w, h)
        self.pal = pal or (lambda c: c)
        self.grads = {}
        self.defs = []
        self.silhouette = []
        self.body = []
        self.shadow = shadow
        self.turn = 0.0  # degrees the whole drawing is turned about the centre
        self.zoom = 1.0  # and its scale about the centre
        self.overlay = []  # drawn last, outside the turn (glints)

    # colours and gradients -------------------------------------------------
    def c(self, colour):
        return self.pal(colour)

    def lit(self, colour, light=0.3, dark=0.14, angle=None):
        """A fill lit from the top left (a gradient over the shape's box)."""
        colour = self.c(colour)
        key = ("lit", colour, light, dark, angle)
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            self.grads[key] = gid
            x1, y1, x2, y2 = (0.15, 0.0, 0.85, 1.0) if angle is None else angle
            self.defs.append(
                '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>'
                % (gid, f(x1), f(y1), f(x2), f(y2), lighten(colour, light), colour,
                   mix(colour, WARM_SHADE, dark)))
        return "url(#%s)" % self.grads[key]

    def radial(self, inner, outer, cx=0.35, cy=0.3, r=0.75):
        inner, outer = self.c(inner), self.c(outer)
        key = ("rad", inner, outer, cx, cy, r)
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            self.grads[key] = gid
            self.defs.append(
                '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                '</radialGradient>' % (gid, f(cx), f(cy), f(r), f(cx), f(cy), inner, outer))
        return "url(#%s)" % self.grads[key]

    def linear_user(self, stops, x1, y1, x2, y2):
        """A gradient in sprite coordinates (shared by the board slices)."""
        key = ("user", tuple(stops), x1, y1, x2, y2)
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            self.grads[key] = gid
            s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), self.c(c))
                        for o, c in stops)
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" '
                             'x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                             % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % self.grads[key]

    # elements --------------------------------------------------------------
    @staticmethod
    def _el(tag, attrs):
        parts = []
        for k, v in attrs.items():
            k = k.rstrip("_").replace("_", "-")
            parts.append('%s="%s"' % (k, f(v) if isinstance(v, float) else v))
        return "<%s %s/>" % (tag, " ".join(parts))

    def shape(self, tag, colour, fill=None, outline=True, shade=True, **attrs):
        """An outlined, lit part of the silhouette."""
        a = dict(attrs)
        a["fill"] = fill or (self.lit(colour) if shade else self.c(colour))
        if outline:
            a["stroke"] = self.c(OUTLINE)
            a["stroke_width"] = STROKE
            a["stroke_linejoin"] = "round"
            a["stroke_linecap"] = "round"
        self.body.append(self._el(tag, a))
        self.silhouette.append((tag, attrs, outline))

    def path(self, d, colour, **kw):
        self.shape("path", colour, d=d, **kw)

    def union(self, items, colour, fill=None):
        """Several parts drawn as one outlined mass: outlines first, then all
        fills, so only the outer edge shows the outline."""
        for tag, attrs in items:
            a = dict(attrs, fill=self.c(OUTLINE), stroke=self.c(OUTLINE),
                     stroke_width=2 * STROKE, stroke_linejoin="round")
            self.body.append(self._el(tag, a))
            self.silhouette.append((tag, dict(attrs, stroke_width=2 * STROKE), "wide"))
        for tag, attrs in items:
            self.body.append(self._el(tag, dict(attrs, fill=fill or self.lit(colour))))

    def flat(self, tag, colour, opacity=None, **attrs):
        a = dict(attrs)
        a["fill"] = self.c(colour) if colour not in ("none",) else "none"
        if opacity is not None:
            a["opacity"] = opacity
        self.body.append(self._el(tag, a))

    def line(self, points, colour, width, opacity=None, smooth=True, cap="round"):
        d = smooth_open(points) if smooth else "M" + " L".join(pts([p]) for p in points)
        a = {"d": d, "fill": "none", "stroke": self.c(colour), "stroke_width": width,
             "stroke_linecap": cap, "stroke_linejoin": "round"}
        if opacity is not None:
            a["opacity"] = opacity
        self.body.append(self._el("path", a))

    def stroke_path(self, d, colour, width, opacity=None):
        a = {"d": d, "fill": "none", "stroke": self.c(colour), "stroke_width": width,
             "stroke_linecap": "round", "stroke_linejoin": "round"}
        if opacity is not None:
            a["opacity"] = opacity
        self.body.append(self._el("path", a))

    def highlight(self, cx, cy, rx, ry, rot=0.0, opacity=0.55):
        a = {"cx": cx, "cy": cy, "rx": rx, "ry": ry, "fill": "#ffffff", "opacity": opacity}
        if rot:
            a["transform"] = "rotate(%s %s %s)" % (f(rot), f(cx), f(cy))
        self.body.append(self._el("ellipse", a))

    def sparkle(self, cx, cy, r, colour="#ffffff"):
        """A four-pointed glint: the mark of the precious toppings."""
        d = rounded_star(cx, cy, r, r * 0.28, n=4, rot=-90.0, round_k=0.12)
        self.body.append(self._el("path", {"d": d, "fill": colour, "stroke": "#8a5200",
                                           "stroke_width": 1.5, "stroke_linejoin": "round"}))

    def raw(self, text):
        self.body.append(text)

    # output ----------------------------------------------------------------
    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
               'viewBox="%s">' % (f(self.w), f(self.h), " ".join(f(v) for v in self.view))]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        cx, cy = f(self.w / 2), f(self.h / 2)
        turn = ('<g transform="translate(%s %s) rotate(%s) scale(%s) translate(-%s -%s)">'
                % (cx, cy, f(self.turn), self.zoom, cx, cy)
                if self.turn or self.zoom != 1.0 else "<g>")
        if self.shadow and self.silhouette:
            out.append('<g transform="translate(%s %s)" fill="#000000" stroke="#000000" '
                       'opacity="0.2">' % (f(SHADOW[0]), f(SHADOW[1])))
            out.append(turn)
            for tag, attrs, outline in self.silhouette:
                a = dict(attrs)
                a.pop("fill", None)
                if outline:
                    a.setdefault("stroke_width", STROKE)
                else:
                    a["stroke"] = "none"
                out.append(self._el(tag, a))
            out.append("</g></g>")
        out.append(turn)
        out.extend(self.body)
        out.append("</g>")
        out.extend(self.overlay)
        out.append("</svg>\n")
        return "\n".join(out)
