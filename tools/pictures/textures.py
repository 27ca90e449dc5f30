"""Embossed paper-like textures used as window backgrounds."""
from PIL import Image, ImageChops, ImageFilter, ImageOps

from .common import lerp, rng, scale


def _noise(r, w, h):
    return Image.frombytes("L", (w, h), bytes(r.randrange(256) for _ in range(w * h)))


def height_map(size, name, k=1):
    """Fractal value noise (several octaves blended), 0..255.

    `size` is the picture's size at scale 1; the map is sampled k times
    more finely (k * size pixels) from the same noise, so the larger map
    shows the same relief in finer steps.
    """
    w, h = size
    r = rng("texture:" + name)
    result = Image.new("L", (w * k, h * k), 128)
    weight_sum = 0.0
    for cell, weight in ((40, 0.45), (16, 0.30), (6, 0.17), (2, 0.08)):
        layer = _noise(r, w // cell + 3, h // cell + 3)
        step = cell * k
        layer = layer.resize((layer.width * step, layer.height * step), Image.BICUBIC)
        layer = layer.crop((step, step, step + w * k, step + h * k))
        weight_sum += weight
        result = Image.blend(result, layer, weight / weight_sum)
    return ImageOps.autocontrast(result, cutoff=1)


def emboss(height, strength=1.0):
    """Light from the top left: 128 on flat ground."""
    k = strength
    kernel = ImageFilter.Kernel((3, 3), [2 * k, 1 * k, 0,
                                         1 * k, 0, -1 * k,
                                         0, -1 * k, -2 * k], scale=1, offset=128)
    return height.filter(kernel)


def embossed_texture(size, base, name, strength=1.2, grain=True, k=1):
    """An embossed texture tinted with `base` (RGB).

    `size` is the size at scale 1; the texture comes out k times as wide and
    high. Slopes over one pixel are 1/k as steep on the finer grid, so the
    emboss is k times as strong to light the relief the same way.
    """
    hm = height_map(size, name, k)
    shade = emboss(hm, strength * k)
    if grain:
        r = rng("grain:" + name)
        fine = _noise(r, size[0], size[1])
        if k != 1:  # the same grain, sampled k times more finely
            fine = fine.resize((size[0] * k, size[1] * k), Image.BICUBIC)
        fine = fine.filter(ImageFilter.GaussianBlur(0.6 * k))
        fine = ImageOps.autocontrast(fine)
        shade = Image.blend(shade, emboss(fine, 0.5 * k), 0.25)
    shade = ImageOps.autocontrast(shade, cutoff=0.5)
    # Keep the tint close to the base colour: shade maps to 0.72 .. 1.22.
    dark = scale(base, 0.70)
    light = lerp(base, (255, 255, 255), 0.35)
    tinted = ImageOps.colorize(shade, black=dark, white=light, mid=base)
    # A faint large-scale variation of brightness gives some depth.
    glow = ImageOps.colorize(hm.filter(ImageFilter.GaussianBlur(8 * k)),
                             black=scale(base, 0.85), white=lerp(base, (255, 255, 255), 0.15))
    return ImageChops.multiply(tinted, glow.point(lambda v: min(255, v + 60)))


BACKGROUNDS = {
    # picture: (size, base colour)
    "Form1/background.gif": ((400, 400), (70, 160, 60)),
    "Form2/background.gif": ((160, 210), (200, 50, 170)),
    "Form3/background.gif": ((400, 500), (60, 190, 200)),
    "Form4/background.gif": ((404, 195), (225, 200, 40)),
    "Form5/background.gif": ((220, 240), (130, 80, 190)),
    "Form6/background.gif": ((350, 380), (140, 90, 50)),
    "Form9/background.gif": ((404, 195), (190, 40, 40)),
}


def background(rel, k=1):
    size, base = BACKGROUNDS[rel]
    return embossed_texture(size, base, rel, k=k)
