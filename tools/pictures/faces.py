"""The eight cartoon faces of the main window's picture area (128 x 128).

Each face function takes the scale k and draws the face k times as wide
and high (all coordinates are in pixels at scale 1).
"""
import math

from .pen import OUTLINE, Pen, arc_points

SIZE = (128, 128)
YELLOW = (255, 214, 70)
WHITE = (255, 255, 255)
BLACK = (20, 20, 24)
TONGUE = (240, 100, 110)
MOUTH = (120, 20, 30)
BLUSH = (245, 110, 110)
TEAR = (90, 170, 255)


def _shine(p, cx, cy, r):
    """A soft highlight on the upper left of a round face."""
    p.ellipse(cx - r * 0.45, cy - r * 0.55, r * 0.28, r * 0.16, (255, 255, 255), None, 0)


def _drop(p, x, y, r, colour=TEAR):
    p.polygon([(x, y - 2.2 * r), (x + r * 0.95, y - 0.2 * r), (x - r * 0.95, y - 0.2 * r)],
              colour, None, 0)
    p.circle(x, y, r, colour, OUTLINE, 1.5)
    p.line([(x - 0.9 * r, y - 0.4 * r), (x, y - 2.3 * r), (x + 0.9 * r, y - 0.4 * r)], OUTLINE, 1.5)
    p.circle(x - r * 0.35, y - r * 0.2, r * 0.25, WHITE, None, 0)


def face_angry_ball(k=1):
    p = Pen(SIZE, unit=k)
    red, dark_red = (215, 30, 35), (150, 15, 20)
    # Red cape flowing out behind the ball.
    cape = [(34, 58), (94, 58), (118, 112), (106, 106), (96, 118), (84, 110),
            (64, 122), (44, 110), (32, 118), (22, 106), (10, 112)]
    p.polygon(cape, red, OUTLINE, 3)
    p.polygon([(40, 70), (88, 70), (104, 108), (24, 108)], dark_red, None, 0)
    # Arms raised, fists clenched above the head.
    for side in (-1, 1):
        sx = 64 + side * 34
        p.line([(sx, 62), (64 + side * 44, 40), (64 + side * 46, 26)], BLACK, 7)
        fx, fy = 64 + side * 46, 20
        p.circle(fx, fy, 11, BLACK, OUTLINE, 2)
        for k in (-5, 0, 5):
            p.line([(fx + k, fy - 9), (fx + k, fy - 3)], (110, 110, 120), 1.4)
    # Feet.
    p.ellipse(48, 114, 10, 6, BLACK, OUTLINE, 2)
    p.ellipse(80, 114, 10, 6, BLACK, OUTLINE, 2)
    # The ball itself.
    p.circle(64, 72, 40, (28, 28, 34), OUTLINE, 3)
    p.ellipse(46, 50, 13, 7, (90, 90, 105), None, 0)
    p.ellipse(44, 48, 6, 3, (170, 170, 185), None, 0)
    # Gold clasps where the cape is tied.
    p.circle(30, 70, 4, (250, 200, 40), OUTLINE, 1.5)
    p.circle(98, 70, 4, (250, 200, 40), OUTLINE, 1.5)
    # Angry slanted eyes.
    p.polygon([(38, 60), (59, 70), (57, 78), (41, 76)], WHITE, None, 0)
    p.polygon([(90, 60), (69, 70), (71, 78), (87, 76)], WHITE, None, 0)
    p.circle(51, 73, 3.6, (200, 20, 20), None, 0)
    p.circle(77, 73, 3.6, (200, 20, 20), None, 0)
    # Thick angry brows.
    p.line([(34, 54), (60, 66)], (235, 235, 235), 3)
    p.line([(94, 54), (68, 66)], (235, 235, 235), 3)
    # Frowning mouth showing clenched teeth.
    pts = arc_points(64, 104, 17, 12, 200, 340, 24)
    p.polygon(pts, WHITE, None, 0)
    for k in (-8, 0, 8):
        p.line([(64 + k, 91), (64 + k, 97)], (60, 60, 70), 1.2)
    return p.finish()


