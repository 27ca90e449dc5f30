"""Button pictures: bevelled gradient faces with their words."""
from PIL import Image, ImageDraw

from . import common
from .lettering import centred_origin, gradient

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


def button_face(size, face):
    w, h = size
    img = gradient(size, common.lerp(face, (255, 255, 255), 0.35), common.scale(face, 0.78))
    d = ImageDraw.Draw(img)
    # A glossy band across the upper half.
    gloss = gradient((w, h // 2), common.lerp(face, (255, 255, 255), 0.55),
                     common.lerp(face, (255, 255, 255), 0.2))
    img.paste(gloss, (0, 0))
    # Bevel: two light rims top/left, two dark rims bottom/right.
    for i, k in ((0, 0.55), (1, 0.3)):
        light = common.lerp(face, (255, 255, 255), k)
        dark = common.scale(face, 0.55 + i * 0.15)
        d.line([(i, h - 1 - i), (i, i), (w - 1 - i, i)], fill=light)
        d.line([(i + 1, h - 1 - i), (w - 1 - i, h - 1 - i), (w - 1 - i, i + 1)], fill=dark)
    return img


def button(rel):
    size, face, ink, words, px, limit = BUTTONS[rel]
    img = button_face(size, face)
    d = ImageDraw.Draw(img)
    fnt = common.font("kai", px)
    w, h = size
    box = (0, 0, w, h)
    x, y = centred_origin(d, words, fnt, box)
    l, t, r, b = d.textbbox((x, y), words, font=fnt)
    assert l >= 4 and r <= w - 4 and t >= 2 and b <= h - 2, (rel, (l, t, r, b))
    if limit is not None:
        assert r - l + 1 <= limit, (rel, r - l)
    # Shadow in a colour that contrasts with the words, then the words drawn
    # twice one pixel apart for a bold stroke.
    if _luma(ink) >= 90:
        shadow = common.scale(face, 0.4)
    else:
        shadow = common.lerp(face, (255, 255, 255), 0.6)
    d.text((x + 1, y + 1), words, font=fnt, fill=shadow)
    d.text((x + 2, y + 1), words, font=fnt, fill=shadow)
    d.text((x, y), words, font=fnt, fill=ink)
    d.text((x + 1, y), words, font=fnt, fill=ink)
    return img


def solid_square(colour):
    img = Image.new("RGB", (30, 30), colour)
    return img
