#!/usr/bin/env python3
"""Check the game's pictures under assets/: every file present, in the right
format and size; faces and pointers transparent around the figure; the
application icon holding its four images; the greetings matching the main
window's texture.

Every picture has a double-density twin "name@2x.ext" beside it: the same
format at exactly twice the width and height, transparent where the picture
is (faces, pointers, icons), showing the same picture (reduced again it
matches its own picture better than any other of that size) and drawn at
that size rather than enlarged (its edges are sharper than those of the
small picture blown up, and it is not made of 2 x 2 blocks). The icon of
the desktop menu is a PNG with an alpha channel at every size of the icon
theme under dist/icons/.

Needs Python 3 with Pillow. Exit code 0 when all hold.
"""
import os
import struct
import sys

from PIL import Image, ImageChops, ImageFilter, ImageStat

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

EXPECTED = {
    "Form1/background.gif": ("GIF", (400, 400)),
    "Form2/background.gif": ("GIF", (160, 210)),
    "Form3/background.gif": ("GIF", (400, 500)),
    "Form4/background.gif": ("GIF", (404, 195)),
    "Form5/background.gif": ("GIF", (220, 240)),
    "Form6/background.gif": ("GIF", (350, 380)),
    "Form9/background.gif": ("GIF", (404, 195)),
    "Form1/Command7.gif": ("GIF", (30, 30)),
    "Form1/Command8.gif": ("GIF", (30, 30)),
    "Form1/Image9.gif": ("GIF", (105, 89)),
    "Form1/Image10.gif": ("GIF", (105, 89)),
    "Form3/Command1.jpg": ("JPEG", (83, 28)),
    "Form4/Command1.jpg": ("JPEG", (76, 28)),
    "Form7/Command1.jpg": ("JPEG", (82, 26)),
    "Form7/Command2.jpg": ("JPEG", (82, 26)),
    "Form8/Command1.jpg": ("JPEG", (82, 26)),
    "Form9/Command1.jpg": ("JPEG", (90, 28)),
    "Form9/Command2.jpg": ("JPEG", (90, 28)),
    "Form7/Image1.gif": ("GIF", (400, 370)),
    "Form8/Image1.gif": ("GIF", (690, 442)),
}
for i in range(1, 7):
    EXPECTED["Form1/Command%d.jpg" % i] = ("JPEG", (59, 34))
for i in range(1, 5):
    EXPECTED["Form2/Command%d.jpg" % i] = ("JPEG", (131, 36))
    EXPECTED["Form5/Command%d.jpg" % i] = ("JPEG", (75, 27))
FACES = ["Form1/Image%d.gif" % i for i in range(1, 9)]
for rel in FACES:
    EXPECTED[rel] = ("GIF", (128, 128))
POINTERS = ["pointers/pointer%02d.ico" % i for i in range(1, 15)]
ICON_ENTRIES = [(16, 8), (48, 32), (32, 32), (16, 32)]
ICON_ENTRIES_2X = [(32, 8), (96, 32), (64, 32), (32, 32)]
POINTER_2X = (64, 64, 8)
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)
APP_ID = "org.quorndel.Quorndel"
PICTURE_EXTS = (".gif", ".jpg", ".ico")


def asset(rel):
    return os.path.join(REPO, "assets", *rel.split("/"))


def doubled(rel):
    stem, ext = os.path.splitext(rel)
    return stem + "@2x" + ext


def theme_icon(n):
    return os.path.join(REPO, "dist", "icons", "hicolor", "%dx%d" % (n, n), "apps", APP_ID + ".png")


def ico_entries(path):
    """[(width, height, bits, and_mask_corners_transparent, opaque_pixels)]
    from the DIBs."""
    return [e[:5] for e in ico_entries_with_masks(path)]


