"""The 58 topping pictures. Each function draws one topping on a 100-unit
square; the golden toppings draw their ordinary counterpart through the gold
palette and add glints."""

import math
import random

from svg import (OUTLINE, arc_points, blob_points, darken, offset_line, polygon_path,
                 ribbon_points, smooth_closed, smooth_open, to_gold)

CREAM = "#fff4dc"


def circle(cx, cy, r):
    return ("circle", {"cx": cx, "cy": cy, "r": r})


def wave(x0, y0, x1, y1, amp, waves, n=40):
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    return [(x0 + dx * t + nx * amp * math.sin(2 * math.pi * waves * t),
             y0 + dy * t + ny * amp * math.sin(2 * math.pi * waves * t))
            for t in (i / n for i in range(n + 1))]


def dots(s, colour, points, r, opacity=None):
    for x, y in points:
        s.flat("circle", colour, opacity=opacity, cx=x, cy=y, r=r)


# --------------------------------------------------------------------------- meat

def bacon(s):
    c = wave(18, 78, 82, 24, 7, 1.5)
    s.path(smooth_closed(ribbon_points(c, 12)[::2]), "#c9474b")
    s.line(offset_line(c, 5.5)[1:-1], "#f7dcc8", 4.5)
    s.line(offset_line(c, -5.5)[2:-2], "#f7dcc8", 3.5)
    s.line(offset_line(c, -0.5)[3:-3], "#9c2b33", 2.5, opacity=0.7)
    s.line(offset_line(c, 10)[4:18], "#ffffff", 2.5, opacity=0.45)


def ham(s):
    # a square deli slice with its fat edge and one corner folded back
    outer = "M20,14 L80,10 Q88,10 88,18 L88,60 L62,88 L20,86 Q12,86 12,78 L12,22 Q12,14 20,14 Z"
    s.path(outer, "#f9d3d0")
    inner = "M24,21 L77,18 Q81,18 81,22 L81,58 L60,80 L24,79 Q19,79 19,74 L19,26 Q19,21 24,21 Z"
    s.path(inner, "#ec8a94", outline=False)
    s.line([(26, 36), (40, 30), (56, 34), (70, 28)], "#f8c4c8", 3.5, opacity=0.9)
    s.line([(28, 58), (42, 52), (54, 58)], "#f8c4c8", 3.5, opacity=0.9)
    s.path("M88,60 L62,88 L64,64 Z", "#f6bcc0")
    s.highlight(30, 24, 9, 3, rot=-5, opacity=0.5)


def pepperoni(s):
    # two thick slices, one overlapping the other: cupped tops and cut sides
    for cx, cy, r in ((38, 36, 25), (60, 60, 28)):
        s.path("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s Z" % (
            cx - r, cy, cx - r, cy + 7, r, r * 0.78, cx + r, cy + 7, cx + r, cy), "#9e2229", shade=False)
        s.shape("ellipse", "#d93a3f", cx=cx, cy=cy, rx=r, ry=r * 0.78)
        s.flat("ellipse", "#c52c33", cx=cx + 1, cy=cy + 1.5, rx=r * 0.76, ry=r * 0.56)
        dots(s, "#8f1e25", [(cx - 9, cy - 3), (cx + 7, cy - 7), (cx + 8, cy + 7), (cx - 4, cy + 8)], r * 0.13)
        dots(s, "#f3907a", [(cx - 13, cy + 6), (cx + 14, cy), (cx, cy - 12)], r * 0.07)
        s.highlight(cx - r * 0.45, cy - r * 0.45, r * 0.3, r * 0.14, rot=-25)


def chorizo(s):
    # a horseshoe of cured sausage with a string tie and a cut end
    c = arc_points(50, 56, 28, 160, 380, 30)
    s.path(smooth_closed(ribbon_points(c, 12)[::2]), "#a8322a")
    rnd = random.Random(6)
    for x, y in c[2:-3:2]:
        s.flat("ellipse", "#f0c7b0", cx=x + rnd.uniform(-5, 5), cy=y + rnd.uniform(-5, 5),
               rx=2.6, ry=1.8, opacity=0.9)
    s.line(offset_line(c, 8)[6:22], "#ffffff", 2.5, opacity=0.35)
    end = c[-1]
    s.shape("ellipse", "#d9564a", cx=end[0], cy=end[1], rx=8, ry=12, transform="rotate(20 %s %s)" % (round(end[0], 1), round(end[1], 1)))
    dots(s, "#f6d2c0", [(end[0] - 2, end[1] - 4), (end[0] + 2, end[1] + 3)], 2)
    st = c[0]
    s.line([(st[0] - 6, st[1] + 2), (st[0] - 13, st[1] + 10)], "#efe2c4", 3.5)
    s.line([(st[0] - 6, st[1] + 2), (st[0] - 3, st[1] + 13)], "#efe2c4", 3.5)


def tandoori_chicken(s):
    # a drumstick: spiced meat and a white bone end
    s.shape("path", "#f5eedc", d="M58,58 L74,74 A7,7 0 1 1 84,86 A7,7 0 1 1 72,82 L56,66 Z")
    meat = [(18, 30), (30, 14), (50, 14), (64, 28), (68, 48), (62, 64), (50, 66), (34, 56), (20, 46)]
    s.path(smooth_closed(meat), "#d9542c")
    for a, b in [((30, 26), (38, 22)), ((46, 40), (56, 36)), ((28, 44), (36, 42)), ((52, 56), (58, 52))]:
        s.line([a, b], "#6e2a14", 3.5, opacity=0.75)
    dots(s, "#5caa3a", [(42, 28), (58, 46), (36, 52)], 2.2)
    s.highlight(30, 24, 8, 4, rot=-45)


def quail_egg(s):
    egg = [(50, 12), (68, 22), (76, 48), (70, 76), (50, 88), (30, 76), (24, 48), (32, 22)]
    s.path(smooth_closed(egg), "#efe0c2")
    rnd = random.Random(22)
    for _ in range(14):
        x, y = rnd.uniform(32, 68), rnd.uniform(22, 80)
        if ((x - 50) / 22) ** 2 + ((y - 50) / 34) ** 2 < 0.8:
            s.flat("ellipse", "#6e4a2c", cx=x, cy=y, rx=rnd.uniform(1.5, 4.5), ry=rnd.uniform(1.2, 3),
                   transform="rotate(%d %d %d)" % (rnd.randint(0, 180), x, y))
    s.highlight(38, 28, 6, 9, rot=20, opacity=0.6)


