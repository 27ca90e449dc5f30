"""The application icon: a green bottle-cap badge with a white swirl.

The icon file of the windows holds four images (16 x 16 in 256 colours,
48 x 48, 32 x 32 and 16 x 16 in 32-bit colour); its double-density twin
holds the same four at twice the size. The desktop menu takes the icon as
PNG files of the icon theme, one for each size from 16 to 256 pixels.

The images of the double-density icon and of the theme are each drawn at
their own size (`badge`): widths of the rim, ring and swirl are kept at one
pixel or more, and small badges get fewer, deeper teeth and a swirl of fewer
turns, so even the 16-pixel badge has clean edges instead of a blur of
detail smaller than a pixel.
"""
import math
import os

from PIL import Image

from . import common
from .pen import Pen

BIG = 256
RIM_DARK = (20, 90, 35)
RIM = (40, 150, 60)
RING = (30, 120, 45)
FACE = (60, 185, 80)
GLOSS = (95, 210, 110)
SWIRL = (255, 255, 255)

# Images of the icon file in file order: (size, bits per pixel).
ICON_ENTRIES = ((16, 8), (48, 32), (32, 32), (16, 32))
# Sizes of the icon theme and the application's id, the name of its files.
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)
APP_ID = "org.quorndel.Quorndel"


def _cap_picture():
    p = Pen((BIG, BIG), ss=2, matte=RIM_DARK)
    c = BIG / 2.0
    # Crimped rim: a many-toothed star.
    teeth = 21
    pts = []
    for i in range(teeth * 2):
        a = math.pi * 2 * i / (teeth * 2) - math.pi / 2
        r = 124 if i % 2 == 0 else 112
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    p.polygon(pts, RIM, RIM_DARK, 6)
    p.circle(c, c, 100, RING, None, 0)
    p.circle(c, c, 94, FACE, None, 0)
    # Glossy top-left light.
    p.ellipse(c - 28, c - 40, 52, 38, GLOSS, None, 0)
    # White swirl: a spiral that thickens outwards.
    turns, steps = 1.8, 160
    prev = None
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi - math.pi / 2
        r = 8 + 66 * t
        pt = (c + r * math.cos(a), c + r * math.sin(a))
        if prev is not None:
            p.line([prev, pt], SWIRL, 8 + 14 * t)
        prev = pt
    return p.finish()


def badge(n):
    """The badge drawn for an n x n image (RGBA), with pixel-aware widths.

    The design is laid out on 256 units; f converts units to pixels. Every
    width is at least one pixel and the teeth at least one pixel deep and
    three pixels apart along the rim. Below 32 pixels the dark ring inside
    the rim is left out (the rim's outline already draws that edge), so the
    face keeps its room, and the swirl makes fewer turns so that its arms
    stay apart.
    """
    f = n / float(BIG)
    ss = max(4, 1024 // n)
    p = Pen((n, n), ss=ss, matte=RIM_DARK)
    c = n / 2.0
    rim_w = max(6 * f, 1.0)
    tip = min(124 * f, c - rim_w / 2.0)
    valley = tip - max(12 * f, 1.0)
    teeth = min(21, int(2 * math.pi * tip / 3.4))
    pts = []
    for i in range(teeth * 2):
        a = math.pi * 2 * i / (teeth * 2) - math.pi / 2
        r = tip if i % 2 == 0 else valley
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    p.polygon(pts, RIM, RIM_DARK, rim_w)
    face = min(100 * f, valley - rim_w / 2.0)
    if n >= 32:
        p.circle(c, c, face, RING, None, 0)
        face = min(94 * f, face - 1.0)
    p.circle(c, c, face, FACE, None, 0)
    # Glossy top-left light, kept inside the face.
    k = face / 94.0
    p.ellipse(c - 28 * k, c - 40 * k, 52 * k, 38 * k, GLOSS, None, 0)
    # The swirl: a spiral thickening outwards, its end a little inside the face.
    if n <= 16:
        turns = 1.15
    elif n <= 24:
        turns = 1.6
    else:
        turns = 1.8
    w0 = max(8 * k, 1.3)
    w1 = max(22 * k, 1.75)
    r0 = max(8 * k, 1.0)
    r1 = min(74 * k, face - w1 / 2.0 - 1.0)
    steps = 160
    prev = None
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi - math.pi / 2
        r = r0 + (r1 - r0) * t
        pt = (c + r * math.cos(a), c + r * math.sin(a))
        if prev is not None:
            p.line([prev, pt], SWIRL, w0 + (w1 - w0) * t)
        prev = pt
    rgb, mask = p.finish()
    img = rgb.convert("RGBA")
    img.putalpha(mask)
    return img


def _hard_edges(img):
    """For a 256-colour image: each pixel either shown or clear."""
    a = img.getchannel("A").point(lambda v: 255 if v >= 128 else 0)
    img.putalpha(a)
    return img


def icon_images(k=1):
    """RGBA images of the icon file at scale k, in file order, with their
    bit depths."""
    out = []
    if k == 1:
        rgb, mask = _cap_picture()
        big = rgb.convert("RGBA")
        big.putalpha(mask)
        for size, bits in ICON_ENTRIES:
            img = big.resize((size, size), Image.LANCZOS)
            if bits == 8:
                img = _hard_edges(img)
            out.append((img, bits))
        return out
    for size, bits in ICON_ENTRIES:
        img = badge(min(256, size * k))
        if bits == 8:
            img = _hard_edges(img)
        out.append((img, bits))
    return out


def theme_icon(n):
    return badge(n)


def theme_path(n):
    """Where the icon of n x n pixels goes in the repository."""
    return os.path.join(common.REPO_ROOT, "dist", "icons", "hicolor", "%dx%d" % (n, n), "apps",
                        APP_ID + ".png")


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=False)
