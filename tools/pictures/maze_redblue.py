"""The red-blue room: a maze with loops where coloured bars steer the way.

The maze is generated from numbered attempts (all from fixed seeds); the
first attempt whose puzzle is sound is kept:
  * a rule-obeying walk exists from the black dot to the white dot and
    back, and in each direction the shortest such walk is unique;
  * the plain shortest way (ignoring the bars) is shorter than the shortest
    rule-obeying walk, so the plain way breaks the rules;
  * the walk crosses at least five bars.
"""
from PIL import Image, ImageDraw

from . import common, mazegrid
from . import redblue_rules as rules
from .lettering import fancy_text, placed_origin
from .pen import OUTLINE, Pen
from .textures import embossed_texture

PICTURE = "Form8/Image1.gif"
SIZE = (690, 442)
N, CELL = 11, 38
ORIGIN = (12, 12)
LOOPS, BARS = 16, 34
WALL = (45, 30, 80)
GROUND = (255, 248, 228)
RED = (230, 30, 40)
BLUE = (30, 90, 235)
COLOURS = {"red": RED, "blue": BLUE}
STUDIO = "晨星游戏工作室"
DATE = "2026.12"


def _attempt(k):
    rnd = common.rng("maze:red-blue room #%d" % k)
    passages = mazegrid.spanning_tree(N, N, rnd)
    walls = sorted(mazegrid.edge((c, r), n) for r in range(N) for c in range(N)
                   for n in mazegrid.neighbours(N, N, (c, r))
                   if (c, r) < n and mazegrid.edge((c, r), n) not in passages)
    passages.update(rnd.sample(walls, LOOPS))
    bars = {e: rnd.choice(["red", "blue"]) for e in rnd.sample(sorted(passages), BARS)}
    black = (rnd.randrange(N), rnd.randrange(N))
    white = (rnd.randrange(N), rnd.randrange(N))
    return passages, bars, black, white


def generate():
    for k in range(5000):
        passages, bars, black, white = _attempt(k)
        adj = mazegrid.adjacency(N, N, passages)
        plain = mazegrid.shortest_path(adj, black, white)
        if plain is None or len(plain) < 12:
            continue
        there, n_there = rules.solve(adj, bars, black, white)
        back, n_back = rules.solve(adj, bars, white, black)
        if not there or not back or n_there != 1 or n_back != 1:
            continue
        if len(there) < len(plain) + 8 or len(back) < len(plain) + 8:
            continue
        if len(rules.bars_on(there, bars)) < 5 or len(rules.bars_on(back, bars)) < 5:
            continue
        return {"attempt": k, "passages": passages, "bars": bars, "black": black,
                "white": white, "plain": plain, "there": there, "back": back}
    raise SystemExit("no sound red-blue room found")


def _draw_maze(img, m, k=1):
    """Walls, bars and dots at scale k (coordinates are pixels at scale 1)."""
    d = ImageDraw.Draw(img)

    def rect(box, fill, outline=None):
        d.rectangle(common.pixel_box(box, k), fill=fill, outline=outline, width=k)

    ox, oy = ORIGIN
    side = N * CELL
    rect([ox - 8, oy - 8, ox + side + 8, oy + side + 8], (25, 15, 45))
    rect([ox - 5, oy - 5, ox + side + 5, oy + side + 5], (150, 120, 200))
    rect([ox - 2, oy - 2, ox + side + 2, oy + side + 2], GROUND)
    passages = m["passages"]
    h = 2

    def wall(xa, ya, xb, yb):
        rect([xa - h, ya - h, xb + h - 1, yb + h - 1], WALL)

    for r in range(N):
        for c in range(N):
            x, y = ox + c * CELL, oy + r * CELL
            if c == N - 1 or mazegrid.edge((c, r), (c + 1, r)) not in passages:
                wall(x + CELL, y, x + CELL, y + CELL)
            if r == N - 1 or mazegrid.edge((c, r), (c, r + 1)) not in passages:
                wall(x, y + CELL, x + CELL, y + CELL)
            if c == 0:
                wall(x, y, x, y + CELL)
            if r == 0:
                wall(x, y, x + CELL, y)
    for (a, b), colour in sorted(m["bars"].items()):
        fill = COLOURS[colour]
        if a[1] == b[1]:  # side by side: an upright bar on the shared edge
            x, y = ox + b[0] * CELL, oy + a[1] * CELL
            box = [x - 3, y + 7, x + 2, y + CELL - 8]
        else:
            x, y = ox + a[0] * CELL, oy + b[1] * CELL
            box = [x + 7, y - 3, x + CELL - 8, y + 2]
        rect(box, fill, common.scale(fill, 0.5))
    _dot(img, m["black"], (15, 15, 15), (90, 90, 90), k)
    _dot(img, m["white"], (255, 255, 255), (20, 20, 20), k)


