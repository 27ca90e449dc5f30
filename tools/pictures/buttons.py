"""Button pictures: bevelled gradient faces with their words."""
from PIL import Image, ImageDraw

from . import common
from .lettering import gradient, placed_origin

# picture: (size, face colour, text colour, words, font size, text width limit)
BUTTONS = {
    "Form1/Command1.jpg": ((59, 34), (40, 90, 220), (255, 255, 255), "开始", 19, None),
    "Form1/Command2.jpg": ((59, 34), (30, 160, 50), (255, 255, 255), "确定", 19, None),
    "Form1/Command3.jpg": ((59, 34), (215, 35, 35), (255, 255, 255), "取消", 19, None),
    "Form1/Command4.jpg": ((59, 34), (130, 50, 180), (255, 255, 255), "答案", 19, None),
    "Form1/Command5.jpg": ((59, 34), (245, 140, 20), (255, 255, 255), "帮助", 19, None),
    "Form1/Command6.jpg": ((59, 34), (130, 75, 35), (255, 255, 255), "退出", 19, None),
    "Form2/Command1.jpg": ((131, 36), (240, 110, 170), (255, 255, 255), "游戏规则", 21, None),
    "Form2/Command2.jpg": ((131, 36), (250, 225, 60), (0, 95, 95), "关 于", 21, None),
    "Form2/Command3.jpg": ((131, 36), (215, 35, 35), (255, 255, 255), "关 闭", 21, None),
    "Form2/Command4.jpg": ((131, 36), (40, 90, 220), (255, 255, 255), "检查更新", 21, None),
    "Form3/Command1.jpg": ((83, 28), (210, 40, 200), (255, 255, 255), "关闭", 17, None),
    "Form4/Command1.jpg": ((76, 28), (30, 160, 50), (255, 255, 255), "关闭", 17, None),
    "Form5/Command1.jpg": ((75, 27), (40, 170, 60), (255, 40, 255), "添加", 17, None),
    "Form5/Command2.jpg": ((75, 27), (215, 35, 35), (255, 240, 40), "删除", 17, None),
    # Also shown on a face 18 px narrower than the picture: words stay in
    # the middle 50 px.
    "Form5/Command3.jpg": ((75, 27), (135, 20, 25), (60, 240, 255), "说明", 17, 44),
    "Form5/Command4.jpg": ((75, 27), (40, 90, 220), (255, 255, 255), "完成", 17, None),
    "Form7/Command1.jpg": ((82, 26), (40, 170, 60), (255, 40, 255), "下一张", 16, None),
    "Form7/Command2.jpg": ((82, 26), (240, 110, 170), (255, 255, 255), "关 闭", 16, None),
    "Form8/Command1.jpg": ((82, 26), (40, 170, 60), (255, 40, 255), "上一张", 16, None),
    "Form9/Command1.jpg": ((90, 28), (40, 170, 60), (20, 40, 230), "重启游戏", 17, None),
    "Form9/Command2.jpg": ((90, 28), (130, 75, 35), (255, 240, 40), "关 闭", 17, None),
}


def _luma(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def button_face(size, face, k=1):
    """The bevelled face of a button of `size` (at scale 1), drawn at scale k."""
    w, h = size[0] * k, size[1] * k
    img = gradient((w, h), common.lerp(face, (255, 255, 255), 0.35), common.scale(face, 0.78))
    d = ImageDraw.Draw(img)
    # A glossy band across the upper half.
    gloss = gradient((w, size[1] // 2 * k), common.lerp(face, (255, 255, 255), 0.55),
                     common.lerp(face, (255, 255, 255), 0.2))
    img.paste(gloss, (0, 0))
    # Bevel: two light rims top/left, two dark rims bottom/right, each one
    # pixel wide at scale 1 and k pixels at scale k.
    for i, tint in ((0, 0.55), (1, 0.3)):
        light = common.lerp(face, (255, 255, 255), tint)
        dark = common.scale(face, 0.55 + i * 0.15)
        for j in range(i * k, i * k + k):
            d.line([(j, h - 1 - j), (j, j), (w - 1 - j, j)], fill=light)
        for j in range(i * k, i * k + k):
            d.line([(j + 1, h - 1 - j), (w - 1 - j, h - 1 - j), (w - 1 - j, j + 1)], fill=dark)
    return img


def button(rel, k=1):
    """Button picture `rel` at scale k: the face and its words, with the
    words set in a font k times as large, so they stay sharp."""
    size, face, ink, words, px, limit = BUTTONS[rel]
    img = button_face(size, face, k)
    d = ImageDraw.Draw(img)
    fnt = common.font("kai", px * k)
    w, h = size[0] * k, size[1] * k
    x, y = placed_origin(d, words, "kai", px, (0, 0) + size, k)
    l, t, r, b = d.textbbox((x, y), words, font=fnt)
    assert l >= 4 * k and r <= w - 4 * k and t >= 2 * k and b <= h - 2 * k, (rel, k, (l, t, r, b))
    if limit is not None:
        assert r - l + 1 <= limit * k, (rel, k, r - l)
    # Shadow in a colour that contrasts with the words, then the words drawn
    # again one pixel (k pixels at scale k) to the right for a bold stroke.
    if _luma(ink) >= 90:
        shadow = common.scale(face, 0.4)
    else:
        shadow = common.lerp(face, (255, 255, 255), 0.6)
    for dx in range(k, 2 * k + 1):
        d.text((x + dx, y + k), words, font=fnt, fill=shadow)
    for dx in range(0, k + 1):
        d.text((x + dx, y), words, font=fnt, fill=ink)
    return img


def solid_square(colour, k=1):
    img = Image.new("RGB", (30 * k, 30 * k), colour)
    return img