def face_skull(k=1):
    p = Pen(SIZE, unit=k)
    bone, shade = (238, 236, 222), (196, 200, 205)
    p.ellipse(64, 54, 46, 44, bone, OUTLINE, 3)
    p.polygon([(32, 76), (96, 76), (92, 110), (82, 118), (46, 118), (36, 110)], bone, OUTLINE, 3)
    p.ellipse(64, 56, 44, 42, bone, None, 0)
    # Shading under the cheekbones and a crack in the crown.
    p.polygon([(38, 92), (50, 86), (48, 104)], shade, None, 0)
    p.polygon([(90, 92), (78, 86), (80, 104)], shade, None, 0)
    p.line([(84, 14), (80, 24), (86, 30), (81, 38)], OUTLINE, 1.6)
    # Deep eye sockets with a faint blue glint.
    p.ellipse(45, 62, 13, 15, (40, 36, 50), OUTLINE, 2)
    p.ellipse(83, 62, 13, 15, (40, 36, 50), OUTLINE, 2)
    p.circle(47, 64, 3.2, (140, 220, 255), None, 0)
    p.circle(81, 64, 3.2, (140, 220, 255), None, 0)
    # Nose hole.
    p.polygon([(64, 76), (58, 88), (70, 88)], (40, 36, 50), OUTLINE, 1.5)
    # Teeth.
    p.polygon([(44, 96), (84, 96), (82, 110), (46, 110)], WHITE, OUTLINE, 2)
    for x in (52, 60, 68, 76):
        p.line([(x, 96), (x, 110)], OUTLINE, 1.5)
    p.line([(45, 103), (83, 103)], OUTLINE, 1.2)
    return p.finish()


def face_anxious(k=1):
    p = Pen(SIZE, unit=k)
    p.circle(64, 66, 52, YELLOW, OUTLINE, 3)
    _shine(p, 64, 66, 52)
    # Worried brows, inner ends raised.
    p.line([(30, 46), (52, 36)], OUTLINE, 3.5)
    p.line([(98, 46), (76, 36)], OUTLINE, 3.5)
    # Eyes glancing sideways.
    p.ellipse(44, 58, 8, 10, WHITE, OUTLINE, 2.5)
    p.ellipse(84, 58, 8, 10, WHITE, OUTLINE, 2.5)
    p.circle(40, 60, 4.5, BLACK, None, 0)
    p.circle(80, 60, 4.5, BLACK, None, 0)
    p.circle(39, 58, 1.5, WHITE, None, 0)
    p.circle(79, 58, 1.5, WHITE, None, 0)
    # Red cheeks.
    p.ellipse(32, 80, 10, 6, (235, 60, 60), None, 0)
    p.ellipse(96, 80, 10, 6, (235, 60, 60), None, 0)
    # Wobbly mouth.
    p.line([(44, 94), (50, 89), (57, 95), (64, 89), (71, 95), (78, 89), (84, 94)], OUTLINE, 3)
    # Sweat drop.
    _drop(p, 106, 44, 6)
    return p.finish()


def face_laughing(k=1):
    p = Pen(SIZE, unit=k)
    p.circle(64, 66, 52, YELLOW, OUTLINE, 3)
    _shine(p, 64, 66, 52)
    # Eyes squeezed shut with laughter.
    p.arc(44, 54, 10, 9, 200, 340, OUTLINE, 4)
    p.arc(84, 54, 10, 9, 200, 340, OUTLINE, 4)
    # Huge open mouth.
    p.chord(64, 70, 36, 40, 0, 180, MOUTH, OUTLINE, 3)
    p.chord(64, 99, 20, 11, 180, 360, TONGUE, None, 0)
    p.ellipse(64, 100, 20, 8, TONGUE, None, 0)
    p.polygon([(32, 72), (96, 72), (93, 82), (35, 82)], WHITE, None, 0)
    p.line([(28, 70), (100, 70)], OUTLINE, 3)
    # Tears of joy and rosy cheeks.
    _drop(p, 22, 66, 5)
    _drop(p, 106, 66, 5)
    p.ellipse(28, 84, 6, 4, BLUSH, None, 0)
    p.ellipse(100, 84, 6, 4, BLUSH, None, 0)
    return p.finish()


