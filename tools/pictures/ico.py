"""A small writer for classic Windows .ico files.

Each entry is a BMP DIB (BITMAPINFOHEADER with doubled height, XOR pixels
bottom-up, then a 1-bit AND mask), so the bit depth of every entry is under
our control: 8-bit palettized (256 colours) or 32-bit BGRA.
"""
import struct

from PIL import Image


def _rows_bottom_up(h):
    return range(h - 1, -1, -1)


def _and_mask(opaque, w, h):
    """1 = transparent. Rows padded to 32 bits."""
    stride = ((w + 31) // 32) * 4
    out = bytearray()
    for y in _rows_bottom_up(h):
        row = bytearray(stride)
        for x in range(w):
            if not opaque[y * w + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def dib_8bit(rgba):
    """256-colour entry: palette from the opaque pixels, index 0 for holes."""
    w, h = rgba.size
    alpha = list(rgba.getchannel("A").getdata())
    opaque = [a >= 128 for a in alpha]
    rgb = rgba.convert("RGB")
    q = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    pal = q.getpalette()[:255 * 3]
    pal += [0] * (255 * 3 - len(pal))
    idx = [i + 1 for i in q.getdata()]  # shift by one: index 0 is the hole colour
    colours = [(0, 0, 0)] + [tuple(pal[i * 3:i * 3 + 3]) for i in range(255)]
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0, 0, 0, 0, 256, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    stride = (w + 3) // 4 * 4
    xor = bytearray()
    for y in _rows_bottom_up(h):
        row = bytearray(stride)
        for x in range(w):
            row[x] = idx[y * w + x] if opaque[y * w + x] else 0
        xor += row
    return header + palette + bytes(xor) + _and_mask(opaque, w, h), 8


def dib_32bit(rgba):
    w, h = rgba.size
    px = list(rgba.getdata())
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = bytearray()
    for y in _rows_bottom_up(h):
        for x in range(w):
            r, g, b, a = px[y * w + x]
            if a == 0:
                r = g = b = 0
            xor += bytes((b, g, r, a))
    opaque = [p[3] > 0 for p in px]
    return header + bytes(xor) + _and_mask(opaque, w, h), 32


def write_ico(path, entries):
    """entries: list of (RGBA image, bits) with bits 8 or 32, in file order."""
    blobs = []
    for img, bits in entries:
        img = img.convert("RGBA")
        blob, _ = dib_8bit(img) if bits == 8 else dib_32bit(img)
        blobs.append((img.size, bits, blob))
    out = bytearray(struct.pack("<HHH", 0, 1, len(blobs)))
    offset = 6 + 16 * len(blobs)
    for (w, h), bits, blob in blobs:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    for _, _, blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(bytes(out))
