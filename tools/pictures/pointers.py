"""The fourteen 32 x 32 pixel-art mouse pointers.

All but number 8 show a small figure holding a golden bowl; number 8 is a
golden bow with a pink heart-tipped arrow. The figures are painted cell by
cell on a 32 x 32 grid and then get a dark outline one cell wide.

Every pointer is also drawn at scale 2 (64 x 64) for screens of double
density. There a cell is 2 x 2 pixels and the finer grid carries what a
single cell cannot: a glint in each eye, a smiling mouth, a round bowl, a
smooth spoon, bow and heart, and an outline that cuts the corners of the
figure diagonally instead of leaving a notch. The hot spot stays the centre
of the picture.
"""
from PIL import Image, ImageDraw

from .common import pixel_point

SIZE = 32
SKIN = (255, 214, 180)
SKIN_SHADE = (236, 176, 146)
EYE = (40, 40, 90)
MOUTH = (210, 80, 90)
BLUSH = (255, 150, 160)
WHITE = (252, 252, 252)
WHITE_SHADE = (205, 210, 225)
GOLD = (240, 185, 30)
GOLD_LIGHT = (255, 235, 120)
GOLD_DARK = (180, 120, 20)
SHOE = (90, 50, 30)
LINE = (36, 24, 40)


def _shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c)


