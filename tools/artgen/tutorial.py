"""The tutorial pages and the application icon.

Each page is one picture of a move on the board: a piece of the pizza with
its tiles, the trays below, the toppings of the game, a pointing hand and
arrows. There is no text in them; the popup shows a caption beside each.
Toppings and icons are the sprites' own drawings, placed on the page with
their gradients renamed so that many fit in one file.
"""

import math
import re

from svg import OUTLINE, STROKE, Svg, f, lighten, pts, rounded_star, smooth_open
from toppings import TOPPINGS

W, H = 600, 450
CHEESE_LIGHT, CHEESE, CHEESE_DARK = "#fff0c8", "#fde09a", "#f3c46e"
CRUST, SAUCE = "#e3a55c", "#c63b2b"
ARROW = "#ff8f1f"
TILE = 104  # one tile of the board on a page


class Page:
    """One picture made of placed drawings and raw elements."""

    def __init__(self, w=W, h=H):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.count = 0

    def raw(self, text):
        self.body.append(text)

    def place(self, drawing, x, y, size, turn=0.0, opacity=None):
        """Puts a 100-unit drawing (an Svg) with its top left at (x, y),
        `size` units wide, turned about its centre."""
        text = drawing.text()
        self.count += 1
        prefix = "p%d" % self.count
        text = re.sub(r'id="(g\d+)"', r'id="%s\1"' % prefix, text)
        text = re.sub(r'url\(#(g\d+)\)', r'url(#%s\1)' % prefix, text)
        defs = re.search(r"<defs>(.*?)</defs>", text, re.S)
        if defs:
            self.defs.append(defs.group(1))
            text = text.replace(defs.group(0), "")
        inner = text[text.index(">") + 1:text.rindex("</svg>")]
        k = size / 100.0
        transform = "translate(%s %s) scale(%s)" % (f(x), f(y), f(k) if k != int(k) else int(k))
        if turn:
            transform += " rotate(%s 50 50)" % f(turn)
        op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
        self.raw('<g transform="%s"%s>%s</g>' % (transform, op, inner))

    def topping(self, name, cx, cy, size=TILE * 0.86, opacity=None, turn=0.0):
        s = Svg()
        TOPPINGS[name](s)
        self.place(s, cx - size / 2, cy - size / 2, size, turn, opacity)

    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.extend(self.body)
        out.append("</svg>\n")
        return "\n".join(out)


# ------------------------------------------------------------------ pieces

def backdrop(p):
    """The warm card every page is drawn on."""
    p.raw('<defs><linearGradient id="card" x1="0" y1="0" x2="0.3" y2="1">'
          '<stop offset="0" stop-color="#fff8ea"/><stop offset="1" stop-color="#f6e3c2"/>'
          '</linearGradient></defs>')
    p.raw('<rect x="4" y="4" width="%d" height="%d" rx="28" fill="url(#card)" stroke="#d9b88a" '
          'stroke-width="4"/>' % (W - 8, H - 8))


def board(p, x, y, cols, rows, rim=True):
    """A piece of the pizza: crust, sauce and cheese round a grid of tiles
    with its top left tile at (x, y). Answers the centre of a tile."""
    pad = 22
    x0, y0 = x - pad, y - pad
    w, h = cols * TILE + 2 * pad, rows * TILE + 2 * pad
    if rim:
        p.raw('<rect x="%s" y="%s" width="%s" height="%s" rx="34" fill="#000000" opacity="0.18"/>'
              % (f(x0 + 4), f(y0 + 6), f(w), f(h)))
        p.raw('<rect x="%s" y="%s" width="%s" height="%s" rx="34" fill="%s" stroke="%s" '
              'stroke-width="%s"/>' % (f(x0), f(y0), f(w), f(h), CRUST, OUTLINE, f(STROKE)))
        p.raw('<rect x="%s" y="%s" width="%s" height="%s" rx="26" fill="%s"/>'
              % (f(x0 + 8), f(y0 + 8), f(w - 16), f(h - 16), SAUCE))
    p.raw('<defs><linearGradient id="cheese" x1="0" y1="0" x2="1" y2="1">'
          '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
          '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
          % (CHEESE_LIGHT, CHEESE, CHEESE_DARK))
    p.raw('<rect x="%s" y="%s" width="%s" height="%s" rx="20" fill="url(#cheese)"/>'
          % (f(x0 + 13), f(y0 + 13), f(w - 26), f(h - 26)))
    for r in range(rows):
        for c in range(cols):
            tile(p, x + c * TILE, y + r * TILE)
    return lambda c, r: (x + c * TILE + TILE / 2, y + r * TILE + TILE / 2)