def ico_entries_with_masks(path):
    """As ico_entries, each entry followed by its AND mask as rows of
    booleans (True = shown)."""
    with open(path, "rb") as f:
        b = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", b, 0)
    if reserved != 0 or kind != 1 or count == 0:
        raise ValueError("not an icon file")
    out = []
    for i in range(count):
        w, h, _, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", b, 6 + 16 * i)
        hdr, dw, dh, dplanes, dbits = struct.unpack_from("<IiiHH", b, offset)
        w, h = w or 256, h or 256
        if hdr != 40 or dw != w or dh != 2 * h or dbits != bits or dplanes != 1:
            raise ValueError("entry %d: DIB header does not match its directory entry" % i)
        if offset + size > len(b):
            raise ValueError("entry %d runs past the end of the file" % i)
        colours = 256 if bits == 8 else 0
        xor = ((w * bits + 31) // 32) * 4 * h
        stride = ((w + 31) // 32) * 4
        mask = offset + 40 + 4 * colours + xor
        if mask + stride * h != offset + size:
            raise ValueError("entry %d: size does not match an XOR image plus AND mask" % i)

        def hole(x, y):  # rows are stored bottom-up
            return bool(b[mask + (h - 1 - y) * stride + x // 8] & (0x80 >> (x % 8)))

        corners = all(hole(x, y) for x in (0, w - 1) for y in (0, h - 1))
        shown = [[not hole(x, y) for x in range(w)] for y in range(h)]
        solid = sum(map(sum, shown))
        out.append((w, h, bits, corners, solid, shown))
    return out


# ---------------------------------------------------------------- double density

def flat_picture(path, size=None):
    """The picture as RGB on mid grey (transparent parts grey); for an icon
    file the image of the given size (default: the largest)."""
    im = Image.open(path)
    if im.format == "ICO":
        im.size = size or max(im.info["sizes"])
    im = im.convert("RGBA")
    grey = Image.new("RGBA", im.size, (128, 128, 128, 255))
    return Image.alpha_composite(grey, im).convert("RGB")


def reduced_difference(small, large):
    """Mean difference per channel between the small picture and the large
    one, both reduced to half the small one's size (so that edges placed
    half a pixel apart do not count)."""
    w, h = small.size
    half = (max(1, w // 2), max(1, h // 2))
    a, b = small.resize(half, Image.BOX), large.resize(half, Image.BOX)
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3.0


LAPLACE = ImageFilter.Kernel((3, 3), [0, 1, 0, 1, -4, 1, 0, 1, 0], scale=1, offset=128)


def edge_energy(rgb):
    """Mean square of the Laplacian of the brightness: high for sharp edges."""
    hist = rgb.convert("L").filter(LAPLACE).histogram()
    return sum((v - 128) ** 2 * n for v, n in enumerate(hist)) / float(rgb.width * rgb.height)


def block_contrast(rgb):
    """Brightness steps between neighbours inside aligned 2 x 2 blocks, as a
    share of the steps across block borders: near 1 for a picture drawn at
    its size, near 0 for a smaller picture with its pixels doubled (even
    after JPEG compression)."""
    px = rgb.convert("L").load()
    w, h = rgb.size
    inside = across = 0
    for y in range(h):
        for x in range(w - 1):
            step = abs(px[x, y] - px[x + 1, y])
            if x % 2 == 0:
                inside += step
            else:
                across += step
    for y in range(h - 1):
        for x in range(w):
            step = abs(px[x, y] - px[x, y + 1])
            if y % 2 == 0:
                inside += step
            else:
                across += step
    return inside / float(max(1, across))


def uniform_blocks(rgb):
    """Share of the aligned 2 x 2 blocks of one colour."""
    px = rgb.load()
    w, h = rgb.size
    same = sum(1 for y in range(0, h - 1, 2) for x in range(0, w - 1, 2)
               if px[x, y] == px[x + 1, y] == px[x, y + 1] == px[x + 1, y + 1])
    return same / float((w // 2) * (h // 2))


def double_density_errors(pairs, pixel_art=()):
    """pairs: {rel: (small RGB, large RGB)} of pictures whose twins have the
    right size. The twin must show its own picture, be sharper than the
    picture enlarged, and not be the picture with its pixels doubled. Pixel
    art (`pixel_art`) is drawn in 2 x 2 cells on purpose, so there the twin
    only needs some blocks that are not one colour (the finer drawing) and
    keeps to the colours of its picture."""
    errs = []
    for rel, (small, large) in sorted(pairs.items()):
        twin = doubled(rel)
        own = reduced_difference(small, large)
        if own > 12:
            errs.append("%s: differs from %s by %.1f per channel" % (twin, rel, own))
        for other, (o_small, _) in sorted(pairs.items()):
            if other != rel and o_small.size == small.size:
                d = reduced_difference(o_small, large)
                if not own < 0.75 * d:
                    errs.append("%s: looks as much like %s (%.1f) as like %s (%.1f)"
                                % (twin, other, d, rel, own))
        if len(small.getcolors(1) or []) == 1:
            continue  # one flat colour: nothing to sharpen
        blown_up = small.resize(large.size, Image.BICUBIC)
        ratio = edge_energy(large) / max(1e-9, edge_energy(blown_up))
        if ratio < 1.3:
            errs.append("%s: edges no sharper than %s enlarged (%.2f)" % (twin, rel, ratio))
        if rel in pixel_art:
            if uniform_blocks(large) > 0.99:
                errs.append("%s: made of 2 x 2 blocks, %s with its pixels doubled" % (twin, rel))
            # Pixel art keeps its few colours; an enlarged picture smears new ones.
            own_colours = {c for _, c in small.getcolors(1 << 16)}
            new = {c for _, c in large.getcolors(1 << 16)} - own_colours
            if len(new) > 4:
                errs.append("%s: %d colours that %s does not have" % (twin, len(new), rel))
        elif block_contrast(large) < 0.2:
            errs.append("%s: made of 2 x 2 blocks (%.2f), %s with its pixels doubled"
                        % (twin, block_contrast(large), rel))
    return errs


def theme_icon_errors():
    errs = []
    for n in THEME_SIZES:
        path = theme_icon(n)
        name = os.path.relpath(path, REPO)
        if not os.path.exists(path):
            errs.append("%s: missing" % name)
            continue
        try:
            with Image.open(path) as im:
                im.load()
                if im.format != "PNG" or im.size != (n, n):
                    errs.append("%s: %s %s, expected PNG %dx%d" % (name, im.format, im.size, n, n))
                    continue
                if im.mode != "RGBA":
                    errs.append("%s: mode %s, expected RGBA (with an alpha channel)" % (name, im.mode))
                    continue
                px = list(im.getdata())
        except OSError as e:
            errs.append("%s: %s" % (name, e))
            continue
        if any(im.getpixel((x, y))[3] != 0 for x in (0, n - 1) for y in (0, n - 1)):
            errs.append("%s: corners are not transparent" % name)
        cover = sum(p[3] for p in px) / 255.0 / len(px)
        if not 0.6 <= cover <= 0.8:
            errs.append("%s: the badge covers %.2f of the square" % (name, cover))
        shown = [p for p in px if p[3] == 255]
        green = sum(1 for r, g, b, _ in shown if g > r + 40 and g > b + 40)
        white = sum(1 for r, g, b, _ in shown if min(r, g, b) >= 235)
        if green < 0.4 * len(shown):
            errs.append("%s: only %d of %d shown pixels are green" % (name, green, len(shown)))
        if white < 0.03 * len(px):
            errs.append("%s: the white swirl shows in only %d pixels" % (name, white))
    return errs


def picture_errors(rel, fmt, size):
    """Format, size and transparency of one picture file."""
    path = asset(rel)
    if not os.path.exists(path):
        return ["%s: missing" % rel]
    errs = []
    with Image.open(path) as im:
        if im.format != fmt or im.size != size:
            return ["%s: %s %s, expected %s %s" % (rel, im.format, im.size, fmt, size)]
        transparent = im.info.get("transparency")
        if rel.replace("@2x.", ".") in FACES:
            px = im.load()
            if transparent is None:
                errs.append("%s: no transparent colour" % rel)
            else:
                w, h = size
                if any(px[x, y] != transparent for x in (0, w - 1) for y in (0, h - 1)):
                    errs.append("%s: corners are not transparent" % rel)
                solid = sum(1 for v in im.getdata() if v != transparent)
                if not 0.3 * w * h <= solid <= 0.9 * w * h:
                    errs.append("%s: the figure covers %d of %d pixels" % (rel, solid, w * h))
        elif fmt == "GIF" and transparent is not None:
            errs.append("%s: should be opaque" % rel)
    return errs


def greeting_errors(k):
    """The greetings sit on the main window's texture at (12, 208)."""
    errs = []
    name = (lambda rel: rel) if k == 1 else doubled
    try:
        bg = Image.open(asset(name("Form1/background.gif"))).convert("RGB")
        for rel in ("Form1/Image9.gif", "Form1/Image10.gif"):
            im = Image.open(asset(name(rel))).convert("RGB")
            corners = ((0, 0), (105 * k - 1, 0), (0, 89 * k - 1), (105 * k - 1, 89 * k - 1))
            diff = max(abs(a - b) for x, y in corners
                       for a, b in zip(im.getpixel((x, y)), bg.getpixel((12 * k + x, 208 * k + y))))
            if diff > 40:
                errs.append("%s: its corners do not match the main window's texture" % name(rel))
    except (OSError, IndexError) as e:
        errs.append("greetings: %s" % e)
    return errs


def icon_errors(rel, expected):
    try:
        got = ico_entries(asset(rel))
        if [(w, bits) for w, h, bits, _, _ in got] != expected or any(w != h for w, h, *_ in got):
            errs = ["%s: entries %s, expected %s" % (rel, [(w, h, b) for w, h, b, _, _ in got], expected)]
            return errs, None
        errs = []
        if not all(c for *_, c, _ in got):
            errs.append("%s: corners are not transparent" % rel)
        return errs, got
    except (OSError, ValueError, struct.error) as e:
        return ["%s: %s" % (rel, e)], None


def pointer_errors(rel, k):
    """One k*32 x k*32 256-colour image, transparent corners, a figure of a
    plausible size; returns (errors, its mask or None)."""
    n = 32 * k
    try:
        got = ico_entries_with_masks(asset(rel))
        with Image.open(asset(rel)) as im:
            im.load()
    except (OSError, ValueError, struct.error) as e:
        return ["%s: %s" % (rel, e)], None
    if [(w, h, bits) for w, h, bits, *_ in got] != [(n, n, 8)]:
        return ["%s: entries %s, expected one %dx%d 256-colour image"
                % (rel, [e[:5] for e in got], n, n)], None
    if not got[0][3]:
        return ["%s: corners are not transparent" % rel], None
    if not 150 * k * k <= got[0][4] <= 700 * k * k:
        return ["%s: the figure covers %d pixels" % (rel, got[0][4])], None
    return [], got[0][5]


def same_outline_errors(rel, small, large):
    """A pointer's twin covers the same cells. Where a cell of the pointer is
    shown, its 2 x 2 block in the twin is not all clear, and where it is
    clear the block is not all shown; only along slanted edges, which the
    twin draws more finely, may a few blocks disagree."""
    n = len(small)
    wrong = []
    for y in range(n):
        for x in range(n):
            block = (large[2 * y][2 * x] + large[2 * y][2 * x + 1]
                     + large[2 * y + 1][2 * x] + large[2 * y + 1][2 * x + 1])
            if (small[y][x] and block == 0) or (not small[y][x] and block == 4):
                wrong.append((x, y))
    shown = sum(map(sum, small))
    if len(wrong) > max(2, 0.01 * shown):
        return ["%s: %d of its 2x2 blocks contradict the cells of %s, first at %s"
                % (doubled(rel), len(wrong), rel, wrong[:4])]
    return []


def twin_file_errors():
    """Every picture under assets/ has its twin beside it, and every twin its
    picture."""
    errs = []
    top = os.path.join(REPO, "assets")
    for dirpath, _, filenames in os.walk(top):
        for f in filenames:
            stem, ext = os.path.splitext(f)
            if ext.lower() not in PICTURE_EXTS:
                continue
            rel = os.path.relpath(os.path.join(dirpath, f), top).replace(os.sep, "/")
            if stem.endswith("@2x"):
                if not os.path.exists(os.path.join(dirpath, stem[:-3] + ext)):
                    errs.append("%s: no picture %s beside it" % (rel, stem[:-3] + ext))
            elif not os.path.exists(os.path.join(dirpath, stem + "@2x" + ext)):
                errs.append("%s: no double-density twin %s" % (rel, stem + "@2x" + ext))
    return errs


def main():
    errs = []
    for rel, (fmt, size) in sorted(EXPECTED.items()):
        errs += picture_errors(rel, fmt, size)
        errs += picture_errors(doubled(rel), fmt, (2 * size[0], 2 * size[1]))
    errs += greeting_errors(1) + greeting_errors(2)
    # Icons.
    e1, small = icon_errors("app.ico", ICON_ENTRIES)
    e2, large = icon_errors(doubled("app.ico"), ICON_ENTRIES_2X)
    errs += e1 + e2
    if small and large:
        for (w, _, bits, _, n1), (_, _, _, _, n2) in zip(small, large):
            if not 3.4 * n1 <= n2 <= 4.6 * n1:
                errs.append("%s: the %d-bit %dx%d image shows %d pixels, the %dx%d one of app.ico %d"
                            % (doubled("app.ico"), bits, 2 * w, 2 * w, n2, w, w, n1))
    for rel in POINTERS:
        e1, small = pointer_errors(rel, 1)
        e2, large = pointer_errors(doubled(rel), 2)
        errs += e1 + e2
        if small and large:
            errs += same_outline_errors(rel, small, large)
    errs += twin_file_errors()
    # The twins show the same pictures, drawn at their size.
    pairs = {}
    for rel in sorted(EXPECTED) + POINTERS + ["app.ico"]:
        try:
            small, large = flat_picture(asset(rel)), flat_picture(asset(doubled(rel)))
        except (OSError, ValueError, KeyError) as e:
            errs.append("%s: %s" % (rel, e))
            continue
        if large.size == (2 * small.width, 2 * small.height):
            pairs[rel] = (small, large)
        else:
            errs.append("%s: %s, twice %s expected" % (doubled(rel), large.size, small.size))
    errs += double_density_errors(pairs, pixel_art=set(POINTERS))
    errs += theme_icon_errors()
    for e in errs:
        print("FAIL:", e)
    if errs:
        return 1
    print("%d pictures, app.ico and %d pointers checked, each with its double-density twin; "
          "%d sizes of the desktop icon checked" % (len(EXPECTED), len(POINTERS), len(THEME_SIZES)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
