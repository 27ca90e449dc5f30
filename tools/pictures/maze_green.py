"""The green jungle: a perfect maze (exactly one way from entry to exit)."""
import math

from PIL import Image, ImageDraw

from . import common, mazegrid
from .lettering import fancy_text, placed_origin
from .pen import Pen
from .textures import embossed_texture

PICTURE = "Form7/Image1.gif"
SIZE = (400, 370)
COLS, ROWS, CELL = 22, 16, 15
ORIGIN = (35, 16)
WALL = (225, 0, 200)
GROUND = (200, 255, 250)
BORDER = (20, 90, 30)
WALL_WIDTH = 3
STUDIO = "晨星游戏工作室"
DATE = "2026.12"


def generate():
    rnd = common.rng("maze:green jungle")
    passages = mazegrid.spanning_tree(COLS, ROWS, rnd, start=(rnd.randrange(COLS), rnd.randrange(ROWS)))
    entry, exit_ = (0, 0), (COLS - 1, ROWS - 1)
    adj = mazegrid.adjacency(COLS, ROWS, passages)
    path = mazegrid.shortest_path(adj, entry, exit_)
    # Proof of the one way through: a spanning tree has cells - 1 passages
    # and reaches every cell, and the path search finds no second route.
    assert len(passages) == COLS * ROWS - 1
    assert path is not None
    assert mazegrid.count_simple_paths(adj, entry, exit_, limit=2) == 1
    return passages, entry, exit_, path


def _arrow(d, x0, y, x1, colour, k=1):
    """A right-pointing arrow from x0 to x1 at height y (pixels at scale 1)."""
    head = 9
    box = common.pixel_box([x0, y - 3, x1 - head, y + 3], k)
    d.rectangle(box, fill=colour, outline=(60, 30, 0), width=k)
    tip = [common.pixel_point(pt, k) for pt in ((x1 - head - 1, y - 8), (x1, y), (x1 - head - 1, y + 8))]
    if k == 1:
        d.polygon(tip, fill=colour, outline=(60, 30, 0))
    else:
        d.polygon(tip, fill=colour)
        d.line(tip + [tip[0]], fill=(60, 30, 0), width=k, joint="curve")


def _leaf(p, x, y, angle, length, colour):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for i in range(13):
        t = i / 12.0
        w = math.sin(t * math.pi) * length * 0.28
        pts.append((x + ca * length * t - sa * w, y + sa * length * t + ca * w))
    for i in range(12, -1, -1):
        t = i / 12.0
        w = -math.sin(t * math.pi) * length * 0.28
        pts.append((x + ca * length * t - sa * w, y + sa * length * t + ca * w))
    p.polygon(pts, colour, (10, 60, 20), 1.2)
    p.line([(x, y), (x + ca * length * 0.85, y + sa * length * 0.85)], (10, 60, 20), 0.8)