def turkey_dinosaurs(s):
    # a breaded long-necked dinosaur nugget
    d = [(10, 76), (24, 62), (40, 54), (54, 50), (62, 36), (64, 20), (72, 12), (84, 14), (86, 22),
         (76, 26), (74, 42), (76, 58), (80, 74), (74, 80), (68, 72), (60, 76), (58, 86), (50, 86),
         (46, 76), (36, 76), (34, 86), (26, 86), (24, 74)]
    s.path(smooth_closed(d, tension=0.85), "#e2a24a")
    rnd = random.Random(40)
    for _ in range(16):
        x, y = rnd.uniform(30, 72), rnd.uniform(56, 74)
        s.flat("circle", rnd.choice(["#b86f24", "#f5cc7a"]), cx=x, cy=y, r=1.6)
    dots(s, "#b86f24", [(68, 30), (70, 46), (26, 70)], 1.6)
    s.flat("circle", OUTLINE, cx=77, cy=18, r=2.2)
    s.highlight(44, 58, 8, 3, rot=-20)


def venison(s):
    # a seared steak with its fat rim and a sprig of rosemary
    steak = [(16, 46), (26, 24), (50, 18), (72, 22), (86, 40), (82, 64), (64, 80), (40, 82),
             (30, 68), (36, 54), (26, 58)]
    s.path(smooth_closed(steak), "#f3dccb")
    inner = [(24, 46), (32, 29), (50, 25), (70, 29), (79, 42), (76, 62), (62, 74), (44, 75),
             (37, 66), (42, 52), (30, 52)]
    s.path(smooth_closed(inner), "#7c2a26", outline=False)
    for x0 in (44, 56, 68):
        s.line([(x0 - 8, 34), (x0 + 4, 66)], "#3e1410", 4, opacity=0.55)
    s.line([(26, 86), (50, 62), (70, 50)], "#3f6b2a", 3.5)
    for i in range(5):
        x, y = 32 + i * 8, 80 - i * 6.4
        s.line([(x, y), (x - 4, y - 7)], "#5c9a3a", 3)
        s.line([(x, y), (x + 6, y + 3)], "#5c9a3a", 3)
    s.highlight(40, 32, 8, 3, rot=-15, opacity=0.4)


def spicy_meatball(s):
    s.path(smooth_closed(blob_points(50, 58, 32, 30, n=14, jitter=0.06, seed=5)), "#7b4a2d")
    sauce = [(24, 46), (34, 32), (52, 28), (70, 34), (78, 46), (72, 54), (66, 50), (62, 60),
             (56, 52), (46, 56), (40, 50), (30, 54)]
    s.path(smooth_closed(sauce), "#d7312a")
    dots(s, "#5a3420", [(40, 70), (58, 76), (68, 66), (30, 64)], 2.2)
    dots(s, "#5caa3a", [(44, 40), (60, 38), (54, 46)], 2.2)
    # a small hot chilli stuck on top
    s.path("M56,26 C62,14 72,10 80,12 C76,16 70,22 62,30 Z", "#e3261f")
    s.line([(56, 26), (50, 22)], "#3d7a2a", 3.5)
    s.highlight(38, 38, 6, 3, rot=-30)


def curried_goat(s):
    # a clay bowl of curry with meat chunks
    s.path("M12,48 C14,80 34,90 50,90 C66,90 86,80 88,48 Z", "#b5562f")
    s.shape("ellipse", "#c9772a", cx=50, cy=48, rx=38, ry=14)
    for x, y, r in [(38, 46, 7), (56, 44, 6), (66, 50, 5)]:
        s.shape("rect", "#7a4226", x=x - r, y=y - r * 0.8, width=2 * r, height=1.6 * r, rx=2.5)
    s.path("M22,46 C26,36 34,34 40,36 C34,40 30,44 26,50 Z", "#e3261f")
    dots(s, "#5caa3a", [(48, 52), (74, 46)], 2.2)
    s.line([(22, 62), (30, 78)], "#ffffff", 3, opacity=0.35)
    s.line([(20, 58), (80, 58)], darken("#b5562f", 0.25), 2.5, opacity=0.6, smooth=False)


# ------------------------------------------------------------------ vegetables

def black_olive(s):
    d = ("M50,16 A34,34 0 1 1 49.9,16 Z M50,37 A13,13 0 1 0 50.1,37 Z")
    s.path(d, "#2d2632", fill_rule="evenodd", fill=s.lit("#2d2632", light=0.35))
    s.line(arc_points(50, 50, 25, 195, 250, 8), "#ffffff", 4.5, opacity=0.55)
    s.flat("circle", "#ffffff", opacity=0.6, cx=66, cy=30, r=2.5)


def brocolli(s):
    s.turn = -22  # a floret lying on its side, unlike the upright toadstool
    s.zoom = 0.92
    s.path("M40,92 C42,80 42,68 36,58 L64,58 C58,68 58,80 60,92 Z", "#b6d36c")
    s.line([(50, 86), (50, 64)], "#8fb04a", 3, opacity=0.8)
    florets = [circle(28, 46, 16), circle(49, 30, 20), circle(72, 44, 16), circle(40, 56, 12),
               circle(60, 56, 12)]
    s.union(florets, "#3f9a3a")
    dots(s, "#2a7a2a", [(24, 44), (34, 50), (46, 24), (56, 34), (70, 40), (76, 50), (50, 50)], 3)
    dots(s, "#7ccc5c", [(22, 38), (42, 22), (66, 38)], 2.5)


def egg_plant(s):
    # grilled eggplant: a glossy purple body with grill stripes and a green cap
    body = [(66, 22), (76, 30), (74, 48), (64, 68), (48, 84), (28, 86), (16, 72), (20, 54), (38, 42), (52, 26)]
    s.path(smooth_closed(body), "#5b2c6f")
    for t in (0.3, 0.5, 0.7):
        x, y = 70 - 46 * t, 26 + 56 * t
        s.line([(x - 14, y - 12), (x + 14, y + 12)], "#2a0f33", 4, opacity=0.6)
    s.line([(30, 70), (42, 56)], "#ffffff", 3, opacity=0.45)
    cap = [(58, 22), (64, 30), (70, 34), (76, 32), (80, 24), (72, 16), (64, 14)]
    s.path(smooth_closed(cap), "#4c8a3a")
    s.path("M72,18 C76,10 80,8 84,8 C84,12 80,16 76,22 Z", "#3d7a2a")