def _dot(img, cell, fill, rim, k=1):
    p = Pen(SIZE, ss=4, matte=rim, unit=k)
    cx = ORIGIN[0] + cell[0] * CELL + CELL / 2.0
    cy = ORIGIN[1] + cell[1] * CELL + CELL / 2.0
    p.circle(cx, cy, 10, fill, rim, 2.5)
    rgb, mask = p.finish()
    img.paste(rgb, (0, 0), mask)


def _wrap(d, text, fnt, width):
    """Break Chinese text into lines no wider than `width` pixels.

    Closing punctuation never starts a line.
    """
    closing = "，。；：！？、）」……"
    lines, line = [], ""
    for ch in text:
        if line and d.textlength(line + ch, font=fnt) > width and ch not in closing:
            lines.append(line)
            line = ""
        line += ch
    if line:
        lines.append(line)
    return lines


RULES = [
    "任选一个圆点作起点，另一个圆点作终点。",
    "沿着通道从起点走到终点，就能逃出密室。",
    "红条和蓝条都可以通过，但通过的色条必须红蓝交替：第一条必须是红条，然后蓝、红、蓝……",
    "刚通过的色条不能立即原路退回；前方再也没有另一种颜色的色条可走时，你就被困住了，游戏结束！",
]


def _panel(img, x0, k=1):
    """The rules panel from x0 to the right edge, at scale k.

    Lines are broken where the panel at scale 1 breaks them, so both
    pictures read alike."""
    w, h = SIZE
    d = ImageDraw.Draw(img)

    def at(*v):
        return tuple(c * k for c in v)

    right = w - 6  # the last two columns may be cut off on screen
    d.rounded_rectangle(common.pixel_box([x0, 6, right, h - 6], k), radius=10 * k,
                        fill=(255, 250, 235), outline=(110, 70, 150), width=3 * k)
    # Title: red fading to blue.
    tf = common.font("kai", 36 * k)
    tx, ty = placed_origin(d, "红蓝密室", "kai", 36, (x0, 10, right, 52), k, stroke=2)
    fancy_text(img, "红蓝密室", tf, (tx, ty), top=(255, 50, 50), bottom=(40, 70, 235),
               outline=(50, 20, 70), outline_width=2, halo=(255, 255, 255), halo_width=2, k=k)
    # Legend.
    small = common.font("song", 13 * k)
    y = 62
    items = [("dot", (15, 15, 15), "黑点"), ("dot", (255, 255, 255), "白点"),
             ("bar", RED, "红条"), ("bar", BLUE, "蓝条")]
    for i, (kind, colour, label) in enumerate(items):
        lx = x0 + 18 + (i % 2) * 110
        ly = y + (i // 2) * 22
        if kind == "dot":
            p = Pen(SIZE, ss=4, unit=k)
            p.circle(lx + 8, ly + 8, 7, colour, OUTLINE, 1.5)
            rgb, mask = p.finish()
            img.paste(rgb, (0, 0), mask)
        else:
            d.rectangle(common.pixel_box([lx + 1, ly + 5, lx + 16, ly + 10], k), fill=colour,
                        outline=common.scale(colour, 0.5), width=k)
        d.text(at(lx + 24, ly + 1), label, font=small, fill=(40, 30, 60))
    d.rectangle(common.pixel_box([x0 + 12, y + 48, right - 12, y + 48], k), fill=(170, 140, 200))
    # Rules.
    y += 56
    d.text(at(x0 + 12, y), "规则：", font=common.font("kai", 15 * k), fill=(150, 30, 60))
    y += 20
    for i, text in enumerate(RULES):
        num = "%d." % (i + 1)
        d.text(at(x0 + 12, y), num, font=small, fill=(180, 30, 40))
        for line in _wrap(d, text, common.font("song", 13), right - x0 - 40):
            d.text(at(x0 + 28, y), line, font=small, fill=(40, 30, 60))
            y += 16
        y += 4
    d.rectangle(common.pixel_box([x0 + 12, y + 2, right - 12, y + 2], k), fill=(170, 140, 200))
    # Good-luck greeting with a little figure.
    gy = y + 10
    _little_figure(img, x0 + 40, gy + 30, k)
    gf = common.font("kai", 24 * k)
    fancy_text(img, "祝你好运！", gf, at(x0 + 78, gy + 16), top=(255, 120, 40), bottom=(220, 30, 60),
               outline=(255, 255, 255), outline_width=1, halo=(120, 40, 40), halo_width=1, shadow=None,
               k=k)
    # Credits.
    cf = common.font("song", 12 * k)
    line = "设计：%s  %s" % (STUDIO, DATE)
    cx, cy = placed_origin(d, line, "song", 12, (x0, h - 32, right, h - 12), k)
    d.text((cx, cy), line, font=cf, fill=(90, 70, 120))
    return y


def _little_figure(img, cx, cy, k=1):
    """A cheerful round fellow in a red-and-blue cap, waving."""
    p = Pen(SIZE, ss=4, unit=k)
    p.line([(cx + 16, cy + 4), (cx + 26, cy - 10)], OUTLINE, 5)
    p.line([(cx + 16, cy + 4), (cx + 26, cy - 10)], (255, 214, 70), 3)
    p.circle(cx + 27, cy - 12, 4, (255, 214, 70), OUTLINE, 1.5)
    p.circle(cx, cy + 6, 20, (255, 214, 70), OUTLINE, 2)
    p.chord(cx, cy + 2, 19, 17, 180, 270, RED, OUTLINE, 2)
    p.chord(cx, cy + 2, 19, 17, 270, 360, BLUE, OUTLINE, 2)
    p.circle(cx, cy - 15, 3.5, (255, 255, 255), OUTLINE, 1.5)
    p.ellipse(cx - 7, cy + 6, 2.2, 3, (30, 30, 30), None, 0)
    p.ellipse(cx + 7, cy + 6, 2.2, 3, (30, 30, 30), None, 0)
    p.arc(cx, cy + 12, 8, 6, 20, 160, OUTLINE, 2)
    p.ellipse(cx - 12, cy + 13, 3.5, 2.2, (250, 130, 130), None, 0)
    p.ellipse(cx + 12, cy + 13, 3.5, 2.2, (250, 130, 130), None, 0)
    rgb, mask = p.finish()
    img.paste(rgb, (0, 0), mask)


def draw(m, k=1):
    """The room's picture at scale k: the same maze, bars and panel drawn k
    times as wide and high."""
    img = embossed_texture(SIZE, (120, 90, 170), "red-blue room", strength=1.0, k=k)
    _draw_maze(img, m, k)
    _panel(img, 446, k)
    return img


def data(m):
    east, south = mazegrid.to_json_rows(N, N, m["passages"])
    return {
        "maze": "red-blue room",
        "picture": "assets/" + PICTURE,
        "picture_size": list(SIZE),
        "cols": N, "rows": N, "cell": CELL, "origin": list(ORIGIN),
        "wall_colour": list(WALL), "ground_colour": list(GROUND),
        "bar_colours": {k: list(v) for k, v in sorted(COLOURS.items())},
        "first_bar": rules.FIRST,
        "black": list(m["black"]), "white": list(m["white"]),
        "east": east, "south": south,
        "bars": [{"between": [list(a), list(b)], "colour": c} for (a, b), c in sorted(m["bars"].items())],
        "plain_shortest_cells": len(m["plain"]),
        "walk_black_to_white": [list(c) for c in m["there"]],
        "walk_white_to_black": [list(c) for c in m["back"]],
    }


def build():
    """(pictures by scale, maze data, the generated room)."""
    m = generate()
    return {k: draw(m, k) for k in common.SCALES}, data(m), m
