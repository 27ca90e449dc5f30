#!/usr/bin/env python3
"""Check the game's pictures under assets/: every file present, in the right
format and size; faces and pointers transparent around the figure; the
application icon holding its four images; the greetings matching the main
window's texture. Needs Python 3 with Pillow. Exit code 0 when all hold.
"""
import os
import struct
import sys

from PIL import Image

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


def asset(rel):
    return os.path.join(REPO, "assets", *rel.split("/"))


def ico_entries(path):
    """[(width, height, bits, and_mask_corners_transparent)] from the DIBs."""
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
        solid = sum(not hole(x, y) for x in range(w) for y in range(h))
        out.append((w, h, bits, corners, solid))
    return out


def main():
    errs = []
    for rel, (fmt, size) in sorted(EXPECTED.items()):
        path = asset(rel)
        if not os.path.exists(path):
            errs.append("%s: missing" % rel)
            continue
        with Image.open(path) as im:
            if im.format != fmt or im.size != size:
                errs.append("%s: %s %s, expected %s %s" % (rel, im.format, im.size, fmt, size))
                continue
            transparent = im.info.get("transparency")
            if rel in FACES:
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
    # The greetings sit on the main window's texture at (12, 208).
    try:
        bg = Image.open(asset("Form1/background.gif")).convert("RGB")
        for rel in ("Form1/Image9.gif", "Form1/Image10.gif"):
            im = Image.open(asset(rel)).convert("RGB")
            diff = max(abs(a - b) for x, y in ((0, 0), (104, 0), (0, 88), (104, 88))
                       for a, b in zip(im.getpixel((x, y)), bg.getpixel((12 + x, 208 + y))))
            if diff > 40:
                errs.append("%s: its corners do not match the main window's texture" % rel)
    except OSError as e:
        errs.append("greetings: %s" % e)
    # Icons.
    try:
        got = ico_entries(asset("app.ico"))
        if [(w, bits) for w, h, bits, _, _ in got] != ICON_ENTRIES or any(w != h for w, h, *_ in got):
            errs.append("app.ico: entries %s, expected %s" % ([(w, h, b) for w, h, b, _, _ in got], ICON_ENTRIES))
        if not all(c for *_, c, _ in got):
            errs.append("app.ico: corners are not transparent")
    except (OSError, ValueError, struct.error) as e:
        errs.append("app.ico: %s" % e)
    for rel in POINTERS:
        try:
            got = ico_entries(asset(rel))
            if [(w, h, bits) for w, h, bits, _, _ in got] != [(32, 32, 8)]:
                errs.append("%s: entries %s, expected one 32x32 256-colour image" % (rel, got))
            elif not got[0][3]:
                errs.append("%s: corners are not transparent" % rel)
            elif not 150 <= got[0][4] <= 700:
                errs.append("%s: the figure covers %d pixels" % (rel, got[0][4]))
            with Image.open(asset(rel)) as im:
                im.load()
        except (OSError, ValueError, struct.error) as e:
            errs.append("%s: %s" % (rel, e))
    for e in errs:
        print("FAIL:", e)
    if errs:
        return 1
    print("%d pictures, app.ico and %d pointers checked" % (len(EXPECTED), len(POINTERS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