def garlic(s):
    bulb = [(50, 12), (58, 26), (76, 46), (78, 68), (64, 84), (36, 84), (22, 68), (24, 46), (42, 26)]
    s.path(smooth_closed(bulb), "#f4efe4")
    s.line([(50, 18), (40, 44), (38, 82)], "#c6b3c6", 3)
    s.line([(50, 18), (60, 44), (62, 82)], "#c6b3c6", 3)
    for x in (40, 46, 52, 58):
        s.line([(x + 2, 86), (x, 93)], OUTLINE, 2.5)
    s.highlight(36, 52, 4, 10, rot=15, opacity=0.7)


def jalapeno(s):
    c = [(24, 28), (34, 44), (46, 60), (60, 72), (74, 80), (86, 82)]
    s.path(smooth_closed(ribbon_points(c, lambda t: 12 * (1 - t) ** 0.6 + 1.5)), "#2e8b3a")
    s.line(offset_line(c, 6)[1:4], "#ffffff", 3, opacity=0.45)
    s.path("M16,26 C16,18 24,14 32,18 C34,24 30,30 24,32 Z", "#6b8a2e")
    s.line([(22, 20), (16, 8)], "#6b8a2e", 4.5)


def mushroom(s):
    # a sliced button mushroom: brown skin round a pale cap and stem
    d = "M10,54 C10,26 30,14 50,14 C70,14 90,26 90,54 C80,50 70,50 64,52 L68,86 C58,90 42,90 32,86 L36,52 C30,50 20,50 10,54 Z"
    s.path(d, "#9a6442")
    inner = "M17,49 C19,30 34,21 50,21 C66,21 81,30 83,49 C76,46 66,46 58,48 L61,81 C54,84 46,84 39,81 L42,48 C34,46 24,46 17,49 Z"
    s.path(inner, "#f1dfc3", outline=False)
    for x in (26, 36, 64, 74):
        s.line([(x, 46), (x + (2 if x < 50 else -2), 40)], "#c79a72", 2.5)
    s.highlight(34, 30, 8, 3, rot=-20, opacity=0.5)


def unusual_mushroom(s):
    # an other-worldly toadstool: a violet dome with pale spots, and a face
    s.turn = 12
    s.path("M34,56 L32,86 C42,92 58,92 68,86 L66,56 Z", "#f6ead2")
    s.path("M8,60 C8,28 28,10 50,10 C72,10 92,28 92,60 C72,66 28,66 8,60 Z", "#7b3fc4")
    for x, y, r in [(50, 24, 8), (26, 42, 7), (74, 42, 7), (46, 48, 5), (86, 56, 3), (14, 56, 3)]:
        s.flat("circle", "#f3ecff", cx=x, cy=y, r=r)
    s.flat("ellipse", OUTLINE, cx=43, cy=72, rx=2.6, ry=4.5)
    s.flat("ellipse", OUTLINE, cx=57, cy=72, rx=2.6, ry=4.5)
    s.highlight(28, 26, 8, 4, rot=-35)


def pineapple(s):
    for ang in (-40, -18, 0, 18, 40):
        leaf = [(50, 40), (50 + 30 * math.sin(math.radians(ang)) - 5, 40 - 30 * math.cos(math.radians(ang))),
                (50 + 34 * math.sin(math.radians(ang)), 40 - 34 * math.cos(math.radians(ang))),
                (50 + 30 * math.sin(math.radians(ang)) + 5, 40 - 30 * math.cos(math.radians(ang)))]
        s.path(polygon_path(leaf), "#4a9a3e" if ang % 36 else "#3d8a34")
    s.shape("ellipse", "#f0b52c", cx=50, cy=64, rx=25, ry=28)
    # the diamond pattern, kept inside the fruit
    for k in range(-3, 4):
        for sign in (1, -1):
            seg = []
            for i in range(41):
                t = i / 40
                y = 36 + 56 * t
                x = 50 + sign * (y - 64) * 0.9 + k * 12
                if ((x - 50) / 22) ** 2 + ((y - 64) / 25) ** 2 <= 1:
                    seg.append((x, y))
            if len(seg) > 2:
                s.line([seg[0], seg[-1]], "#b7791c", 2.5, smooth=False)
    s.highlight(40, 50, 5, 9, rot=25, opacity=0.45)


def prawn(s):
    # a curled prawn: round head, banded body, fanned tail
    c = arc_points(52, 52, 25, 215, -35, 24)  # head top left, round the right, tail bottom left
    width = lambda t: 13 - 7 * t
    s.path(smooth_closed(ribbon_points(c, width)[::2]), "#f4845f")
    tail = c[-1]
    s.path(smooth_closed([(tail[0] + 2, tail[1] - 3), (tail[0] - 4, tail[1] + 15), (tail[0] - 17, tail[1] + 11),
                          (tail[0] - 15, tail[1] + 1)]), "#e86a45")
    head = c[0]
    s.shape("circle", "#f4845f", cx=head[0] + 1, cy=head[1] + 2, r=12)
    s.line(offset_line(c, -7)[3:-3], "#fbc6a6", 3.5)
    for i in range(5, 22, 4):
        w = width(i / 24) - 1.5
        p, q = offset_line(c, w)[i], offset_line(c, -w)[i]
        s.line([p, q], "#c8502f", 2.2, smooth=False, opacity=0.8)
    s.flat("circle", OUTLINE, cx=head[0] - 2, cy=head[1], r=2.6)
    s.line([(head[0] - 6, head[1] - 6), (head[0] - 14, head[1] - 20), (head[0] - 4, head[1] - 30)], OUTLINE, 2)
    s.line([(head[0] - 9, head[1] - 2), (head[0] - 22, head[1] - 10)], OUTLINE, 2)
    s.highlight(64, 32, 7, 3, rot=25, opacity=0.5)

