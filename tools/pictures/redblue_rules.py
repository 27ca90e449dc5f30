"""Walking rules of the red-blue room.

Bars sit across some passages. Crossing a bar is allowed only when its
colour differs from the colour of the bar crossed before it; the very first
bar must be red. A bar just crossed cannot be crossed straight back. A
walker's state is (cell, colour of the last bar, last bar).
"""
from collections import deque

FIRST = "red"


def may_cross(state, bar_key, colour, first=FIRST):
    """Whether a walker in `state` may cross the bar `bar_key` of `colour`; `first` is the
    colour the very first bar must have."""
    _, last_colour, last_bar = state
    if bar_key == last_bar:
        return False
    if last_colour is None:
        return colour == first
    return colour != last_colour


def moves(adj, bars, state):
    cell = state[0]
    for n in adj[cell]:
        key = (cell, n) if cell <= n else (n, cell)
        if key in bars:
            colour = bars[key]
            if may_cross(state, key, colour):
                yield (n, colour, key)
        else:
            yield (n, state[1], state[2])


def solve(adj, bars, start, goal):
    """Shortest rule-obeying walk start -> goal and how many there are.

    Returns (walk as a list of cells or None, number of shortest walks).
    """
    s0 = (start, None, None)
    dist = {s0: 0}
    ways = {s0: 1}
    prev = {s0: None}
    order = deque([s0])
    found = None
    while order:
        st = order.popleft()
        if found is not None and dist[st] >= dist[found[0]]:
            break
        for nx in moves(adj, bars, st):
            if nx not in dist:
                dist[nx] = dist[st] + 1
                ways[nx] = ways[st]
                prev[nx] = st
                order.append(nx)
                if nx[0] == goal and found is None:
                    found = [nx]
                elif nx[0] == goal:
                    found.append(nx)
            elif dist[nx] == dist[st] + 1:
                ways[nx] += ways[st]
    if found is None:
        return None, 0
    total = sum(ways[s] for s in found)
    walk = []
    st = found[0]
    while st is not None:
        walk.append(st[0])
        st = prev[st]
    return walk[::-1], total


def bars_on(walk, bars):
    out = []
    for a, b in zip(walk, walk[1:]):
        key = (a, b) if a <= b else (b, a)
        if key in bars:
            out.append(bars[key])
    return out