def draw(passages, entry, exit_, k=1):
    """The maze picture at scale k: the same walls, every pixel a k x k square
    of finer drawing (coordinates below are pixels at scale 1)."""
    img = embossed_texture(SIZE, BORDER, "green jungle frame", strength=1.4, k=k)
    d = ImageDraw.Draw(img)

    def rect(box, fill):
        d.rectangle(common.pixel_box(box, k), fill=fill)

    ox, oy = ORIGIN
    x1, y1 = ox + COLS * CELL, oy + ROWS * CELL
    # Maze panel.
    rect([ox - 6, oy - 6, x1 + 6, y1 + 6], (10, 60, 20))
    rect([ox - 4, oy - 4, x1 + 4, y1 + 4], GROUND)
    h = WALL_WIDTH // 2

    def wall(xa, ya, xb, yb):
        rect([xa - h, ya - h, xb + h, yb + h], WALL)

    for r in range(ROWS):
        for c in range(COLS):
            x, y = ox + c * CELL, oy + r * CELL
            if c == COLS - 1 and (c, r) != exit_:
                wall(x + CELL, y, x + CELL, y + CELL)
            elif c < COLS - 1 and mazegrid.edge((c, r), (c + 1, r)) not in passages:
                wall(x + CELL, y, x + CELL, y + CELL)
            if r == ROWS - 1 or mazegrid.edge((c, r), (c, r + 1)) not in passages:
                wall(x, y + CELL, x + CELL, y + CELL)
            if c == 0 and (c, r) != entry:
                wall(x, y, x, y + CELL)
            if r == 0:
                wall(x, y, x + CELL, y)
    # Openings: the panel's rim is cut where the ways in and out are.
    ey = oy + entry[1] * CELL
    rect([ox - 6, ey + h + 1, ox - 1, ey + CELL - h - 1], GROUND)
    xy = oy + exit_[1] * CELL
    rect([x1 + 1, xy + h + 1, x1 + 6, xy + CELL - h - 1], GROUND)
    _arrow(d, 4, ey + CELL // 2, ox - 8, (255, 200, 30), k)
    _arrow(d, x1 + 8, xy + CELL // 2, SIZE[0] - 4, (255, 200, 30), k)
    _title_and_credits(img, y1 + 8, k)
    return img


def _title_and_credits(img, top, k=1):
    w, h = SIZE
    # Leaves behind the title.
    p = Pen((w, h), ss=4, unit=k)
    rnd = common.rng("green jungle leaves")
    for i in range(16):
        x = 18 + i * 14 + rnd.randrange(-4, 5)
        y = top + 50 + rnd.randrange(-6, 10)
        _leaf(p, x, y, -90 + rnd.randrange(-60, 61), 16 + rnd.randrange(10),
              common.lerp((40, 170, 50), (150, 220, 60), rnd.random()))
    rgb, mask = p.finish()
    img.paste(rgb, (0, 0), mask)
    d = ImageDraw.Draw(img)
    fnt = common.font("kai", 44 * k)
    x, y = placed_origin(d, "绿色丛林", "kai", 44, (8, top, 238, h - 6), k, stroke=3)
    fancy_text(img, "绿色丛林", fnt, (x, y), top=(190, 255, 110), bottom=(20, 140, 40),
               outline=(250, 220, 60), outline_width=2, halo=(20, 50, 10), halo_width=2, k=k)
    # Credits on a small wooden sign.
    bx0, by0, bx1, by1 = 246, top + 12, 390, h - 12
    d.rounded_rectangle(common.pixel_box([bx0, by0, bx1, by1], k), radius=6 * k,
                        fill=(120, 75, 35), outline=(60, 35, 10), width=2 * k)
    d.rounded_rectangle(common.pixel_box([bx0 + 4, by0 + 4, bx1 - 4, by1 - 4], k), radius=4 * k,
                        outline=(170, 120, 60), width=k)
    small = common.font("song", 13 * k)
    lines = ["设计：" + STUDIO, "日期：" + DATE]
    for i, line in enumerate(lines):
        box = (bx0, by0 + 8 + i * 22, bx1, by0 + 8 + i * 22 + 18)
        lx, ly = placed_origin(d, line, "song", 13, box, k)
        d.text((lx + k, ly + k), line, font=small, fill=(40, 20, 5))
        d.text((lx, ly), line, font=small, fill=(255, 245, 200))


def data(passages, entry, exit_, path):
    east, south = mazegrid.to_json_rows(COLS, ROWS, passages)
    return {
        "maze": "green jungle",
        "picture": "assets/" + PICTURE,
        "picture_size": list(SIZE),
        "cols": COLS, "rows": ROWS, "cell": CELL, "origin": list(ORIGIN),
        "wall_colour": list(WALL), "ground_colour": list(GROUND),
        "entry": {"cell": list(entry), "side": "west"},
        "exit": {"cell": list(exit_), "side": "east"},
        "east": east, "south": south,
        "solution_cells": len(path),
    }


def build():
    """(pictures by scale, maze data, the way through)."""
    passages, entry, exit_, path = generate()
    pictures = {k: draw(passages, entry, exit_, k) for k in common.SCALES}
    return pictures, data(passages, entry, exit_, path), path