class Sprite:
    """A SIZE x SIZE grid of cells, each cell k x k pixels of the picture."""

    def __init__(self, k=1):
        self.k = k
        self.im = Image.new("RGBA", (SIZE * k, SIZE * k), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.im)

    def px(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            if self.k == 1:
                self.im.putpixel((x, y), tuple(c) + (255,))
            else:
                k = self.k
                self.im.paste(tuple(c) + (255,), (x * k, y * k, x * k + k, y * k + k))

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def fine(self, x, y, c):
        """One pixel of the finer grid (in pixels, not cells)."""
        self.im.putpixel((x, y), tuple(c) + (255,))

    def line(self, cells, c, width):
        """A line through the centres of `cells`, `width` cells wide."""
        pts = [pixel_point(p, self.k) for p in cells]
        self.d.line(pts, fill=tuple(c) + (255,), width=width * self.k)

    def outline(self, colour=LINE):
        if self.k != 1:
            return self._fine_outline(colour)
        src = self.im.copy()
        for y in range(SIZE):
            for x in range(SIZE):
                if src.getpixel((x, y))[3]:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < SIZE and 0 <= ny < SIZE and src.getpixel((nx, ny))[3]:
                        self.px(x, y, colour)
                        break
        return self.im

    def _fine_outline(self, colour):
        """The outline k pixels wide: every clear pixel within k steps (left,
        right, up, down) of the figure. Along straight edges this is one
        cell; at an outer corner it cuts across diagonally."""
        n = SIZE * self.k
        alpha = self.im.getchannel("A").load()
        reach = [[alpha[x, y] > 0 for x in range(n)] for y in range(n)]
        for _ in range(self.k):
            grown = [row[:] for row in reach]
            for y in range(n):
                for x in range(n):
                    if not reach[y][x] and ((x > 0 and reach[y][x - 1]) or (x < n - 1 and reach[y][x + 1])
                                            or (y > 0 and reach[y - 1][x]) or (y < n - 1 and reach[y + 1][x])):
                        grown[y][x] = True
            reach = grown
        for y in range(n):
            for x in range(n):
                if reach[y][x] and not alpha[x, y]:
                    self.fine(x, y, colour)
        return self.im


def _hair_back(s, hair, style):
    dark = _shade(hair, 0.75)
    if style == "long":
        s.rect(9, 8, 11, 20, hair)
        s.rect(20, 8, 22, 20, hair)
        s.rect(9, 18, 11, 20, dark)
        s.rect(20, 18, 22, 20, dark)
    elif style == "ponytail":
        s.rect(21, 5, 23, 9, hair)
        s.rect(22, 10, 24, 22, hair)
        s.rect(23, 14, 24, 22, dark)
        s.rect(23, 23, 23, 24, hair)
    elif style == "short_tail":
        s.rect(21, 6, 23, 10, hair)
        s.rect(22, 11, 24, 16, hair)
        s.rect(24, 12, 24, 16, dark)
    elif style == "pigtails":
        for x0 in (6, 22):
            s.rect(x0, 8, x0 + 3, 15, hair)
            s.rect(x0 + 1, 16, x0 + 2, 17, hair)
            s.rect(x0, 13, x0 + 3, 15, dark)
        s.rect(9, 8, 10, 9, (255, 90, 130))
        s.rect(21, 8, 22, 9, (255, 90, 130))


def _head(s, hair, cap, side=False):
    dark = _shade(hair, 0.75)
    # Hair mass.
    s.rect(11, 4, 20, 4, hair)
    s.rect(10, 5, 21, 13, hair)
    s.rect(10, 12, 21, 13, dark)
    # Face.
    if side:
        s.rect(11, 8, 17, 13, SKIN)
        s.rect(10, 10, 10, 11, SKIN)
        s.rect(11, 8, 16, 8, hair)
        s.px(12, 10, EYE)
        s.px(12, 11, EYE)
        s.px(11, 12, MOUTH)
        s.px(14, 12, BLUSH)
        s.rect(16, 11, 17, 12, SKIN_SHADE)
    else:
        s.rect(12, 8, 19, 13, SKIN)
        for x in (12, 13, 15, 16, 18, 19):
            s.px(x, 8, hair)
        s.px(14, 9, hair)
        s.px(17, 9, hair)
        for x in (13, 18):
            s.px(x, 10, EYE)
            s.px(x, 11, EYE)
        s.px(12, 12, BLUSH)
        s.px(19, 12, BLUSH)
        s.rect(15, 12, 16, 12, MOUTH)
        s.rect(12, 13, 19, 13, SKIN_SHADE)
        s.rect(13, 13, 18, 13, SKIN)
    if cap:
        s.rect(11, 2, 20, 2, WHITE)
        s.rect(10, 3, 21, 5, WHITE)
        s.rect(10, 5, 21, 5, WHITE_SHADE)
        for x in (11, 14, 17, 20):
            s.px(x, 6, WHITE)
    if s.k > 1:
        _fine_face(s, side)


def _fine_face(s, side):
    """What the finer grid adds to a face: a glint in the top corner of each
    eye (towards the light, upper left) and, facing front, a smiling mouth."""
    k = s.k
    for x in ((12,) if side else (13, 18)):
        s.fine(x * k, 10 * k, WHITE)
    if not side:
        # The mouth cells (15, 12) and (16, 12): the corners of the upper
        # row and the middle of the lower row make a small smile.
        x0, x1, y0, y1 = 15 * k, 17 * k - 1, 12 * k, 13 * k - 1
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                upper_corner = y < y0 + k // 2 and (x == x0 or x == x1)
                lower_middle = y >= y0 + k // 2 and x0 < x < x1
                s.fine(x, y, MOUTH if upper_corner or lower_middle else SKIN)


def _body(s, outfit):
    kind = outfit[0]
    s.rect(15, 14, 16, 14, SKIN)
    if kind == "dress":
        c = outfit[1]
        apron = outfit[2] if len(outfit) > 2 else None
        for i, y in enumerate(range(15, 26)):
            w = 3 + (i + 1) // 3
            s.rect(16 - w, y, 15 + w, y, c)
        s.rect(11, 24, 20, 25, _shade(c, 0.82))
        if apron:
            s.rect(13, 22, 18, 24, apron)
        legs = SKIN
    elif kind == "coat":
        coat, inner = outfit[1], outfit[2]
        for i, y in enumerate(range(15, 26)):
            w = 3 + (i + 1) // 4
            s.rect(16 - w, y, 15 + w, y, coat)
        s.rect(15, 15, 16, 25, inner)
        s.rect(12, 25, 19, 25, WHITE_SHADE)
        legs = inner
    elif kind == "two":  # top and skirt
        top, skirt = outfit[1], outfit[2]
        s.rect(12, 15, 19, 20, top)
        for i, y in enumerate(range(21, 26)):
            s.rect(11 - i // 2, y, 20 + i // 2, y, skirt if y % 2 or i < 2 else _shade(skirt, 0.85))
        legs = SKIN
        if len(outfit) > 3:  # a bow at the collar
            s.rect(14, 15, 17, 15, outfit[3])
            s.px(15, 16, outfit[3])
            s.px(16, 16, outfit[3])
    s.rect(13, 26, 14, 28, legs)
    s.rect(17, 26, 18, 28, legs)
    s.rect(12, 29, 14, 29, SHOE)
    s.rect(17, 29, 19, 29, SHOE)
    return outfit[1]


def _bowl(s, sleeve, stirring=False):
    s.rect(10, 16, 11, 18, sleeve)
    s.px(10, 19, SKIN)
    s.px(11, 19, SKIN)
    spoon = (150, 95, 40)
    if stirring:
        s.rect(20, 15, 21, 17, sleeve)
        # The spoon, from the raised hand down into the bowl.
        if s.k == 1:
            for x, y in ((24, 10), (23, 11), (22, 12), (21, 13), (20, 14), (19, 15), (19, 16), (18, 17)):
                s.px(x, y, spoon)
        else:
            s.line([(24, 10), (19, 15), (18.5, 17)], spoon, 1)
        s.rect(21, 13, 22, 14, SKIN)
    else:
        s.rect(20, 16, 21, 18, sleeve)
        s.px(20, 19, SKIN)
        s.px(21, 19, SKIN)
    s.rect(11, 18, 20, 18, GOLD_LIGHT)
    if s.k == 1:
        s.rect(12, 19, 19, 20, GOLD)
        s.rect(13, 21, 18, 21, GOLD)
        s.rect(14, 22, 17, 22, GOLD_DARK)
        s.rect(17, 19, 19, 20, _shade(GOLD, 0.85))
        s.px(13, 19, (255, 250, 220))
    else:
        _round_bowl(s)
    if stirring:
        s.rect(15, 17, 16, 17, (255, 240, 200))


def _round_bowl(s):
    """The bowl under its rim as a half ellipse on the finer grid: as wide as
    the rim's inner part (cells 12 to 19) and as deep as four rows of cells
    (19 to 22), golden, shaded on the right, darker along the bottom, with
    a curved glint on the left."""
    k = s.k
    cx, top, depth, half = 16 * k, 19 * k, 4 * k, 4 * k  # pixel edges
    shade = _shade(GOLD, 0.85)
    for y in range(top, top + depth):
        t = (y + 0.5 - top) / depth
        w = int(round(half * (1 - t * t) ** 0.5))
        for x in range(cx - w, cx + w):
            if y >= top + depth - k:
                c = GOLD_DARK
            elif x >= 17 * k:
                c = shade
            else:
                c = GOLD
            s.fine(x, y, c)
    for i in range(k + 1):
        s.fine(13 * k - i // 2, top + i, (255, 250, 220))


def figure(hair, style="short", cap=False, outfit=("dress", WHITE), stirring=False, side=False, k=1):
    s = Sprite(k)
    _hair_back(s, hair, style)
    sleeve = _body(s, outfit)
    _head(s, hair, cap, side)
    if style == "ribbon":
        red = (225, 30, 40)
        s.rect(18, 2, 19, 4, red)
        s.rect(22, 2, 23, 4, red)
        s.rect(20, 3, 21, 3, (170, 10, 20))
    _bowl(s, sleeve, stirring)
    return s.outline()


def bow_and_arrow(k=1):
    s = Sprite(k)
    pink, pink_dark, heart = (250, 140, 190), (220, 90, 150), (255, 70, 130)
    # Bow: a golden arc in front of the string.
    s.line([(3, 14), (5, 9), (8, 6), (12, 4), (17, 4)], GOLD, 2)
    s.line([(14, 27), (19, 27), (23, 25), (26, 22), (27, 17)], GOLD, 2)
    s.line([(17, 4), (21, 7), (24, 10), (27, 14), (27, 17)], GOLD_DARK, 2)
    s.line([(3, 14), (6, 19), (10, 24), (14, 27)], GOLD_DARK, 2)
    s.px(4, 12, GOLD_LIGHT)
    s.px(9, 5, GOLD_LIGHT)
    s.px(20, 26, GOLD_LIGHT)
    # String from tip to tip.
    s.line([(4, 15), (15, 26)], (240, 240, 240), 1)
    # Arrow across the bow, heart tip to the upper right.
    s.line([(6, 25), (23, 8)], pink_dark, 1)
    s.line([(7, 25), (23, 9)], pink, 1)
    for x, y in ((3, 26), (4, 27), (5, 28), (4, 25), (5, 26), (6, 27), (3, 24), (7, 28)):
        s.px(x, y, pink)
    # Heart at the tip.
    if k == 1:
        for y, row in enumerate([".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."]):
            for x, ch in enumerate(row):
                if ch == "X":
                    s.px(22 + x, 2 + y, heart)
    else:
        _round_heart(s, heart)
    s.px(23, 3, (255, 200, 220))
    return s.outline()


def _round_heart(s, colour):
    """The heart of cells 22..28 x 2..7 drawn with round lobes and a point on
    the finer grid (coordinates are cell edges, times k for pixels)."""
    k = s.k
    fill = tuple(colour) + (255,)
    r = 1.9
    for cx in (24.0, 27.0):
        s.d.ellipse([(cx - r) * k, (4.0 - r) * k, (cx + r) * k - 1, (4.0 + r) * k - 1], fill=fill)
    s.d.polygon([(22.15 * k, 4.6 * k), (25.5 * k, 8.0 * k - 1), (28.85 * k - 1, 4.6 * k),
                 (25.5 * k, 3.5 * k)], fill=fill)


# Pointer number: a function drawing it at scale k.
POINTERS = {
    1: lambda k: figure((60, 190, 80), cap=True, outfit=("dress", WHITE, (235, 240, 250)), k=k),
    2: lambda k: figure((215, 40, 40), outfit=("coat", WHITE, (60, 60, 80)), stirring=True, k=k),
    3: lambda k: figure((40, 50, 140), style="short_tail", outfit=("two", (130, 130, 50), (60, 60, 90)), k=k),
    4: lambda k: figure((200, 150, 100), style="ribbon", outfit=("dress", (255, 150, 190)), k=k),
    5: lambda k: figure((255, 140, 30), outfit=("two", WHITE, (50, 170, 70)), k=k),
    6: lambda k: figure((150, 70, 200), style="ponytail", outfit=("coat", WHITE, (70, 50, 90)), k=k),
    7: lambda k: figure((205, 210, 225), style="long", outfit=("coat", WHITE, (80, 90, 110)), k=k),
    8: bow_and_arrow,
    9: lambda k: figure((140, 85, 40), cap=True, outfit=("dress", WHITE, (235, 240, 250)), k=k),
    10: lambda k: figure((50, 110, 230), cap=True, outfit=("dress", WHITE, (235, 240, 250)), k=k),
    11: lambda k: figure((255, 130, 180), style="pigtails", cap=True, outfit=("dress", WHITE, (235, 240, 250)), k=k),
    12: lambda k: figure((120, 60, 170), outfit=("coat", WHITE, (40, 40, 55)), k=k),
    13: lambda k: figure((140, 85, 40), style="short_tail", cap=True, outfit=("dress", WHITE), side=True, k=k),
    14: lambda k: figure((160, 60, 30), outfit=("two", (40, 120, 60), (30, 90, 45), (230, 30, 40)), k=k),
}
