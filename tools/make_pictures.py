#!/usr/bin/env python3
"""Draw every picture of Quorndel into assets/ and the maze data into tools/mazes/.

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
    # Window backgrounds.
    for rel in textures.BACKGROUNDS:
        if rel == "Form3/background.gif":
            common.save_gif(signs.rules_background(), rel)
        else:
            common.save_gif(textures.background(rel), rel)
    # Picture buttons.
    for rel in buttons.BUTTONS:
        common.save_jpeg(buttons.button(rel), rel)
    common.save_gif(buttons.solid_square((0, 0, 255)), "Form1/Command7.gif")
    common.save_gif(buttons.solid_square((255, 0, 0)), "Form1/Command8.gif")
    # Faces and the message-area greetings.
    for rel, draw in faces.FACES.items():
        rgb, mask = draw()
        common.save_gif_transparent(rgb, mask, rel)
    for rel in signs.GREETINGS:
        common.save_gif(signs.greeting(rel), rel)
    # Application icon and pointers.
    ico.write_ico(common.out_path("app.ico"), icon.icon_images())
    for number, draw in sorted(pointers.POINTERS.items()):
        ico.write_ico(common.out_path("pointers/pointer%02d.ico" % number), [(draw(), 8)])
    # Mazes.
    img, data, path = maze_green.build()
    common.save_gif(img, maze_green.PICTURE)
    write_json("green_jungle.json", data)
    print("green jungle: %dx%d cells, one way through, %d cells long"
          % (data["cols"], data["rows"], len(path)))
    img, data, m = maze_redblue.build()
    common.save_gif(img, maze_redblue.PICTURE)
    write_json("red_blue_room.json", data)
    print("red-blue room: attempt %d; plain shortest way %d cells (breaks the rules); "
          "unique shortest rule-obeying walk %d cells black->white (%d bars), %d cells back (%d bars)"
          % (m["attempt"], len(m["plain"]), len(m["there"]),
             len(redblue_rules.bars_on(m["there"], m["bars"])),
             len(m["back"]), len(redblue_rules.bars_on(m["back"], m["bars"]))))


if __name__ == "__main__":
    main()