def red_onion(s):
    # two nested half rings of red onion
    for r0, r1, col in ((38, 27, "#a8327e"), (22, 12, "#bd4690")):
        outer = arc_points(50, 62, r0, 180, 360, 20)
        inner = arc_points(50, 62, r1, 360, 180, 20)
        s.path(smooth_closed(outer + inner, tension=0.6), col)
        s.line(arc_points(50, 62, (r0 + r1) / 2 + (r0 - r1) * 0.12, 190, 350, 14), "#fbe6f1", 3)
    s.line(arc_points(50, 62, 34, 200, 240, 6), "#ffffff", 3, opacity=0.5)


def spinach(s):
    leaf = [(86, 14), (78, 40), (62, 62), (40, 74), (22, 72), (20, 56), (32, 36), (56, 20)]
    s.path(smooth_closed(leaf), "#2f6b2a")
    s.line([(16, 88), (24, 72), (44, 52), (84, 16)], "#8cc274", 3)
    for t in (0.3, 0.5, 0.7):
        x, y = 24 + (84 - 24) * t, 72 + (16 - 72) * t
        s.line([(x, y), (x - 12, y - 2)], "#6aa657", 2.5)
        s.line([(x, y), (x + 2, y + 12)], "#6aa657", 2.5)
    s.highlight(44, 34, 9, 3, rot=-40, opacity=0.4)


def arugula(s):
    # a rocket leaf: deep round lobes along a pale midrib
    base, tip = (20, 84), (84, 16)
    ux, uy = tip[0] - base[0], tip[1] - base[1]
    ln = math.hypot(ux, uy)
    nx, ny = -uy / ln, ux / ln
    profile = [(0.1, 3), (0.2, 12), (0.29, 5), (0.42, 15), (0.51, 6), (0.64, 15), (0.73, 7),
               (0.86, 11), (1.0, 0)]
    left = [(base[0] + ux * t + nx * w, base[1] + uy * t + ny * w) for t, w in profile]
    right = [(base[0] + ux * (t + 0.04) - nx * w, base[1] + uy * (t + 0.04) - ny * w)
             for t, w in profile[:-1]]
    s.path(smooth_closed(left + right[::-1] + [(base[0] + nx * 1.5, base[1] + ny * 1.5)]), "#6fae3a")
    s.line([(12, 92), (22, 82), (80, 20)], "#d7ecb8", 3, smooth=False)
    s.highlight(44, 48, 7, 2.5, rot=-45, opacity=0.45)

def stuffed_olive(s):
    s.shape("ellipse", "#8aa12e", cx=46, cy=54, rx=34, ry=24, transform="rotate(-30 46 54)")
    s.shape("ellipse", "#4f6b1a", cx=70, cy=40, rx=8, ry=12, transform="rotate(-30 70 40)", shade=False)
    s.path(smooth_closed([(66, 38), (72, 30), (82, 30), (80, 40), (74, 46)]), "#e0302a")
    s.highlight(32, 50, 10, 4, rot=-30)


def sweet_corn(s):
    axis = -52
    s.shape("rect", "#dca01e", x=26, y=26, width=52, height=30, rx=15, transform="rotate(%d 50 50)" % axis)
    for row in range(3):
        for col in range(6):
            x = 34 + col * 7.2
            y = 31 + row * 7.5
            s.flat("rect", "#ffe066", x=x, y=y, width=6, height=6.2, rx=2.5, transform="rotate(%d 50 50)" % axis)
    s.flat("rect", "#ffffff", opacity=0.45, x=32, y=31, width=38, height=3, rx=1.5, transform="rotate(%d 50 50)" % axis)
    s.path("M28,90 C22,76 20,60 30,46 C34,58 38,68 44,78 Z", "#78b048")
    s.path("M28,90 C44,86 58,80 66,66 C56,66 46,70 38,76 Z", "#5e9a3a")


def bell_pepper(s):
    body = [(28, 38), (38, 30), (50, 34), (62, 30), (72, 38), (76, 64), (68, 88), (57, 82), (50, 92), (43, 82), (32, 88), (24, 64)]
    s.path(smooth_closed(body), "#4caf3c")
    s.line([(38, 40), (36, 60), (40, 80)], "#2f8a2a", 3, opacity=0.8)
    s.line([(62, 40), (64, 60), (60, 80)], "#2f8a2a", 3, opacity=0.8)
    s.path("M42,34 C44,28 56,28 58,34 C54,38 46,38 42,34 Z", "#2f6b2a")
    s.path("M48,32 C48,22 52,14 60,12 L62,16 C56,20 54,26 54,32 Z", "#3d7a2a")
    s.highlight(30, 50, 4, 9, rot=15, opacity=0.5)


def red_savina_habanero(s):
    # a wrinkled lantern-shaped chilli with a twisted tip
    body = [(30, 30), (50, 24), (70, 30), (78, 48), (70, 66), (58, 78), (52, 92), (44, 80), (30, 68), (22, 48)]
    s.path(smooth_closed(body), "#e52d27")
    s.line([(40, 34), (36, 52), (44, 72)], "#a8151a", 3, opacity=0.7)
    s.line([(58, 34), (62, 52), (54, 74)], "#a8151a", 3, opacity=0.7)
    s.path("M34,28 C38,20 62,20 66,28 C58,32 42,32 34,28 Z", "#4c8a3a")
    s.line([(50, 24), (52, 10), (60, 6)], "#4c8a3a", 4.5)
    s.highlight(32, 44, 4, 8, rot=15, opacity=0.5)


def firecracker_tofu(s):
    def cube(x, y, k):
        t = [(x, y), (x + 16 * k, y - 8 * k), (x + 32 * k, y), (x + 16 * k, y + 8 * k)]
        l = [(x, y), (x + 16 * k, y + 8 * k), (x + 16 * k, y + 26 * k), (x, y + 18 * k)]
        r = [(x + 16 * k, y + 8 * k), (x + 32 * k, y), (x + 32 * k, y + 18 * k), (x + 16 * k, y + 26 * k)]
        s.path(polygon_path(l), "#d5461f")
        s.path(polygon_path(r), "#b0361a")
        s.path(polygon_path(t), "#f07a3a")
        dots(s, "#fff1c8", [(x + 12 * k, y - 1 * k), (x + 20 * k, y + 2 * k)], 1.5 * k)
    cube(14, 58, 1.05)
    cube(52, 58, 1.05)
    cube(33, 34, 1.05)
    s.sparkle(74, 24, 9, colour="#ffd23a")