def tile(p, x, y, state="normal"):
    fill, fo, stroke, so, sw = {
        "normal": ("#fff6e0", 0.3, "#7a4a20", 0.35, 3),
        "selected": ("#ffffff", 0.6, "#1f5fc8", 1, 7),
        "conflict": ("#ff4d3d", 0.28, "#e0241b", 1, 6),
    }[state]
    p.raw('<rect x="%s" y="%s" width="%s" height="%s" rx="16" fill="%s" fill-opacity="%s" '
          'stroke="%s" stroke-opacity="%s" stroke-width="%s"/>'
          % (f(x + 4), f(y + 4), f(TILE - 8), f(TILE - 8), fill, fo, stroke, so, sw))


def conflict_badge(p, x, y):
    """The tile's conflict mark, as the board shows it."""
    p.raw('<circle cx="%s" cy="%s" r="15" fill="#e0241b" stroke="#ffffff" stroke-width="4"/>'
          '<rect x="%s" y="%s" width="5" height="13" rx="2.5" fill="#ffffff"/>'
          '<circle cx="%s" cy="%s" r="3" fill="#ffffff"/>'
          % (f(x), f(y), f(x - 2.5), f(y - 10), f(x), f(y + 7.5)))


def tray(p, cx, cy, name=None, size=92, selected=False, ghost=False):
    x, y = cx - size / 2, cy - size / 2
    k = size / 100.0
    p.raw('<g transform="translate(%s %s) scale(%s)">'
          '<rect x="6.5" y="7.5" width="92" height="92" rx="14" fill="#000000" opacity="0.2"/>'
          '<rect x="4" y="4" width="92" height="92" rx="14" fill="#c98a4e" stroke="%s" '
          'stroke-width="4"/>'
          '<rect x="11" y="11" width="78" height="78" rx="9" fill="#f4dfbb" stroke="#9a6232" '
          'stroke-width="2.5"/></g>' % (f(x), f(y), f(k), OUTLINE))
    if name:
        p.topping(name, cx, cy, size * 0.74, opacity=0.35 if ghost else None)
    if selected:
        p.raw('<rect x="%s" y="%s" width="%s" height="%s" rx="15" fill="none" stroke="#ff9800" '
              'stroke-width="6"/>' % (f(x + 2), f(y + 2), f(size - 4), f(size - 4)))


def arrow(p, points, colour=ARROW, width=12):
    """A bold curved arrow along the points, its head at the last one."""
    (ax, ay), (bx, by) = points[-2], points[-1]
    ang = math.atan2(by - ay, bx - ax)
    head = 30
    back = (bx - head * 0.8 * math.cos(ang), by - head * 0.8 * math.sin(ang))
    line = points[:-1] + [back]
    d = smooth_open(line)
    tip = [(bx, by),
           (bx - head * math.cos(ang) + head * 0.62 * math.sin(ang),
            by - head * math.sin(ang) - head * 0.62 * math.cos(ang)),
           (bx - head * math.cos(ang) - head * 0.62 * math.sin(ang),
            by - head * math.sin(ang) + head * 0.62 * math.cos(ang))]
    tip_d = "M" + " L".join(pts([q]) for q in tip) + "Z"
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
          'stroke-linejoin="round"/>' % (d, OUTLINE, f(width + 8)))
    p.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
          % (tip_d, colour, OUTLINE))
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
          'stroke-linejoin="round"/>' % (d, colour, f(width)))
    p.raw('<path d="%s" fill="%s"/>' % (tip_d, colour))


