"""Rectangular maze grids: generation, searches and the JSON form.

A cell is (col, row). A passage joins two side-by-side cells; it is stored
as the pair with the smaller cell first. In JSON the passages are two lists
of strings: `east[r][c]` is "1" when cell (c, r) opens to (c + 1, r), and
`south[r][c]` is "1" when cell (c, r) opens to (c, r + 1).
"""
from collections import deque


def edge(a, b):
    return (a, b) if a <= b else (b, a)


def neighbours(cols, rows, cell):
    c, r = cell
    for dc, dr in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        nc, nr = c + dc, r + dr
        if 0 <= nc < cols and 0 <= nr < rows:
            yield (nc, nr)


def spanning_tree(cols, rows, rnd, start=(0, 0)):
    """Randomized depth-first search: a perfect maze (a spanning tree)."""
    seen = {start}
    stack = [start]
    passages = set()
    while stack:
        cell = stack[-1]
        options = [n for n in neighbours(cols, rows, cell) if n not in seen]
        if not options:
            stack.pop()
            continue
        nxt = rnd.choice(options)
        passages.add(edge(cell, nxt))
        seen.add(nxt)
        stack.append(nxt)
    return passages


def adjacency(cols, rows, passages):
    adj = {(c, r): [] for r in range(rows) for c in range(cols)}
    for a, b in sorted(passages):
        adj[a].append(b)
        adj[b].append(a)
    return adj


def shortest_path(adj, start, goal):
    prev = {start: None}
    queue = deque([start])
    while queue:
        cell = queue.popleft()
        if cell == goal:
            path = []
            while cell is not None:
                path.append(cell)
                cell = prev[cell]
            return path[::-1]
        for n in adj[cell]:
            if n not in prev:
                prev[n] = cell
                queue.append(n)
    return None


def count_simple_paths(adj, start, goal, limit=2):
    """Number of simple paths start -> goal, counting stops at `limit`."""
    count = 0
    stack = [(start, iter(adj[start]))]
    on_path = {start}
    while stack:
        cell, it = stack[-1]
        nxt = next(it, None)
        if nxt is None:
            stack.pop()
            on_path.discard(cell)
            continue
        if nxt in on_path:
            continue
        if nxt == goal:
            count += 1
            if count >= limit:
                return count
            continue
        on_path.add(nxt)
        stack.append((nxt, iter(adj[nxt])))
    return count


def to_json_rows(cols, rows, passages):
    east = ["".join("1" if edge((c, r), (c + 1, r)) in passages else "0"
                    for c in range(cols - 1)) for r in range(rows)]
    south = ["".join("1" if edge((c, r), (c, r + 1)) in passages else "0"
                     for c in range(cols)) for r in range(rows - 1)]
    return east, south
