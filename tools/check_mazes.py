#!/usr/bin/env python3
"""Check the two maze puzzles of Quorndel from their data in tools/mazes/.

* green jungle: a perfect maze (all cells connected, no loops), so there is
  exactly one way from the entry to the exit;
* red-blue room: a walk that obeys the bar rules leads from the black dot to
  the white dot and back; the shortest such walk is unique in each
  direction; the plain shortest way breaks the rules (so the rules matter);
  the walks recorded in the data obey the rules.

Both pictures are read with Pillow and compared with the data: size, walls,
openings, bars and dots. So are their double-density twins
("Image1@2x.gif"), which must show the same maze at twice the width and
height: every pixel checked on the picture is checked on the twin as the
whole 2 x 2 block it became.

Needs Python 3 with Pillow. The grid helpers, the bar rule and the names
of the double-density twins are the picture generator's own (tools/pictures);
the searches that judge the mazes are the checker's. Exit code 0 when
everything holds, 1 when a maze is wrong, 2 when the checker's own self-test
fails. Before the real data the checker runs a self-test proving that it
rejects broken mazes.
"""
import copy
import io
import json
import os
import sys
from collections import deque

sys.dont_write_bytecode = True  # keep the source tree free of caches
TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)

from PIL import Image  # noqa: E402

from pictures import common, mazegrid  # noqa: E402 - the picture generator's own helpers
from pictures import redblue_rules as rules  # noqa: E402

REPO = os.path.dirname(TOOLS)
GREEN = os.path.join(TOOLS, "mazes", "green_jungle.json")
REDBLUE = os.path.join(TOOLS, "mazes", "red_blue_room.json")


# ---------------------------------------------------------------- GIF reading

def read_gif(source):
    """First image of a GIF file (a path or a binary file) as (width, height,
    pixel reader [x, y] -> RGB)."""
    with Image.open(source) as im:
        if im.format != "GIF":
            raise ValueError("not a GIF file")
        # The first image must cover the whole picture, not a part of it
        # laid on the background colour.
        if not im.tile or tuple(im.tile[0][1]) != (0, 0) + im.size:
            raise ValueError("GIF image does not cover the picture")
        rgb = im.convert("RGB")
    return rgb.width, rgb.height, rgb.load()


# ---------------------------------------------------------------- grids

def grid(data):
    """Structure checks; returns (errors, cols, rows, set of passages)."""
    errs = []
    cols, rows = data["cols"], data["rows"]
    east, south = data["east"], data["south"]
    if len(east) != rows or any(len(s) != cols - 1 for s in east):
        errs.append("east rows do not match the grid size")
    if len(south) != rows - 1 or any(len(s) != cols for s in south):
        errs.append("south rows do not match the grid size")
    if any(ch not in "01" for s in east + south for ch in s):
        errs.append("passage rows hold characters other than 0 and 1")
    passages = set()
    if not errs:
        for r in range(rows):
            for c in range(cols - 1):
                if east[r][c] == "1":
                    passages.add(((c, r), (c + 1, r)))
        for r in range(rows - 1):
            for c in range(cols):
                if south[r][c] == "1":
                    passages.add(((c, r), (c, r + 1)))
    return errs, cols, rows, passages


def bfs(adj, start):
    dist = {start: 0}
    queue = deque([start])
    while queue:
        cell = queue.popleft()
        for n in adj[cell]:
            if n not in dist:
                dist[n] = dist[cell] + 1
                queue.append(n)
    return dist


def on_side(cell, side, cols, rows):
    c, r = cell
    return {"west": c == 0, "east": c == cols - 1,
            "north": r == 0, "south": r == rows - 1}.get(side, False)


# ---------------------------------------------------------------- pictures

def nearest(pixel, named):
    best = min(named, key=lambda n: sum((p - q) ** 2 for p, q in zip(pixel, named[n])))
    dist = sum((p - q) ** 2 for p, q in zip(pixel, named[best])) ** 0.5
    return best if dist <= 60 else None


