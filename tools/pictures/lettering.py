"""Text drawing helpers: centred words, outlined and gradient lettering."""
from PIL import Image, ImageDraw, ImageFilter

from .common import font, lerp


def text_box(draw, text, fnt, stroke=0):
    l, t, r, b = draw.textbbox((0, 0), text, font=fnt, stroke_width=stroke)
    return l, t, r, b


def centred_origin(draw, text, fnt, box, stroke=0):
    """Top-left origin that centres the ink of `text` in box (x0, y0, x1, y1)."""
    l, t, r, b = text_box(draw, text, fnt, stroke)
    x0, y0, x1, y1 = box
    x = (x0 + x1 - (r - l)) / 2.0 - l
    y = (y0 + y1 - (b - t)) / 2.0 - t
    return int(round(x)), int(round(y))


def placed_origin(draw, text, style, size, box, k, stroke=0):
    """Origin of `text` in font (style, size) centred in `box`, all in pixels
    at scale 1, for the picture drawn at scale k (with the font k times as
    large): the place found at scale 1, times k, so that the words sit
    exactly where they sit on the smaller picture."""
    x, y = centred_origin(draw, text, font(style, size), box, stroke)
    return x * k, y * k


def text_mask(size, text, fnt, origin, stroke=0):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).text(origin, text, font=fnt, fill=255,
                              stroke_width=stroke, stroke_fill=255)
    return mask


def gradient(size, top, bottom):
    w, h = size
    col = Image.new("RGB", (1, h))
    for y in range(h):
        col.putpixel((0, y), lerp(top, bottom, y / max(1, h - 1)))
    return col.resize((w, h))


def fancy_text(img, text, fnt, origin, top, bottom, outline=(60, 30, 0),
               outline_width=2, halo=None, halo_width=0, shadow=(0, 0, 0), k=1):
    """Draw text filled with a vertical gradient, with outline, halo and shadow.

    Widths are in pixels at scale 1; on a picture drawn at scale k (with a
    font k times as large) outline, halo and shadow are k times as wide.
    """
    size = img.size
    outline_width, halo_width = outline_width * k, halo_width * k
    if shadow is not None:
        sh = text_mask(size, text, fnt, (origin[0] + 2 * k, origin[1] + 2 * k),
                       outline_width + halo_width).filter(ImageFilter.GaussianBlur(1.2 * k))
        img.paste(shadow, (0, 0), sh.point(lambda v: v * 2 // 3))
    if halo is not None:
        img.paste(halo, (0, 0), text_mask(size, text, fnt, origin, outline_width + halo_width))
    img.paste(outline, (0, 0), text_mask(size, text, fnt, origin, outline_width))
    l, t, r, b = ImageDraw.Draw(img).textbbox(origin, text, font=fnt)
    grad = Image.new("RGB", size)
    grad.paste(gradient((r - l + 2 * k, b - t + 2 * k), top, bottom), (l - k, t - k))
    img.paste(grad, (0, 0), text_mask(size, text, fnt, origin))