# ------------------------------------------------------------------ seafood

def caviar(s):
    s.shape("path", "#e9e1d8", d="M60,68 L88,88 C90,92 86,94 82,92 L54,74 Z")
    s.shape("ellipse", "#f1ebe6", fill=s.radial("#ffffff", "#d9cfe0"), cx=44, cy=54, rx=34, ry=24)
    beads = []
    for row, (y, n, x0) in enumerate([(60, 6, 22), (52, 5, 26.5), (44, 4, 31), (36, 3, 35.5)]):
        for i in range(n):
            beads.append((x0 + i * 9 + (row % 2) * 0.5, y))
    s.union([circle(x, y, 5.2) for x, y in beads], "#24313e", fill=s.radial("#5b7288", "#182029", 0.3, 0.3, 0.8))
    dots(s, "#ffffff", [(x - 1.8, y - 1.8) for x, y in beads], 1.3, opacity=0.8)
    s.highlight(24, 44, 5, 3, rot=-30, opacity=0.6)


def chilli_squid(s):
    # a whole battered squid glazed with sweet chilli
    for x0, sw in [(36, -6), (43, -3), (50, 0), (57, 3), (64, 6)]:
        c = [(x0, 60), (x0 + sw, 72), (x0 + sw * 0.2, 82), (x0 + sw * 1.4, 92)]
        s.path(smooth_closed(ribbon_points(c, lambda t: 4.5 - 2.5 * t)), "#e5a23c")
    mantle = [(50, 8), (58, 18), (74, 24), (64, 34), (66, 52), (58, 64), (42, 64), (34, 52), (36, 34), (26, 24), (42, 18)]
    s.path(smooth_closed(mantle), "#e8a23a")
    s.line([(38, 30), (60, 36), (40, 44), (62, 50), (44, 58)], "#d8321f", 4.5)
    dots(s, "#fff3d0", [(46, 26), (54, 42), (48, 52)], 1.6)
    s.highlight(44, 22, 3, 6, rot=20, opacity=0.5)


def salmon(s):
    # a slab of salmon lying on the slant, pale fat lines across its flesh
    slab = [(10, 60), (44, 22), (60, 18), (90, 36), (58, 80), (40, 82)]
    s.path(smooth_closed(slab, tension=0.8), "#f28c5c")
    for k in range(4):
        a, b = (22 + k * 13, 50 - k * 12), (46 + k * 12, 74 - k * 11)
        s.line([a, ((a[0] + b[0]) / 2 + 5, (a[1] + b[1]) / 2 - 2), b], "#ffe2cc", 3.5)
    s.line([(16, 66), (40, 80), (56, 78)], "#9aa3ad", 3, opacity=0.8)
    s.highlight(40, 30, 9, 3, rot=-45, opacity=0.45)


def anchovy(s):
    c = [(14, 66), (30, 56), (48, 50), (64, 44), (78, 34)]
    s.path(smooth_closed(ribbon_points(c, lambda t: 2 + 9 * math.sin(math.pi * min(1, t * 1.1 + 0.05)))), "#a9b4bd")
    s.path("M76,36 L90,20 C88,30 90,36 94,42 Z", "#8d99a4")
    s.line(offset_line(c, -3.5)[1:-1], "#4c5a6b", 4)
    s.line(offset_line(c, 4)[1:-1], "#eef2f4", 2.5)
    s.flat("circle", OUTLINE, cx=20, cy=62, r=2)


def cod(s):
    fillet = blob_points(44, 48, 34, 17, n=22, jitter=0.07, seed=37, rot=math.radians(-25))
    s.path(smooth_closed(fillet), "#d99a3c")
    rnd = random.Random(3)
    for _ in range(16):
        x, y = rnd.uniform(22, 66), rnd.uniform(34, 62)
        s.flat("circle", rnd.choice(["#b06f22", "#f5cd7e"]), cx=x, cy=y, r=1.7)
    s.highlight(30, 42, 8, 3, rot=-25, opacity=0.5)
    # a lemon wedge
    s.path("M56,70 A17,17 0 0 0 90,70 Z", "#ffd92e")
    s.flat("path", "#fff3a0", d="M61,71 A12,12 0 0 0 85,71 Z")
    for a in (45, 90, 135):
        s.line([(73, 71), (73 + 11 * math.cos(math.radians(a)), 71 + 11 * math.sin(math.radians(a)))], "#f0c21e", 2, smooth=False)


def fried_soft_sheel_crab(s):
    for side in (-1, 1):
        for k in range(3):
            y = 58 + k * 8
            s.line([(50 + side * 20, y), (50 + side * 34, y + 4 - k * 2), (50 + side * 42, y + 14)], OUTLINE, 8)
            s.line([(50 + side * 20, y), (50 + side * 34, y + 4 - k * 2), (50 + side * 42, y + 14)], "#e3a445", 4)
        s.line([(50 + side * 14, 46), (50 + side * 28, 30)], OUTLINE, 9)
        s.line([(50 + side * 14, 46), (50 + side * 28, 30)], "#e3a445", 5)
        cl = 50 + side * 32
        s.path("M%d,30 C%d,14 %d,10 %d,14 L%d,22 L%d,22 C%d,30 %d,34 %d,30 Z" % (
            cl - 8, cl - 10, cl + 6, cl + 8, cl + 2, cl + 10, cl + 10, cl, cl - 8), "#e9b04c")
    s.path(smooth_closed(blob_points(50, 58, 26, 17, n=16, jitter=0.05, seed=2)), "#e9b44c")
    for ex in (44, 56):
        s.line([(ex, 44), (ex, 36)], OUTLINE, 2.5)
        s.flat("circle", OUTLINE, cx=ex, cy=35, r=3)
    dots(s, "#c07a26", [(40, 56), (52, 62), (62, 54), (46, 66)], 1.8)
    s.highlight(38, 50, 7, 3, rot=-20, opacity=0.5)