def picture_errors(data, passages, extra=None, openings=(), scale=1):
    """Compare the picture with the data at the middle of every cell edge.

    `extra` maps a passage to the colour name expected on it (bars);
    `openings` lists (cell, side) gaps in the outer wall. At `scale` k the
    twin drawn k times as large is read, and each pixel checked on the
    picture is checked there as its whole k x k block.

    Returns (errors, pixel reader (x, y) -> RGB in picture coordinates, the
    block's first pixel) or just a list of errors when the picture is unfit.
    """
    picture = common.scaled_name(data["picture"], scale)
    path = os.path.join(REPO, *picture.split("/"))
    try:
        w, h, px = read_gif(path)
    except (OSError, EOFError, IndexError, ValueError) as e:
        return ["%s: cannot read picture: %s" % (picture, e)]
    errs = []
    want_w, want_h = (v * scale for v in data["picture_size"])
    if (w, h) != (want_w, want_h):
        return ["%s: picture is %dx%d, data says %dx%d" % (picture, w, h, want_w, want_h)]
    w, h = w // scale, h // scale
    cols, rows, cell = data["cols"], data["rows"], data["cell"]
    ox, oy = data["origin"]
    if not (ox - 4 >= 0 and oy - 4 >= 0 and ox + cols * cell + 4 <= w and oy + rows * cell + 4 <= h):
        return ["%s: the grid does not fit in the picture" % picture]
    named = {"wall": tuple(data["wall_colour"]), "ground": tuple(data["ground_colour"])}
    for name, rgb in data.get("bar_colours", {}).items():
        named[name] = tuple(rgb)
    extra = extra or {}
    bad = 0

    def expect(x, y, what, where):
        nonlocal bad
        for bx in range(x * scale, x * scale + scale):
            for by in range(y * scale, y * scale + scale):
                got = nearest(px[bx, by], named)
                if got != what:
                    bad += 1
                    if bad <= 5:
                        errs.append("%s: at %s (pixel %d,%d) expected %s, picture shows %s %s"
                                    % (picture, where, bx, by, what, got or "something else",
                                       px[bx, by]))
                    return

    half = cell // 2
    for r in range(rows):
        for c in range(cols):
            x, y = ox + c * cell, oy + r * cell
            if c + 1 < cols:
                k = ((c, r), (c + 1, r))
                what = extra.get(k, "ground") if k in passages else "wall"
                expect(x + cell, y + half, what, "edge %s-%s" % k)
            if r + 1 < rows:
                k = ((c, r), (c, r + 1))
                what = extra.get(k, "ground") if k in passages else "wall"
                expect(x + half, y + cell, what, "edge %s-%s" % k)
            for side, sx, sy in (("west", x, y + half), ("east", x + cell, y + half),
                                 ("north", x + half, y), ("south", x + half, y + cell)):
                if on_side((c, r), side, cols, rows):
                    what = "ground" if ((c, r), side) in openings else "wall"
                    expect(sx, sy, what, "outer %s edge of %s" % (side, (c, r)))
    if bad > 5:
        errs.append("%s: %d edges in all differ from the data" % (picture, bad))
    return errs, lambda x, y: px[x * scale, y * scale]


# ---------------------------------------------------------------- green jungle

def check_green(data, with_picture=True):
    errs, cols, rows, passages = grid(data)
    if errs:
        return errs
    entry, exit_ = tuple(data["entry"]["cell"]), tuple(data["exit"]["cell"])
    for name, end in (("entry", data["entry"]), ("exit", data["exit"])):
        if not on_side(tuple(end["cell"]), end["side"], cols, rows):
            errs.append("%s %s is not on the %s edge" % (name, end["cell"], end["side"]))
    if entry == exit_:
        errs.append("entry and exit are the same cell")
    adj = mazegrid.adjacency(cols, rows, passages)
    reach = bfs(adj, entry)
    if len(reach) != cols * rows:
        errs.append("green jungle: %d of %d cells cannot be reached from the entry"
                    % (cols * rows - len(reach), cols * rows))
    if len(passages) != cols * rows - 1:
        errs.append("green jungle: %d passages, a perfect maze of %d cells has %d (%s)"
                    % (len(passages), cols * rows, cols * rows - 1,
                       "loops" if len(passages) > cols * rows - 1 else "cut off parts"))
    if exit_ not in reach:
        errs.append("green jungle: no way from the entry to the exit")
    elif reach[exit_] + 1 != data["solution_cells"]:
        errs.append("green jungle: the way through is %d cells, data says %d"
                    % (reach[exit_] + 1, data["solution_cells"]))
    if with_picture:
        openings = {(entry, data["entry"]["side"]), (exit_, data["exit"]["side"])}
        for scale in common.SCALES:
            res = picture_errors(data, passages, openings=openings, scale=scale)
            errs += res[0] if isinstance(res, tuple) else res
    return errs


# ---------------------------------------------------------------- red-blue room

