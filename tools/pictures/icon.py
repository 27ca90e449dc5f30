"""The application icon: a green bottle-cap badge with a white swirl."""
import math

from PIL import Image

from .pen import Pen

BIG = 256


def _cap_picture():
    rim_dark = (20, 90, 35)
    p = Pen((BIG, BIG), ss=2, matte=rim_dark)
    c = BIG / 2.0
    # Crimped rim: a many-toothed star.
    teeth = 21
    pts = []
    for i in range(teeth * 2):
        a = math.pi * 2 * i / (teeth * 2) - math.pi / 2
        r = 124 if i % 2 == 0 else 112
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    p.polygon(pts, (40, 150, 60), rim_dark, 6)
    p.circle(c, c, 100, (30, 120, 45), None, 0)
    p.circle(c, c, 94, (60, 185, 80), None, 0)
    # Glossy top-left light.
    p.ellipse(c - 28, c - 40, 52, 38, (95, 210, 110), None, 0)
    # White swirl: a spiral that thickens outwards.
    turns, steps = 1.8, 160
    prev = None
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi - math.pi / 2
        r = 8 + 66 * t
        pt = (c + r * math.cos(a), c + r * math.sin(a))
        if prev is not None:
            p.line([prev, pt], (255, 255, 255), 8 + 14 * t)
        prev = pt
    return p.finish()


def icon_images():
    """RGBA images in the icon's file order with their bit depths."""
    rgb, mask = _cap_picture()
    big = rgb.convert("RGBA")
    big.putalpha(mask)
    out = []
    for size, bits in ((16, 8), (48, 32), (32, 32), (16, 32)):
        img = big.resize((size, size), Image.LANCZOS)
        if bits == 8:
            a = img.getchannel("A").point(lambda v: 255 if v >= 128 else 0)
            img.putalpha(a)
        out.append((img, bits))
    return out