def hand_drawing():
    """A pointing hand, the fingertip at the top left (32, 4) of its frame."""
    s = Svg()
    skin = "#f8c9a0"
    s.union([("rect", {"x": 22, "y": 4, "width": 21, "height": 60, "rx": 10.5}),
             ("path", {"d": "M20,50 C20,42 28,40 34,42 L78,44 C90,45 92,56 90,66 L86,90 "
                            "C84,98 76,102 66,102 L40,102 C28,102 20,94 20,84 Z"}),
             ("ellipse", {"cx": 47, "cy": 50, "rx": 10, "ry": 11}),
             ("ellipse", {"cx": 63, "cy": 51, "rx": 10, "ry": 11}),
             ("ellipse", {"cx": 78, "cy": 54, "rx": 9.5, "ry": 10.5}),
             ("path", {"d": "M22,62 C10,62 4,70 8,78 L18,90 L24,70 Z"})], skin)
    # the folded fingers' creases, the nail and the sleeve
    for x in (55, 71):
        s.line([(x, 46), (x, 58)], "#c9835c", 2.5, opacity=0.8, smooth=False)
    s.flat("rect", "#ffe7d4", x=27, y=8, width=11, height=12, rx=5.5)
    s.shape("rect", "#2f8fe0", x=26, y=98, width=60, height=18, rx=6)
    s.highlight(30, 26, 3, 9, opacity=0.5)
    s.line([(32, 104), (80, 104)], "#ffffff", 3, opacity=0.45, smooth=False)
    return s


def hand(p, tipx, tipy, size=120, turn=0.0):
    """The hand with its fingertip at (tipx, tipy)."""
    k = size / 100.0
    # the tip sits at (32, 4) of the drawing; turning is about its centre
    t = math.radians(turn)
    dx, dy = 32 - 50, 4 - 50
    rx, ry = dx * math.cos(t) - dy * math.sin(t), dx * math.sin(t) + dy * math.cos(t)
    p.place(hand_drawing(), tipx - (50 + rx) * k, tipy - (50 + ry) * k, size, turn)


def tap_rings(p, x, y, r=26):
    """Marks of a tap round a fingertip."""
    for i, a in enumerate(range(-150, 1, 30)):
        t = math.radians(a)
        x0, y0 = x + r * math.cos(t), y + r * math.sin(t)
        x1, y1 = x + (r + 14) * math.cos(t), y + (r + 14) * math.sin(t)
        p.raw('<path d="M%s,%s L%s,%s" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
              '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
              % (f(x0), f(y0), f(x1), f(y1), f(x0), f(y0), f(x1), f(y1), ARROW))


def step_mark(p, x, y, n):
    """A round badge with n dots: the order of two moves, without words."""
    p.raw('<circle cx="%s" cy="%s" r="20" fill="#2f8fe0" stroke="%s" stroke-width="4"/>'
          % (f(x), f(y), OUTLINE))
    for i in range(n):
        dx = (i - (n - 1) / 2) * 11
        p.raw('<circle cx="%s" cy="%s" r="4.5" fill="#ffffff"/>' % (f(x + dx), f(y)))


def cross(p, x, y, r=16):
    p.raw('<path d="M%s,%s L%s,%s M%s,%s L%s,%s" stroke="%s" stroke-width="16" '
          'stroke-linecap="round"/>' % (f(x - r), f(y - r), f(x + r), f(y + r), f(x + r), f(y - r),
                                        f(x - r), f(y + r), OUTLINE))
    p.raw('<path d="M%s,%s L%s,%s M%s,%s L%s,%s" stroke="#e0241b" stroke-width="9" '
          'stroke-linecap="round"/>' % (f(x - r), f(y - r), f(x + r), f(y + r), f(x + r), f(y - r),
                                        f(x - r), f(y + r)))


