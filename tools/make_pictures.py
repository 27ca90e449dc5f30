#!/usr/bin/env python3
"""Draw every picture of Quorndel into assets/ and the maze data into tools/mazes/.

Every picture is drawn at its own size and again at twice the width and
height for screens of double pixel density ("name@2x.ext" beside
"name.ext"); the larger one is drawn afresh at that size, not enlarged. The
application icon is also drawn at each size of the desktop's icon theme,
as PNG files under dist/icons/ (installed with the program, not built into
it).

Needs Python 3 with Pillow and the AR PL UMing / UKai fonts. Everything is
drawn from fixed seeds, so running it again rewrites identical files.

    python3 tools/make_pictures.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import buttons, common, faces, icon, ico, pointers, signs, textures  # noqa: E402
from pictures import maze_green, maze_redblue, redblue_rules  # noqa: E402


def write_json(name, obj):
    os.makedirs(common.MAZE_DATA_DIR, exist_ok=True)
    path = os.path.join(common.MAZE_DATA_DIR, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for k in common.SCALES:
        draw_pictures(k)
    # Application icon and pointers.
    for k in common.SCALES:
        ico.write_ico(common.out_path(common.scaled_name("app.ico", k)), icon.icon_images(k))
        for number, draw in sorted(pointers.POINTERS.items()):
            rel = common.scaled_name("pointers/pointer%02d.ico" % number, k)
            ico.write_ico(common.out_path(rel), [(draw(k), 8)])
    # The icon of the desktop menu, drawn at each size it is installed at.
    for size in icon.THEME_SIZES:
        icon.save_png(icon.theme_icon(size), icon.theme_path(size))
    # Mazes.
    pictures, data, path = maze_green.build()
    for k, img in pictures.items():
        common.save_gif(img, common.scaled_name(maze_green.PICTURE, k))
    write_json("green_jungle.json", data)
    print("green jungle: %dx%d cells, one way through, %d cells long"
          % (data["cols"], data["rows"], len(path)))
    pictures, data, m = maze_redblue.build()
    for k, img in pictures.items():
        common.save_gif(img, common.scaled_name(maze_redblue.PICTURE, k))
    write_json("red_blue_room.json", data)
    print("red-blue room: attempt %d; plain shortest way %d cells (breaks the rules); "
          "unique shortest rule-obeying walk %d cells black->white (%d bars), %d cells back (%d bars)"
          % (m["attempt"], len(m["plain"]), len(m["there"]),
             len(redblue_rules.bars_on(m["there"], m["bars"])),
             len(m["back"]), len(redblue_rules.bars_on(m["back"], m["bars"]))))


def draw_pictures(k):
    """Backgrounds, buttons, faces and greetings at scale k."""
    def name(rel):
        return common.scaled_name(rel, k)

    # Window backgrounds.
    for rel in textures.BACKGROUNDS:
        if rel == "Form3/background.gif":
            common.save_gif(signs.rules_background(k), name(rel))
        else:
            common.save_gif(textures.background(rel, k), name(rel))
    # Picture buttons.
    for rel in buttons.BUTTONS:
        common.save_jpeg(buttons.button(rel, k), name(rel))
    common.save_gif(buttons.solid_square((0, 0, 255), k), name("Form1/Command7.gif"))
    common.save_gif(buttons.solid_square((255, 0, 0), k), name("Form1/Command8.gif"))
    # Faces and the message-area greetings.
    for rel, draw in faces.FACES.items():
        rgb, mask = draw(k)
        common.save_gif_transparent(rgb, mask, name(rel))
    for rel in signs.GREETINGS:
        common.save_gif(signs.greeting(rel, k), name(rel))


if __name__ == "__main__":
    main()