def face_startled(k=1):
    p = Pen(SIZE, unit=k)
    skin = (255, 228, 120)
    p.circle(64, 68, 50, skin, OUTLINE, 3)
    # A cold blue shock over the forehead.
    p.chord(64, 68, 47, 47, 200, 340, (175, 205, 255), None, 0)
    for k in range(3):
        x = 48 + k * 16
        p.line([(x, 25), (x, 33)], (90, 120, 210), 2)
    _shine(p, 64, 68, 50)
    # Shock lines above the head.
    p.line([(64, 2), (64, 11)], OUTLINE, 3)
    p.line([(34, 8), (40, 16)], OUTLINE, 3)
    p.line([(94, 8), (88, 16)], OUTLINE, 3)
    # Brows shot up, wide eyes with tiny pupils.
    p.arc(44, 44, 11, 6, 200, 340, OUTLINE, 3)
    p.arc(84, 44, 11, 6, 200, 340, OUTLINE, 3)
    p.circle(44, 62, 12, WHITE, OUTLINE, 2.5)
    p.circle(84, 62, 12, WHITE, OUTLINE, 2.5)
    p.circle(44, 63, 3.2, BLACK, None, 0)
    p.circle(84, 63, 3.2, BLACK, None, 0)
    # Round open mouth.
    p.ellipse(64, 96, 9, 12, MOUTH, OUTLINE, 3)
    p.ellipse(64, 102, 5, 3.5, TONGUE, None, 0)
    return p.finish()


def _flame(p, cx, cy, h):
    outer = [(cx, cy - h), (cx + 3, cy - h * 0.55), (cx + 7, cy - h * 0.8),
             (cx + 9, cy - h * 0.25), (cx + 10, cy + 2), (cx + 6, cy + 8),
             (cx - 6, cy + 8), (cx - 10, cy + 2), (cx - 9, cy - h * 0.3),
             (cx - 6, cy - h * 0.7), (cx - 3, cy - h * 0.45)]
    p.polygon(outer, (255, 120, 20), OUTLINE, 2)
    inner = [(cx, cy - h * 0.55), (cx + 5, cy - h * 0.1), (cx + 5, cy + 3),
             (cx, cy + 6), (cx - 5, cy + 3), (cx - 5, cy - h * 0.1)]
    p.polygon(inner, (255, 235, 80), None, 0)


def face_furious(k=1):
    p = Pen(SIZE, unit=k)
    red = (225, 55, 40)
    # Puffs of steam.
    for x, y, r in ((14, 30, 8), (22, 20, 7), (114, 30, 8), (106, 20, 7)):
        p.circle(x, y, r, (235, 235, 240), OUTLINE, 2)
    p.circle(64, 68, 50, red, OUTLINE, 3)
    p.ellipse(40, 40, 12, 6, (245, 120, 100), None, 0)
    # Anger mark.
    for a in (0, 90, 180, 270):
        ca, sa = math.cos(math.radians(a + 45)), math.sin(math.radians(a + 45))
        p.line([(92 + ca * 3, 34 + sa * 3), (92 + ca * 8, 34 + sa * 8)], (120, 0, 10), 2.5)
    # Flames for eyes under heavy V brows.
    _flame(p, 45, 64, 20)
    _flame(p, 83, 64, 20)
    p.line([(28, 40), (56, 52)], OUTLINE, 5)
    p.line([(100, 40), (72, 52)], OUTLINE, 5)
    # Bared teeth.
    p.polygon([(36, 84), (92, 84), (88, 106), (40, 106)], WHITE, OUTLINE, 3)
    p.line([(38, 95), (90, 95)], OUTLINE, 2)
    for x in (47, 56, 64, 72, 81):
        p.line([(x, 85), (x, 105)], OUTLINE, 1.5)
    return p.finish()