def legal_walks(adj, bars, first, start, goal):
    """Shortest rule-obeying walk start -> goal: (length in cells, how many)."""
    s0 = (start, None, None)
    dist, ways = {s0: 0}, {s0: 1}
    queue = deque([s0])
    best, total = None, 0
    while queue:
        st = queue.popleft()
        cell, last_colour, last_bar = st
        if best is not None and dist[st] >= best:
            break
        for n in adj[cell]:
            k = mazegrid.edge(cell, n)
            if k in bars:
                if not rules.may_cross(st, k, bars[k], first):
                    continue
                nx = (n, bars[k], k)
            else:
                nx = (n, last_colour, last_bar)
            if nx not in dist:
                dist[nx] = dist[st] + 1
                ways[nx] = ways[st]
                queue.append(nx)
            elif dist[nx] == dist[st] + 1:
                ways[nx] += ways[st]
    for st, d in dist.items():
        if st[0] == goal and (best is None or d < best):
            best = d
    if best is None:
        return None, 0
    total = sum(ways[st] for st, d in dist.items() if st[0] == goal and d == best)
    return best + 1, total


def replay(walk, passages, bars, first, start, goal):
    """Why a recorded walk breaks the rules, or None when it obeys them."""
    if not walk or walk[0] != start or walk[-1] != goal:
        return "does not run from start to goal"
    last_colour = last_bar = None
    for a, b in zip(walk, walk[1:]):
        k = mazegrid.edge(a, b)
        if k not in passages:
            return "goes through a wall between %s and %s" % (a, b)
        if k in bars:
            if not rules.may_cross((a, last_colour, last_bar), k, bars[k], first):
                return "crosses the %s bar between %s and %s against the rules" % (bars[k], a, b)
            last_colour, last_bar = bars[k], k
    return None


def check_redblue(data, with_picture=True):
    errs, cols, rows, passages = grid(data)
    if errs:
        return errs
    first = data["first_bar"]
    if first not in ("red", "blue"):
        errs.append("first bar colour %r is neither red nor blue" % first)
    bars = {}
    for bar in data["bars"]:
        a, b = (tuple(x) for x in bar["between"])
        k = mazegrid.edge(a, b)
        if k not in passages:
            errs.append("bar between %s and %s does not sit on a passage" % (a, b))
        if bar["colour"] not in ("red", "blue"):
            errs.append("bar between %s and %s has colour %r" % (a, b, bar["colour"]))
        bars[k] = bar["colour"]
    black, white = tuple(data["black"]), tuple(data["white"])
    for name, cell in (("black", black), ("white", white)):
        if not (0 <= cell[0] < cols and 0 <= cell[1] < rows):
            errs.append("%s dot %s lies outside the maze" % (name, cell))
    if black == white or errs:
        return errs + (["the two dots share a cell"] if black == white else [])
    adj = mazegrid.adjacency(cols, rows, passages)
    plain = bfs(adj, black).get(white)
    for name, s, g in (("black to white", black, white), ("white to black", white, black)):
        length, count = legal_walks(adj, bars, first, s, g)
        if length is None:
            errs.append("red-blue room: no walk obeying the rules from %s" % name)
            continue
        if count != 1:
            errs.append("red-blue room: %d shortest rule-obeying walks from %s, expected one"
                        % (count, name))
        if plain is not None and plain + 1 >= length:
            errs.append("red-blue room: the plain shortest way from %s obeys the rules; "
                        "the bars do not matter" % name)
        walk = [tuple(c) for c in data["walk_" + name.replace(" ", "_")]]
        why = replay(walk, passages, bars, first, s, g)
        if why:
            errs.append("red-blue room: recorded walk from %s %s" % (name, why))
        elif len(walk) != length:
            errs.append("red-blue room: recorded walk from %s is %d cells, shortest is %d"
                        % (name, len(walk), length))
    if with_picture:
        for scale in common.SCALES:
            res = picture_errors(data, passages, extra=bars, scale=scale)
            if not isinstance(res, tuple):
                errs += res
                continue
            errs += res[0]
            pixel = res[1]
            ox, oy = data["origin"]
            cell = data["cell"]
            for name, (c, r), want in (("black", black, (0, 0, 0)), ("white", white, (255, 255, 255))):
                x, y = ox + c * cell + cell // 2, oy + r * cell + cell // 2
                if sum(abs(p - q) for p, q in zip(pixel(x, y), want)) > 120:
                    errs.append("%s: no %s dot drawn in cell %s"
                                % (common.scaled_name(data["picture"], scale), name, (c, r)))
    return errs


# ---------------------------------------------------------------- self-test

def _tiny_green():
    # 3 x 2 cells, a perfect maze: a snake from (0,0) to (2,1).
    return {"cols": 3, "rows": 2, "east": ["11", "11"], "south": ["001"],
            "entry": {"cell": [0, 0], "side": "west"},
            "exit": {"cell": [0, 1], "side": "west"}, "solution_cells": 6}