def puff(p, x, y):
    """A little cloud where a topping vanished."""
    for dx, dy, r in ((-14, 4, 13), (0, -8, 16), (15, 3, 12), (2, 10, 12)):
        p.raw('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="#c9b79c" stroke-width="3"/>'
              % (f(x + dx), f(y + dy), f(r)))
    for dx, dy, r in ((-14, 4, 10), (0, -8, 13), (15, 3, 9), (2, 10, 9)):
        p.raw('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (f(x + dx), f(y + dy), f(r)))


def mini(p, name, cx, cy):
    """A pencil mark: a small topping in a ninth of a tile."""
    p.topping(name, cx, cy, TILE * 0.3)


# ------------------------------------------------------------------ the pages

TRAY_Y = 372


def tray_row(p, names, highlight=None, ghost=None, x0=96, gap=102):
    centres = []
    for i, name in enumerate(names):
        cx = x0 + i * gap
        tray(p, cx, TRAY_Y, name, selected=(i == highlight), ghost=(i == ghost))
        centres.append((cx, TRAY_Y))
    return centres


def page_drag():
    """Drag a topping from its tray onto an empty tile."""
    p = Page()
    backdrop(p)
    at = board(p, 92, 44, 4, 2)
    p.topping("tomato", *at(0, 0))
    p.topping("blackOlive", *at(2, 0))
    p.topping("pepperoni", *at(3, 1))
    trays = tray_row(p, ["tomato", "mushroom", "blackOlive", "pepperoni", "pineapple"], ghost=1)
    tx, ty = at(1, 1)
    sx, sy = trays[1]
    arrow(p, [(sx - 30, sy - 40), (sx - 70, sy - 110), (tx - 48, ty + 6)])
    p.topping("mushroom", tx + 4, ty - 4, TILE * 0.95)
    hand(p, tx + 18, ty + 22, 104, turn=-20)
    return p.text()


def page_neighbour():
    """Dropped on a filled tile, the topping goes to the neighbour on the
    side of the drop."""
    p = Page()
    backdrop(p)
    at = board(p, 92, 150, 4, 2)
    fx, fy = at(1, 0)
    p.topping("pepperoni", fx, fy)
    p.topping("tomato", *at(0, 1))
    p.topping("pineapple", *at(3, 1))
    nx, ny = at(2, 0)
    p.topping("mushroom", nx, ny)
    # the drop: on the right half of the filled tile, where a ring marks it
    dx, dy = fx + 28, fy + 4
    p.raw('<circle cx="%s" cy="%s" r="26" fill="#ffffff" fill-opacity="0.45" stroke="%s" '
          'stroke-width="5"/>' % (f(dx), f(dy), ARROW))
    p.topping("mushroom", dx, dy - 6, TILE * 0.62, opacity=0.6)
    arrow(p, [(dx - 6, dy - 40), (dx + 10, 58), (nx + 30, 52), (nx + 10, ny - 44)], width=11)
    hand(p, dx + 4, dy + 14, 104, turn=-10)
    return p.text()


def page_remove():
    """Drag a topping off the pizza to take it away."""
    p = Page()
    backdrop(p)
    at = board(p, 60, 96, 3, 2)
    p.topping("tomato", *at(0, 0))
    p.topping("pineapple", *at(2, 1))
    sx, sy = at(1, 0)
    tile(p, sx - TILE / 2, sy - TILE / 2, "selected")
    p.topping("mushroom", sx, sy, opacity=0.3)
    ox, oy = 492, 150
    arrow(p, [(sx + 40, sy - 8), (sx + 150, sy - 60), (ox - 44, oy - 6)], width=11)
    puff(p, ox + 18, oy + 6)
    p.topping("mushroom", ox + 4, oy - 2, TILE * 0.7, opacity=0.85, turn=20)
    hand(p, ox + 12, oy + 26, 104, turn=-16)
    return p.text()


def page_marks():
    """Tap a tile to select it, then tap trays to pencil small marks in it."""
    p = Page()
    backdrop(p)
    at = board(p, 92, 44, 4, 2)
    p.topping("pepperoni", *at(0, 0))
    p.topping("blackOlive", *at(3, 0))
    p.topping("pineapple", *at(0, 1))
    sx, sy = at(1, 1)
    tile(p, sx - TILE / 2, sy - TILE / 2, "selected")
    # two marks already pencilled: top left and top right of the tile's ninths
    third = TILE / 3.2
    mini(p, "tomato", sx - third, sy - third)
    mini(p, "mushroom", sx + third, sy - third)
    # a mark also in the neighbour, to show many marks fit
    ox, oy = at(2, 1)
    mini(p, "tomato", ox - third, oy - third)
    mini(p, "mushroom", ox, oy - third)
    mini(p, "blackOlive", ox + third, oy - third)
    trays = tray_row(p, ["tomato", "mushroom", "blackOlive", "pepperoni", "pineapple"], highlight=1)
    step_mark(p, sx - 38, sy + 44, 1)
    hand(p, sx + 16, sy + 14, 96, turn=-10)
    tx, ty = trays[1]
    step_mark(p, tx - 46, ty - 56, 2)
    tap_rings(p, tx + 6, ty - 6, 34)
    hand(p, tx + 6, ty - 6, 96, turn=-6)
    return p.text()


def page_conflict():
    """The same topping twice in a row, column or box: both are marked."""
    p = Page()
    backdrop(p)
    at = board(p, 92, 96, 4, 2)
    ax, ay = at(0, 0)
    bx, by = at(3, 0)
    for x, y in ((ax, ay), (bx, by)):
        tile(p, x - TILE / 2, y - TILE / 2, "conflict")
    p.raw('<path d="M%s,%s L%s,%s" stroke="#e0241b" stroke-width="8" stroke-linecap="round" '
          'opacity="0.75"/>' % (f(ax + 46), f(ay), f(bx - 46), f(by)))
    p.topping("tomato", ax, ay)
    p.topping("tomato", bx, by)
    p.topping("mushroom", *at(1, 0))
    p.topping("blackOlive", *at(2, 0))
    p.topping("pepperoni", *at(1, 1))
    p.topping("pineapple", *at(3, 1))
    for x, y in ((ax, ay), (bx, by)):
        conflict_badge(p, x + 36, y - 36)
    return p.text()


def page_reward():
    """A finished pizza earns coins and stars."""
    p = Page()
    backdrop(p)
    # a whole little pizza, every tile filled
    cx, cy, r = 196, 226, 150
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="#000000" opacity="0.2"/>' % (cx + 5, cy + 7, r))
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="5"/>'
          % (cx, cy, r, CRUST, OUTLINE))
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r - 16, SAUCE))
    p.raw('<defs><radialGradient id="melt" cx="0.4" cy="0.35" r="0.7">'
          '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
          '</defs>' % (CHEESE_LIGHT, CHEESE_DARK))
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="url(#melt)"/>' % (cx, cy, r - 24))
    names = ["tomato", "mushroom", "blackOlive", "pepperoni", "pineapple", "ham", "prawn",
             "redOnion", "brocolli"]
    step = 74
    for i, name in enumerate(names):
        x = cx + (i % 3 - 1) * step
        y = cy + (i // 3 - 1) * step
        p.topping(name, x, y, 66)
    # coins spring from it towards the purse, stars above
    coin_d = Svg()
    coin_draw(coin_d)
    for x, y, s in ((372, 236, 56), (420, 186, 62), (452, 262, 58), (510, 214, 66)):
        p.place(coin_d, x - s / 2, y - s / 2, s)
    arrow(p, [(318, 300), (400, 330), (470, 322)], width=10)
    stack_x, stack_y = 492, 368
    for i in range(4):
        p.raw('<ellipse cx="%d" cy="%d" rx="40" ry="13" fill="#e9a200" stroke="%s" stroke-width="4"/>'
              % (stack_x, stack_y - i * 13, OUTLINE))
    p.raw('<ellipse cx="%d" cy="%d" rx="30" ry="8" fill="#ffd34d"/>' % (stack_x, stack_y - 39))
    for i, x in enumerate((372, 436, 500)):
        star_d = Svg()
        star_draw(star_d, "#ffc61f")
        p.place(star_d, x - 30, 56 + (i == 1) * -12, 60)
    return p.text()


def coin_draw(s):
    s.shape("circle", "#f5b400", cx=50, cy=50, r=44, fill=s.lit("#f5b400", light=0.45, dark=0.3))
    s.raw('<circle cx="50" cy="50" r="34" fill="#e9a200" stroke="#b97800" stroke-width="3"/>')
    s.raw('<path d="M50,24 L70,68 Q50,76 30,68 Z" fill="#ffd34d" stroke="#a86b00" stroke-width="3" '
          'stroke-linejoin="round"/>')
    s.highlight(32, 28, 10, 5, rot=-40, opacity=0.55)


def star_draw(s, colour):
    s.path(rounded_star(50, 54, 46, 21, round_k=0.16), colour, fill=s.lit(colour, light=0.4, dark=0.12))
    s.highlight(36, 40, 5, 3, rot=-35, opacity=0.8)


PAGES = [page_drag, page_neighbour, page_remove, page_marks, page_conflict, page_reward]


def app_icon():
    """A whole pizza with a few toppings on a tomato-red rounded square."""
    p = Page(256, 256)
    p.raw('<defs><linearGradient id="bg" x1="0" y1="0" x2="0.4" y2="1">'
          '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="#b3261e"/>'
          '</linearGradient></defs>' % lighten("#e53935", 0.15))
    p.raw('<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#bg)" stroke="%s" '
          'stroke-width="6"/>' % OUTLINE)
    cx, cy, r = 128, 130, 98
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="#000000" opacity="0.25"/>' % (cx + 5, cy + 7, r))
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="6"/>'
          % (cx, cy, r, CRUST, OUTLINE))
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r - 13, SAUCE))
    p.raw('<defs><radialGradient id="melt" cx="0.4" cy="0.35" r="0.7">'
          '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
          '</defs>' % (CHEESE_LIGHT, CHEESE_DARK))
    p.raw('<circle cx="%d" cy="%d" r="%d" fill="url(#melt)"/>' % (cx, cy, r - 20))
    # the grid's lines, faintly: a Sudoku as well as a pizza
    for k in (-1, 1):
        x = cx + k * 26
        p.raw('<path d="M%d,%d L%d,%d M%d,%d L%d,%d" stroke="#fff6e0" stroke-width="5" '
              'stroke-linecap="round" opacity="0.85"/>' % (x, cy - 72, x, cy + 72, cx - 72,
                                                            cy + k * 26, cx + 72, cy + k * 26))
    for name, x, y in (("pepperoni", -52, -52), ("mushroom", 52, -52), ("pepperoni", 0, 0),
                       ("blackOlive", -52, 52), ("mushroom", 52, 52), ("blackOlive", 0, -52),
                       ("pepperoni", 52, 0)):
        p.topping(name, cx + x, cy + y, 50)
    p.raw('<path d="M%d,%d A%d,%d 0 0 1 %d,%d" fill="none" stroke="#ffffff" stroke-width="5" '
          'opacity="0.45" stroke-linecap="round"/>' % (cx - 80, cy - 34, r - 6, r - 6, cx - 34,
                                                       cy - 80))
    return p.text()


def sprites():
    out = {"tutorial_%d" % (i + 1): page() for i, page in enumerate(PAGES)}
    out["app_icon"] = app_icon()
    return out