def face_content(k=1):
    p = Pen(SIZE, unit=k)
    skin = (255, 222, 140)
    p.circle(62, 68, 50, skin, OUTLINE, 3)
    _shine(p, 62, 68, 50)
    # Eyes peacefully closed, relaxed brows.
    p.arc(42, 62, 10, 7, 15, 165, OUTLINE, 3.5)
    p.arc(80, 62, 10, 7, 15, 165, OUTLINE, 3.5)
    p.arc(42, 50, 9, 4, 200, 340, (150, 100, 60), 2)
    p.arc(80, 50, 9, 4, 200, 340, (150, 100, 60), 2)
    p.ellipse(32, 80, 8, 5, (250, 150, 160), None, 0)
    p.ellipse(92, 80, 8, 5, (250, 150, 160), None, 0)
    # Gentle smile.
    p.arc(62, 84, 14, 10, 25, 155, OUTLINE, 3)
    # Pink flower tucked at the top of the head.
    cx, cy = 98, 26
    p.polygon([(cx - 6, cy + 10), (cx - 24, cy + 14), (cx - 14, cy + 4)], (80, 180, 70), OUTLINE, 2)
    for k in range(5):
        a = math.radians(k * 72 - 90)
        p.circle(cx + math.cos(a) * 10, cy + math.sin(a) * 10, 8.5, (255, 140, 190), OUTLINE, 2)
    for k in range(5):
        a = math.radians(k * 72 - 90)
        p.circle(cx + math.cos(a) * 10, cy + math.sin(a) * 10, 6.5, (255, 170, 210), None, 0)
    p.circle(cx, cy, 6, (255, 220, 60), OUTLINE, 2)
    return p.finish()


def _coin(p, cx, cy, r):
    p.circle(cx, cy, r, (245, 190, 30), OUTLINE, 2.5)
    p.circle(cx, cy, r - 3.5, (255, 222, 80), (200, 140, 20), 1.5)
    h = r * 0.32
    p.polygon([(cx - h, cy - h), (cx + h, cy - h), (cx + h, cy + h), (cx - h, cy + h)],
              (120, 70, 10), (200, 140, 20), 1)
    p.circle(cx - r * 0.45, cy - r * 0.45, 2, WHITE, None, 0)


def _sparkle(p, x, y, r):
    p.polygon([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25),
               (x, y + r), (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)],
              (255, 250, 200), (200, 150, 20), 1)


def face_coin_eyes(k=1):
    p = Pen(SIZE, unit=k)
    p.circle(64, 66, 52, YELLOW, OUTLINE, 3)
    _shine(p, 64, 66, 52)
    _coin(p, 44, 56, 14)
    _coin(p, 84, 56, 14)
    _sparkle(p, 22, 34, 7)
    _sparkle(p, 108, 36, 6)
    # Wide grin full of teeth.
    p.chord(64, 78, 32, 26, 0, 180, WHITE, OUTLINE, 3)
    p.line([(34, 86), (64, 90), (94, 86)], OUTLINE, 1.6)
    for x in (44, 54, 64, 74, 84):
        p.line([(x, 79), (x, 98)], (150, 150, 150), 1.2)
    p.arc(64, 78, 32, 26, 0, 180, OUTLINE, 3)
    p.line([(30, 78), (98, 78)], OUTLINE, 3)
    p.ellipse(26, 80, 6, 4, BLUSH, None, 0)
    p.ellipse(102, 80, 6, 4, BLUSH, None, 0)
    return p.finish()


FACES = {
    "Form1/Image1.gif": face_angry_ball,
    "Form1/Image2.gif": face_skull,
    "Form1/Image3.gif": face_anxious,
    "Form1/Image4.gif": face_laughing,
    "Form1/Image5.gif": face_startled,
    "Form1/Image6.gif": face_furious,
    "Form1/Image7.gif": face_content,
    "Form1/Image8.gif": face_coin_eyes,
}