def _tiny_room():
    # A corridor of five cells: black (0,0) ... white (4,0), bars red, blue, red.
    return {"cols": 5, "rows": 1, "east": ["1111"], "south": [], "first_bar": "red",
            "bars": [{"between": [[0, 0], [1, 0]], "colour": "red"},
                     {"between": [[1, 0], [2, 0]], "colour": "blue"},
                     {"between": [[3, 0], [4, 0]], "colour": "red"}],
            "black": [0, 0], "white": [4, 0],
            "walk_black_to_white": [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0]],
            "walk_white_to_black": [[4, 0], [3, 0], [2, 0], [1, 0], [0, 0]]}


def self_test():
    """The checks must pass good mazes and reject broken ones."""
    fails = []

    def expect(ok, what):
        if not ok:
            fails.append(what)

    g = _tiny_green()
    expect(check_green(g, False) == [], "a tiny perfect maze is rejected: %s" % check_green(g, False))
    loop = copy.deepcopy(g)
    loop["south"] = ["101"]
    expect(any("loops" in e for e in check_green(loop, False)), "a maze with a loop passes")
    cut = copy.deepcopy(g)
    cut["east"] = ["10", "11"]
    expect(any("cannot be reached" in e for e in check_green(cut, False)), "a maze cut in two passes")

    room = _tiny_room()
    # In a corridor the plain way is the only way, so "rules matter" must
    # fire and nothing else.
    errs = check_redblue(room, False)
    expect(errs and all("do not matter" in e for e in errs), "tiny room gives %s" % errs)
    blocked = copy.deepcopy(room)
    blocked["bars"][1]["colour"] = "red"  # red, red: no way through
    expect(any("no walk" in e for e in check_redblue(blocked, False)), "two red bars in a row pass")
    wrong_first = copy.deepcopy(room)
    wrong_first["first_bar"] = "blue"
    expect(any("no walk" in e for e in check_redblue(wrong_first, False)), "a blue first bar passes")
    back = [(0, 0), (1, 0), (0, 0), (1, 0)]
    bars = {((0, 0), (1, 0)): "red", ((1, 0), (2, 0)): "blue"}
    expect(replay(back, {((0, 0), (1, 0))}, bars, "red", (0, 0), (1, 0)) is not None,
           "crossing a bar straight back passes")

    # The real data with one passage changed must fail, also against its picture.
    if os.path.exists(GREEN):
        with open(GREEN, encoding="utf-8") as f:
            real = json.load(f)
        row = real["east"][3]
        flip = row[:5] + ("0" if row[5] == "1" else "1") + row[6:]
        real["east"][3] = flip
        errs = check_green(real, True)
        expect(any("passages" in e for e in errs), "green jungle with a changed passage passes")
        expect(any(real["picture"] + ":" in e for e in errs), "a picture differing from its data passes")
        twin = common.scaled_name(real["picture"], 2)
        expect(any(twin + ":" in e for e in errs), "a double-density picture differing from its data passes")
    expect(read_gif_self_test(), "the GIF reader misreads a known picture")
    return fails


def read_gif_self_test():
    # A 2 x 2 GIF: red, green / blue, white (LZW with minimum code size 8).
    gif = bytes.fromhex(
        "474946383761" "0200" "0200" "81" "0000"
        "ff0000" "00ff00" "0000ff" "ffffff"
        "2c" "00000000" "0200" "0200" "00"
        "08" "07" "00010410302020" "00" "3b")
    try:
        w, h, px = read_gif(io.BytesIO(gif))
    except (OSError, EOFError, IndexError, ValueError):
        return False
    return (w, h) == (2, 2) and [[px[x, y] for x in range(w)] for y in range(h)] == [
        [(255, 0, 0), (0, 255, 0)], [(0, 0, 255), (255, 255, 255)]]


def main():
    fails = self_test()
    if fails:
        for f in fails:
            print("SELF-TEST FAILED:", f)
        return 2
    errs = []
    with open(GREEN, encoding="utf-8") as f:
        green = json.load(f)
    errs += check_green(green)
    with open(REDBLUE, encoding="utf-8") as f:
        room = json.load(f)
    errs += check_redblue(room)
    for e in errs:
        print("FAIL:", e)
    if errs:
        return 1
    print("green jungle: perfect maze of %dx%d cells, one way through (%d cells)"
          % (green["cols"], green["rows"], green["solution_cells"]))
    print("red-blue room: unique shortest rule-obeying walks of %d and %d cells; "
          "plain shortest way %d cells breaks the rules"
          % (len(room["walk_black_to_white"]), len(room["walk_white_to_black"]),
             room["plain_shortest_cells"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
