"""Shared helpers: repository paths, fonts, seeded randomness, file savers."""
import os
import random

from PIL import Image, ImageFont

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_ROOT = os.path.dirname(TOOLS_DIR)
ASSETS_DIR = os.path.join(REPO_ROOT, "assets")
MAZE_DATA_DIR = os.path.join(TOOLS_DIR, "mazes")

# Chinese fonts of the AR PL families (Debian packages fonts-arphic-uming
# and fonts-arphic-ukai). Index 0 in each collection is the Simplified
# Chinese (CN) face.
SONG_FILE = "uming.ttc"
KAI_FILE = "ukai.ttc"
CN_FACE_INDEX = 0
FONT_DIRS = [
    os.environ.get("QUORNDEL_FONT_DIR", ""),
    "/usr/share/fonts",
    "/usr/local/share/fonts",
    os.path.expanduser("~/.fonts"),
    os.path.expanduser("~/.local/share/fonts"),
]

_font_paths = {}
_font_cache = {}


def _find_font_file(name):
    if name in _font_paths:
        return _font_paths[name]
    for top in FONT_DIRS:
        if not top or not os.path.isdir(top):
            continue
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            if name in filenames:
                _font_paths[name] = os.path.join(dirpath, name)
                return _font_paths[name]
    raise SystemExit("font file %s not found (install fonts-arphic-uming "
                     "and fonts-arphic-ukai, or set QUORNDEL_FONT_DIR)" % name)


def font(style, size):
    """style: 'song' or 'kai'; size in pixels."""
    key = (style, size)
    if key not in _font_cache:
        path = _find_font_file(SONG_FILE if style == "song" else KAI_FILE)
        f = ImageFont.truetype(path, size, index=CN_FACE_INDEX)
        if not f.getname()[0].endswith(" CN"):
            raise SystemExit("unexpected font face %r in %s" % (f.getname(), path))
        _font_cache[key] = f
    return _font_cache[key]


def rng(name):
    """A random generator whose seed depends only on a fixed name."""
    seed = 20261201
    for ch in name:
        seed = (seed * 131 + ord(ch)) % (2 ** 31)
    return random.Random(seed)


# Every picture is drawn twice: at its own size for ordinary screens and at
# twice the width and height for screens of twice the pixel density. The
# larger one sits beside the other with "@2x" before the file extension.
SCALES = (1, 2)


def scaled_name(rel, k):
    """The file of picture `rel` drawn at scale k ("x/name@2x.ext" for 2)."""
    if k == 1:
        return rel
    stem, ext = os.path.splitext(rel)
    return "%s@%dx%s" % (stem, k, ext)


def out_path(rel):
    path = os.path.join(ASSETS_DIR, *rel.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_gif(img, rel):
    """Opaque GIF with an adaptive palette of at most 256 colours."""
    pal = img.convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                                      dither=Image.Dither.NONE)
    pal.save(out_path(rel), format="GIF", optimize=False)
    return pal


def save_gif_transparent(rgb, mask, rel):
    """GIF whose pixels outside `mask` (L image, 255 = opaque) are transparent.

    The picture uses at most 255 colours; index 255 is the transparent one.
    """
    rgb = rgb.convert("RGB")
    pal = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                       dither=Image.Dither.NONE)
    palette = pal.getpalette()[:255 * 3]
    palette += [0] * (255 * 3 - len(palette))
    palette += [255, 0, 255]  # the transparent index, never shown
    pal.putpalette(palette)
    hole = mask.point(lambda v: 255 if v < 128 else 0)
    pal.paste(255, (0, 0), hole)
    pal.info["transparency"] = 255
    pal.save(out_path(rel), format="GIF", transparency=255, optimize=False)
    return pal


def save_jpeg(img, rel):
    img.convert("RGB").save(out_path(rel), format="JPEG", quality=95,
                            subsampling=0, optimize=False)


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def scale(c, k):
    return tuple(max(0, min(255, int(round(v * k)))) for v in c)


def pixel_box(box, k):
    """The pixels x0..x1, y0..y1 (inclusive, as ImageDraw takes boxes) of a
    picture at scale 1, as the same area of the picture drawn at scale k."""
    x0, y0, x1, y1 = box
    return [x0 * k, y0 * k, x1 * k + k - 1, y1 * k + k - 1]


def pixel_point(pt, k):
    """The centre of pixel `pt` of a picture at scale 1, at scale k."""
    return (pt[0] * k + (k - 1) / 2.0, pt[1] * k + (k - 1) / 2.0) if k != 1 else pt
