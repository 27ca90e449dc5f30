"""Pictures made of words: the message-area greetings and the rules title."""
from PIL import ImageDraw

from . import common
from .lettering import fancy_text, placed_origin
from .textures import background

# The message area's box on the main window, where Image9/Image10 sit.
MESSAGE_BOX = (12, 208, 105, 89)

GREETINGS = {
    "Form1/Image9.gif": "欢迎光临",
    "Form1/Image10.gif": "开始猜了",
}
LETTER_COLOURS = [
    ((255, 90, 90), (200, 0, 30)),
    ((255, 220, 80), (240, 120, 0)),
    ((120, 200, 255), (20, 70, 220)),
    ((255, 140, 255), (190, 20, 190)),
]


def greeting(rel, k=1):
    """Two lines of two letters on the main window's own texture (scale k)."""
    x, y, w, h = (v * k for v in MESSAGE_BOX)
    img = background("Form1/background.gif", k).crop((x, y, x + w, y + h))
    words = GREETINGS[rel]
    fnt = common.font("kai", 38 * k)
    d = ImageDraw.Draw(img)
    for i, ch in enumerate(words):
        row, col = divmod(i, 2)
        box = (4 + col * 49, 3 + row * 42, 4 + col * 49 + 48, 3 + row * 42 + 42)
        origin = placed_origin(d, ch, "kai", 38, box, k, stroke=3)
        top, bottom = LETTER_COLOURS[i]
        fancy_text(img, ch, fnt, origin, top, bottom, outline=(255, 255, 255),
                   outline_width=2, halo=(30, 30, 60), halo_width=1, k=k)
    return img


def rules_background(k=1):
    img = background("Form3/background.gif", k)
    d = ImageDraw.Draw(img)
    fnt = common.font("kai", 36 * k)
    x, y = placed_origin(d, "游戏规则", "kai", 36, (0, 4, img.width // k, 50), k, stroke=3)
    fancy_text(img, "游戏规则", fnt, (x, y), top=(255, 245, 150), bottom=(215, 140, 10),
               outline=(110, 60, 0), outline_width=2, halo=(255, 250, 220), halo_width=1, k=k)
    return img