def pan_seared_scallops(s):
    # a fan shell with its seared scallop
    edge = []
    for i in range(7):
        a0 = 200 + i * 20
        edge += arc_points(50, 70, 40, a0, a0 + 20, 4)[:-1]
    edge.append(arc_points(50, 70, 40, 340, 340, 1)[0])
    bumps = [(50 + (math.hypot(x - 50, y - 70) + 3 * math.sin(math.pi * (i % 4) / 4)) * (x - 50) / math.hypot(x - 50, y - 70),
              70 + (math.hypot(x - 50, y - 70) + 3 * math.sin(math.pi * (i % 4) / 4)) * (y - 70) / math.hypot(x - 50, y - 70))
             for i, (x, y) in enumerate(edge)]
    s.path(polygon_path([(36, 90), (40, 80)] + bumps + [(60, 80), (64, 90)]), "#f5c6b8")
    for a in range(210, 340, 20):
        s.line([(50, 82), (50 + 34 * math.cos(math.radians(a)), 70 + 34 * math.sin(math.radians(a)))], "#d8938a", 2.5, smooth=False)
    s.path("M30,56 L30,64 A20,9 0 0 0 70,64 L70,56 Z", "#f4ead6", shade=False)
    s.shape("ellipse", "#c98a3a", cx=50, cy=56, rx=20, ry=9)
    s.flat("ellipse", "#e6b46a", cx=47, cy=55, rx=12, ry=5)
    s.highlight(34, 44, 6, 3, rot=-30, opacity=0.5)


def blowfish_sashimi(s):
    for i in range(14):
        a = math.radians(i * 360 / 14 + 8)
        bx, by = 46 + 28 * math.cos(a), 52 + 28 * math.sin(a)
        tip = (46 + 38 * math.cos(a), 52 + 38 * math.sin(a))
        side = (-math.sin(a) * 5, math.cos(a) * 5)
        s.path(polygon_path([(bx + side[0], by + side[1]), tip, (bx - side[0], by - side[1])]), "#e8d28a", shade=False)
    s.path("M70,52 L92,36 C88,46 88,58 92,68 Z", "#d7bc68")
    s.shape("circle", "#f4e3a1", cx=46, cy=52, r=29)
    dots(s, "#9c7a3c", [(40, 34), (54, 32), (62, 42), (32, 42)], 3)
    s.flat("ellipse", "#fffbe8", cx=44, cy=64, rx=20, ry=12)
    s.flat("circle", "#ffffff", cx=32, cy=46, r=6)
    s.flat("circle", OUTLINE, cx=31, cy=46, r=3)
    s.shape("circle", "#e77f7f", cx=20, cy=56, r=4.5)
    s.highlight(40, 30, 8, 3, rot=-20)


def lobster_tail_thermidor(s):
    # a lobster tail, shell segments fanning out, its meat gratinated in cream
    s.zoom = 0.86
    for ang in (-60, -30, 0, 30, 60):
        a = math.radians(ang + 45)
        tip = (72 + 24 * math.cos(a), 72 + 24 * math.sin(a))
        s.path(smooth_closed([(72, 72), (tip[0] - 7 * math.sin(a), tip[1] + 7 * math.cos(a)),
                              (tip[0] + 3 * math.cos(a), tip[1] + 3 * math.sin(a)),
                              (tip[0] + 7 * math.sin(a), tip[1] - 7 * math.cos(a))]), "#f27456")
    for k in range(4, -1, -1):
        cx, cy = 28 + k * 9.5, 28 + k * 9.5
        r = 20 - k * 1.6
        s.shape("ellipse", "#e2442f", cx=cx, cy=cy, rx=r, ry=r * 0.62, transform="rotate(-45 %d %d)" % (cx, cy))
        s.line(arc_points(cx, cy, r * 0.7, 200, 250, 6), "#ff9a7a", 2.5, opacity=0.8)
    sauce = [(12, 30), (20, 14), (36, 10), (48, 18), (50, 30), (42, 36), (40, 46), (32, 42), (26, 50), (20, 42), (12, 42)]
    s.path(smooth_closed(sauce), "#f6d89a")
    dots(s, "#c98a3a", [(24, 22), (36, 18), (40, 30), (20, 34), (30, 32)], 2.6)
    dots(s, "#5caa3a", [(28, 16), (44, 24)], 1.8)
    s.highlight(22, 18, 6, 3, rot=-30)


def swiss_cheese(s):
    s.path(polygon_path([(12, 52), (88, 42), (88, 76), (12, 84)]), "#f2bf2e")
    s.path(polygon_path([(12, 52), (66, 16), (88, 42)]), "#ffd84f")
    for x, y, rx, ry in [(28, 66, 6, 5), (52, 58, 5, 4), (70, 66, 7, 6), (44, 76, 3.5, 3), (80, 54, 3, 3)]:
        s.flat("ellipse", "#c98f16", cx=x, cy=y, rx=rx, ry=ry)
        s.flat("ellipse", "#e0aa22", cx=x + 1, cy=y + 1, rx=rx * 0.7, ry=ry * 0.6)
    for x, y, rx, ry in [(52, 34, 5, 3), (68, 40, 3.5, 2.2), (36, 46, 3, 2)]:
        s.flat("ellipse", "#d8a020", cx=x, cy=y, rx=rx, ry=ry)
    s.line([(20, 50), (58, 24)], "#ffffff", 2.5, opacity=0.5, smooth=False)


def mozzarella_ball(s):
    s.shape("circle", "#f6f6f0", fill=s.radial("#ffffff", "#e6e4dc", 0.35, 0.3, 0.8), cx=48, cy=56, r=31)
    s.path("M46,30 C52,16 68,10 84,12 C80,26 66,34 46,30 Z", "#3d9a3a")
    s.line([(48, 29), (80, 13)], "#7ccc5c", 2.5)
    s.highlight(36, 42, 9, 6, rot=-35, opacity=0.8)


def squeezy_cheese(s):
    # a loopy squirt of bright processed cheese
    c = [(12, 70), (24, 52), (36, 36), (40, 54), (30, 62), (38, 70), (54, 46), (62, 30), (66, 50), (56, 58), (64, 66), (78, 48), (88, 30)]
    d = smooth_open(c)
    s.stroke_path(d, OUTLINE, 18)
    s.silhouette.append(("path", {"d": d, "fill": "none", "stroke_width": 18, "stroke_linecap": "round"}, True))
    s.stroke_path(d, "#ff9f1c", 10)
    s.line([(p[0] - 1.5, p[1] - 2) for p in c], "#ffd27a", 3)


