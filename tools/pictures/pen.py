"""Supersampled drawing on a transparent canvas.

Coordinates and line widths are given in the picture's own pixels (floats
allowed). A pen of `unit` 2 makes the picture at twice the width and height
for screens of double density: the same drawing, every coordinate and
width doubled, so nothing is enlarged from a smaller picture. Everything is
drawn `ss` times larger still and reduced at the end, so edges come out
smooth. The colour picture and the coverage mask are drawn together; edge
pixels blend with the matte colour (the figures' dark outline colour).
"""
import math

from PIL import Image, ImageDraw

OUTLINE = (40, 24, 16)


class Pen:
    def __init__(self, size, ss=4, matte=OUTLINE, unit=1):
        self.size = (size[0] * unit, size[1] * unit)
        self.ss = ss * unit  # canvas pixels per picture pixel at scale 1
        ss = self.ss
        self.rgb = Image.new("RGB", (size[0] * ss, size[1] * ss), matte)
        self.mask = Image.new("L", self.rgb.size, 0)
        self.d = ImageDraw.Draw(self.rgb)
        self.m = ImageDraw.Draw(self.mask)

    def _p(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def _w(self, width):
        return max(1, int(round(width * self.ss)))

    def ellipse(self, cx, cy, rx, ry, fill, outline=OUTLINE, width=3):
        s = self.ss
        box = [(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s]
        if outline is not None and width > 0:
            w = width * s / 2.0
            self.d.ellipse([box[0] - w, box[1] - w, box[2] + w, box[3] + w], fill=outline)
            self.m.ellipse([box[0] - w, box[1] - w, box[2] + w, box[3] + w], fill=255)
        if fill is not None:
            w = width * s / 2.0 if outline is not None else 0
            inner = [box[0] + w, box[1] + w, box[2] - w, box[3] - w]
            self.d.ellipse(inner, fill=fill)
            self.m.ellipse(inner, fill=255)

    def circle(self, cx, cy, r, fill, outline=OUTLINE, width=3):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def polygon(self, pts, fill, outline=OUTLINE, width=3):
        p = self._p(pts)
        if fill is not None:
            self.d.polygon(p, fill=fill)
            self.m.polygon(p, fill=255)
        if outline is not None and width > 0:
            self.line(list(pts) + [pts[0]], outline, width, round_ends=True)

    def line(self, pts, fill, width=3, round_ends=True):
        p = self._p(pts)
        w = self._w(width)
        self.d.line(p, fill=fill, width=w, joint="curve")
        self.m.line(p, fill=255, width=w, joint="curve")
        if round_ends:
            r = w / 2.0
            for x, y in p:
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)
                self.m.ellipse([x - r, y - r, x + r, y + r], fill=255)

    def arc(self, cx, cy, rx, ry, start, end, fill, width=3, steps=40):
        """Arc of an ellipse, angles in degrees (0 = right, 90 = down)."""
        self.line(arc_points(cx, cy, rx, ry, start, end, steps), fill, width)

    def chord(self, cx, cy, rx, ry, start, end, fill, outline=OUTLINE, width=3):
        pts = arc_points(cx, cy, rx, ry, start, end, 48)
        self.polygon(pts, fill, outline, width)

    def finish(self):
        rgb = self.rgb.resize(self.size, Image.LANCZOS)
        mask = self.mask.resize(self.size, Image.BOX)
        return rgb, mask


def arc_points(cx, cy, rx, ry, start, end, steps=40):
    pts = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts
