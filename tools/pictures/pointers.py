"""The fourteen 32 x 32 pixel-art mouse pointers.

All but number 8 show a small figure holding a golden bowl; number 8 is a
golden bow with a pink heart-tipped arrow. The figures are painted pixel by
pixel and then get a dark one-pixel outline.
"""
from PIL import Image, ImageDraw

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
    def __init__(self):
        self.im = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))

    def px(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.im.putpixel((x, y), tuple(c) + (255,))

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def outline(self, colour=LINE):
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
    if stirring:
        s.rect(20, 15, 21, 17, sleeve)
        # The spoon, from the raised hand down into the bowl.
        for x, y in ((24, 10), (23, 11), (22, 12), (21, 13), (20, 14), (19, 15), (19, 16), (18, 17)):
            s.px(x, y, (150, 95, 40))
        s.rect(21, 13, 22, 14, SKIN)
    else:
        s.rect(20, 16, 21, 18, sleeve)
        s.px(20, 19, SKIN)
        s.px(21, 19, SKIN)
    s.rect(11, 18, 20, 18, GOLD_LIGHT)
    s.rect(12, 19, 19, 20, GOLD)
    s.rect(13, 21, 18, 21, GOLD)
    s.rect(14, 22, 17, 22, GOLD_DARK)
    s.rect(17, 19, 19, 20, _shade(GOLD, 0.85))
    s.px(13, 19, (255, 250, 220))
    if stirring:
        s.rect(15, 17, 16, 17, (255, 240, 200))


def figure(hair, style="short", cap=False, outfit=("dress", WHITE), stirring=False, side=False):
    s = Sprite()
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


def bow_and_arrow():
    s = Sprite()
    d = ImageDraw.Draw(s.im)
    pink, pink_dark, heart = (250, 140, 190), (220, 90, 150), (255, 70, 130)
    # Bow: a golden arc in front of the string.
    d.line([(3, 14), (5, 9), (8, 6), (12, 4), (17, 4)], fill=GOLD + (255,), width=2)
    d.line([(14, 27), (19, 27), (23, 25), (26, 22), (27, 17)], fill=GOLD + (255,), width=2)
    d.line([(17, 4), (21, 7), (24, 10), (27, 14), (27, 17)], fill=GOLD_DARK + (255,), width=2)
    d.line([(3, 14), (6, 19), (10, 24), (14, 27)], fill=GOLD_DARK + (255,), width=2)
    s.px(4, 12, GOLD_LIGHT)
    s.px(9, 5, GOLD_LIGHT)
    s.px(20, 26, GOLD_LIGHT)
    # String from tip to tip.
    d.line([(4, 15), (15, 26)], fill=(240, 240, 240, 255), width=1)
    # Arrow across the bow, heart tip to the upper right.
    d.line([(6, 25), (23, 8)], fill=pink_dark + (255,), width=1)
    d.line([(7, 25), (23, 9)], fill=pink + (255,), width=1)
    for x, y in ((3, 26), (4, 27), (5, 28), (4, 25), (5, 26), (6, 27), (3, 24), (7, 28)):
        s.px(x, y, pink)
    # Heart at the tip.
    for y, row in enumerate([".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."]):
        for x, ch in enumerate(row):
            if ch == "X":
                s.px(22 + x, 2 + y, heart)
    s.px(23, 3, (255, 200, 220))
    return s.outline()


POINTERS = {
    1: lambda: figure((60, 190, 80), cap=True, outfit=("dress", WHITE, (235, 240, 250))),
    2: lambda: figure((215, 40, 40), outfit=("coat", WHITE, (60, 60, 80)), stirring=True),
    3: lambda: figure((40, 50, 140), style="short_tail", outfit=("two", (130, 130, 50), (60, 60, 90))),
    4: lambda: figure((200, 150, 100), style="ribbon", outfit=("dress", (255, 150, 190))),
    5: lambda: figure((255, 140, 30), outfit=("two", WHITE, (50, 170, 70))),
    6: lambda: figure((150, 70, 200), style="ponytail", outfit=("coat", WHITE, (70, 50, 90))),
    7: lambda: figure((205, 210, 225), style="long", outfit=("coat", WHITE, (80, 90, 110))),
    8: bow_and_arrow,
    9: lambda: figure((140, 85, 40), cap=True, outfit=("dress", WHITE, (235, 240, 250))),
    10: lambda: figure((50, 110, 230), cap=True, outfit=("dress", WHITE, (235, 240, 250))),
    11: lambda: figure((255, 130, 180), style="pigtails", cap=True, outfit=("dress", WHITE, (235, 240, 250))),
    12: lambda: figure((120, 60, 170), outfit=("coat", WHITE, (40, 40, 55))),
    13: lambda: figure((140, 85, 40), style="short_tail", cap=True, outfit=("dress", WHITE), side=True),
    14: lambda: figure((160, 60, 30), outfit=("two", (40, 120, 60), (30, 90, 45), (230, 30, 40))),
}