def smoked_cheese(s):
    # a smoked wheel with a wedge cut away
    d = "M50,50 L83,31 A38,38 0 1 0 83,69 Z"
    s.path(d, "#7a4a22")
    s.line([(50, 50), (83, 31)], "#f3d9a0", 5, smooth=False)
    s.line([(50, 50), (83, 69)], "#f3d9a0", 5, smooth=False)
    s.line(arc_points(50, 50, 26, 45, 315, 20), "#5a3416", 2.5, opacity=0.7)
    s.line(arc_points(50, 50, 14, 60, 300, 12), "#5a3416", 2.5, opacity=0.7)
    s.line(arc_points(50, 50, 33, 200, 250, 8), "#ffffff", 3, opacity=0.35)


def halloumi(s):
    top = [(14, 46), (60, 22), (88, 38), (42, 62)]
    s.path(polygon_path([(14, 46), (42, 62), (42, 78), (14, 62)]), "#e6dcc0")
    s.path(polygon_path([(42, 62), (88, 38), (88, 54), (42, 78)]), "#d2c6a4")
    s.path(polygon_path(top), "#faf4e2")
    for t in (0.22, 0.5, 0.78):
        a = (top[0][0] + (top[1][0] - top[0][0]) * t, top[0][1] + (top[1][1] - top[0][1]) * t)
        b = (top[3][0] + (top[2][0] - top[3][0]) * t, top[3][1] + (top[2][1] - top[3][1]) * t)
        s.line([(a[0] + (b[0] - a[0]) * 0.08, a[1] + (b[1] - a[1]) * 0.08),
                (a[0] + (b[0] - a[0]) * 0.92, a[1] + (b[1] - a[1]) * 0.92)], "#9c6a32", 5, smooth=False)


def chilli_cheese(s):
    d = "M18,22 Q18,16 24,16 L76,16 Q82,16 82,22 L82,62 C82,70 76,70 74,64 C72,76 66,86 62,86 C58,86 58,72 56,66 C52,72 46,74 42,66 C40,80 34,90 28,88 C24,86 26,74 24,66 C20,70 18,66 18,62 Z"
    s.path(d, "#ffc24d")
    rnd = random.Random(43)
    for _ in range(10):
        x, y = rnd.uniform(26, 74), rnd.uniform(24, 60)
        s.flat("rect", rnd.choice(["#d32f2f", "#d32f2f", "#43a047"]), x=x, y=y, width=4, height=4, rx=1,
               transform="rotate(45 %d %d)" % (x + 2, y + 2))
    s.highlight(30, 24, 8, 2.5, opacity=0.6)


def gorgonzola(s):
    # a tall, crumbly chunk with blue-green veins
    chunk = [(30, 22), (44, 8), (58, 16), (72, 12), (78, 34), (72, 52), (80, 70), (66, 90), (46, 86), (26, 90), (20, 66), (28, 48), (20, 34)]
    s.path(smooth_closed(chunk, tension=0.45), "#f3ead2")
    for c in ([(30, 30), (38, 28), (44, 36), (56, 32)], [(34, 62), (44, 56), (50, 64), (64, 60)],
              [(56, 44), (64, 50), (70, 44)], [(36, 78), (46, 74), (56, 80)]):
        s.line(c, "#5e8d88", 3.5, smooth=False)
    dots(s, "#4f7e7a", [(48, 20), (66, 26), (36, 46), (60, 72), (28, 74)], 2.6)
    s.highlight(40, 18, 6, 3, rot=-20, opacity=0.6)


def moose_cheese(s):
    # a cheese wheel half with moose antlers
    for side in (-1, 1):
        x0 = 50 + side * 18
        a = [(x0, 40), (x0 + side * 10, 30), (x0 + side * 22, 30), (x0 + side * 27, 15), (x0 + side * 24, 18),
             (x0 + side * 22, 10), (x0 + side * 16, 18), (x0 + side * 12, 9), (x0 + side * 8, 20), (x0 + side * 2, 14), (x0 - side * 2, 32)]
        s.path(smooth_closed(a, tension=0.5), "#8a5a2e")
    s.path("M14,82 C14,50 30,32 50,32 C70,32 86,50 86,82 Z", "#f7b733")
    s.flat("circle", OUTLINE, cx=40, cy=56, r=3)
    s.flat("circle", OUTLINE, cx=60, cy=56, r=3)
    s.flat("ellipse", "#d98f1a", cx=50, cy=70, rx=9, ry=5)
    for x, y, r in [(26, 70, 4), (72, 70, 3.5), (64, 42, 2.5)]:
        s.flat("circle", "#d98f1a", cx=x, cy=y, r=r)
    s.highlight(30, 46, 6, 3, rot=-40)


def goats_cheese(s):
    s.shape("rect", "#f9f8f1", x=12, y=36, width=66, height=34, rx=17, transform="rotate(-15 50 50)")
    s.shape("ellipse", "#fffffb", cx=75, cy=44, rx=11, ry=17, transform="rotate(-15 75 44)")
    s.flat("ellipse", "#e9eef0", cx=75, cy=44, rx=7, ry=12, transform="rotate(-15 75 44)")
    dots(s, "#c4cad0", [(28, 60), (40, 56), (54, 60), (34, 46), (60, 48)], 1.8)
    s.line([(24, 38), (38, 28), (52, 26)], "#4e8a34", 3)
    for x, y in [(30, 33), (38, 28), (46, 26)]:
        s.flat("ellipse", "#6aa84a", cx=x, cy=y - 3, rx=2.2, ry=3.8)
    s.highlight(30, 44, 9, 3, rot=-15, opacity=0.7)


def truffle_slice(s):
    # a wide, thin shaving with a dark knobbly rim and pale marbling
    s.path(smooth_closed(blob_points(50, 52, 42, 24, n=22, jitter=0.07, seed=4, rot=math.radians(18))), "#3d2a1f")
    s.flat("path", "#8d6a4f", d=smooth_closed(blob_points(50, 52, 35, 18, n=22, jitter=0.05, seed=4, rot=math.radians(18))))
    for c in ([(24, 40), (34, 46), (44, 42), (54, 52), (64, 52), (76, 62)],
              [(28, 52), (40, 58), (50, 58), (60, 64), (70, 70)],
              [(36, 34), (46, 38), (56, 40), (68, 48)]):
        s.line(c, "#f1e2c8", 3)
    s.highlight(26, 34, 8, 3, rot=20, opacity=0.4)


def strange_egg(s):
    # a fried egg from somewhere else: a pearly splash of white, and a yolk
    # that smiles and hugs itself
    white = [(50 + math.cos(a) * r * 42, 54 + math.sin(a) * r * 36)
             for a, r in ((math.radians(10 + 36 * i), 1.0 if i % 2 else 0.84) for i in range(10))]
    s.path(smooth_closed(white), "#f4eeff", fill=s.radial("#ffffff", "#d9ccf5", 0.4, 0.35, 0.8))
    s.shape("circle", "#ffb21e", cx=46, cy=48, r=17)
    s.stroke_path("M37,46 Q40,42 43,46", OUTLINE, 2.5)
    s.stroke_path("M49,46 Q52,42 55,46", OUTLINE, 2.5)
    s.stroke_path("M41,53 Q46,58 51,53", OUTLINE, 2.5)
    s.stroke_path("M31,58 Q40,68 46,60", "#ffb21e", 5)
    s.stroke_path("M61,58 Q52,68 46,60", "#ffb21e", 5)
    s.flat("ellipse", "#ff7a5a", opacity=0.6, cx=36, cy=52, rx=3, ry=2)
    s.flat("ellipse", "#ff7a5a", opacity=0.6, cx=56, cy=52, rx=3, ry=2)
    s.highlight(40, 40, 5, 3, rot=-30, opacity=0.8)
    for x, y, r in [(84, 22, 7), (16, 84, 5)]:
        s.sparkle(x, y, r, colour="#c9b6ff")


def golden(base):
    def draw(s):
        s.pal = to_gold
        base(s)
        s.pal = lambda c: c
        drawn = len(s.body)
        s.sparkle(84, 16, 10, colour="#fffbe0")
        s.sparkle(14, 84, 6, colour="#fffbe0")
        s.sparkle(88, 82, 4.5, colour="#fffbe0")
        s.overlay, s.body = s.body[drawn:], s.body[:drawn]
    return draw


TOPPINGS = {
    "bacon": bacon,
    "blackOlive": black_olive,
    "brocolli": brocolli,
    "caviar": caviar,
    "chilliSquid": chilli_squid,
    "chorizo": chorizo,
    "eggPlant": egg_plant,
    "garlic": garlic,
    "goldenBrocolli": golden(brocolli),
    "goldenHam": golden(ham),
    "goldenJalapeno": golden(jalapeno),
    "goldenMushroom": golden(mushroom),
    "goldenOlive": golden(black_olive),
    "goldenPepperoni": golden(pepperoni),
    "goldenTomato": None,  # set below
    "ham": ham,
    "jalapeno": jalapeno,
    "mushroom": mushroom,
    "pepperoni": pepperoni,
    "pineapple": pineapple,
    "prawn": prawn,
    "quailEgg": quail_egg,
    "redOnion": red_onion,
    "salmon": salmon,
    "spinach": spinach,
    "stuffedOlive": stuffed_olive,
    "sweetCorn": sweet_corn,
    "swissCheese": swiss_cheese,
    "tandooriChicken": tandoori_chicken,
    "tomato": None,
    "unusualMushroom": unusual_mushroom,
    "anchovy": anchovy,
    "bellPepper": bell_pepper,
    "mozzarellaBall": mozzarella_ball,
    "arugula": arugula,
    "squeezyCheese": squeezy_cheese,
    "cod": cod,
    "smokedCheese": smoked_cheese,
    "curriedGoat": curried_goat,
    "turkeyDinosaurs": turkey_dinosaurs,
    "halloumi": halloumi,
    "firecrackerTofu": firecracker_tofu,
    "chilliCheese": chilli_cheese,
    "redSavinaHabanero": red_savina_habanero,
    "gorgonzola": gorgonzola,
    "friedSoftSheelCrab": fried_soft_sheel_crab,
    "panSearedScallops": pan_seared_scallops,
    "venison": venison,
    "truffleSlice": truffle_slice,
    "blowfishSashimi": blowfish_sashimi,
    "mooseCheese": moose_cheese,
    "lobsterTailThermidor": lobster_tail_thermidor,
    "goldenCheese": golden(smoked_cheese),
    "goldenShrimp": golden(prawn),
    "goldenCaviar": golden(caviar),
    "spicyMeatball": spicy_meatball,
    "goatsCheese": goats_cheese,
    "strangeEgg": strange_egg,
}


def tomato(s):
    # a slice across the fruit, with the stalk left on
    s.shape("circle", "#e2362b", cx=50, cy=54, r=36)
    s.flat("circle", "#f0604a", cx=50, cy=54, r=29)
    for a in (0, 90, 180, 270):
        x, y = 50 + 16 * math.cos(math.radians(a + 45)), 54 + 16 * math.sin(math.radians(a + 45))
        s.flat("ellipse", "#f9b08a", cx=x, cy=y, rx=9, ry=6, transform="rotate(%d %s %s)" % (a + 45, round(x, 1), round(y, 1)))
        for k in (-1, 1):
            s.flat("ellipse", CREAM, cx=x + k * 3 * math.cos(math.radians(a + 45)), cy=y + k * 3 * math.sin(math.radians(a + 45)), rx=1.8, ry=1.2)
    s.flat("circle", "#f48a6a", cx=50, cy=54, r=6)
    s.path("M50,20 C44,10 34,10 30,14 C38,14 44,18 46,22 Z", "#4c9a3a")
    s.path("M50,20 C56,8 66,8 72,12 C64,14 58,18 54,22 Z", "#3d8a34")
    s.highlight(30, 38, 8, 4, rot=-40)


TOPPINGS["tomato"] = tomato
TOPPINGS["goldenTomato"] = golden(tomato)
