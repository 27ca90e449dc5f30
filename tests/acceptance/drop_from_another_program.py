#!/usr/bin/python3
"""A MIDI file dragged from another program and dropped on the music settings window, through the
X server's drag-and-drop protocol (XDND), the whole way a file manager's drag takes.

    /usr/bin/python3 drop_from_another_program.py PATH/TO/quorndel PATH/TO/drag_source

The game runs from a program folder of the test's own on an X server and a session bus of the
test's own, under openbox. The music settings window is opened with the keys Alt+T, S. The drag
source (a small program standing in for a file manager) offers one MIDI file; the pointer is
pressed on it, moved over the music settings window and let go there, all with real pointer
events (xdotool). Then the file is in the game's Music folder, byte for byte, the box reads its
name and 添加 is offered (read over AT-SPI), and the source was told the drop was a copy.

Exit status 0 when all of that happened.
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    Desktop, Failure, lay_out_program, missing_tools, not_yet, run_test, say,
    start_game, wait_until, walk)

SETTINGS = "音乐设定"
TUNE = "拖来的歌"
WHOLE_RUN_TIMEOUT = 200


def run(desktop, argv):
    return subprocess.run(argv, env=desktop.env, capture_output=True, text=True, check=True,
                          timeout=20).stdout


def window_centre(desktop, title):
    window = run(desktop, ["xdotool", "search", "--sync", "--name", f"^{re.escape(title)}$"])
    info = run(desktop, ["xwininfo", "-id", window.split()[0]])
    field = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
             for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (field["Absolute upper-left X"] + field["Width"] // 2,
            field["Absolute upper-left Y"] + field["Height"] // 2)


def settings_window(game):
    return (game.window_named(SETTINGS, game.Atspi.StateType.ACTIVE)
            or not_yet("the music settings window is not active"))


def texts_and_buttons(game, window):
    Atspi = game.Atspi
    texts, buttons = [], {}
    for node in walk(window):
        if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
            texts.append(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)))
        elif node.get_role() == Atspi.Role.PUSH_BUTTON:
            buttons[node.get_name()] = node.get_state_set().contains(Atspi.StateType.SENSITIVE)
    return texts, buttons


def body(binary, drag_source, desktop):
    desktop.start()
    desktop.start_window_manager("openbox")
    program = lay_out_program(binary, desktop.folder)
    music = os.path.join(os.path.dirname(program), "Music")
    offered = os.path.join(desktop.folder, "offered")
    os.mkdir(offered)
    tune = os.path.join(offered, TUNE + ".mid")
    shutil.copyfile(os.path.join(music, "茉莉花.mid"), tune)

    game = start_game(desktop, [program])
    game.press("alt+t")
    game.press("s")
    settings = wait_until(f"the window {SETTINGS} active", lambda: settings_window(game))
    say(f"opened {SETTINGS} with Alt+T, S")

    env = dict(desktop.env, QT_QPA_PLATFORM="xcb")
    output = os.path.join(desktop.folder, "drag-source.out")
    with open(output, "wb") as out:
        source = desktop.launch("drag-source", [drag_source, tune], env, stdout=out)
    source_at = window_centre(desktop, "drag source")
    target_at = window_centre(desktop, SETTINGS)
    say(f"the drag source offers {tune} at {source_at}; {SETTINGS} stands around {target_at}")

    run(desktop, ["xdotool", "mousemove", *map(str, source_at), "mousedown", "1"])
    steps = 12
    for step in range(1, steps + 1):
        x = source_at[0] + (target_at[0] - source_at[0]) * step // steps
        y = source_at[1] + (target_at[1] - source_at[1]) * step // steps
        run(desktop, ["xdotool", "mousemove", str(x), str(y)])
        time.sleep(0.05)
    time.sleep(0.3)  # the target's answer to the last position reaches the source
    run(desktop, ["xdotool", "mouseup", "1"])

    def answer():
        if source.poll() is not None:
            raise Failure(f"the drag source ended with status {source.returncode}")
        with open(output) as out:
            return out.read().strip()

    said = wait_until("the drag source to hear how its drag ended", answer)
    if said != "copied":
        raise Failure(f"the drag source was told {said!r}, not 'copied'")
    say("the pointer went down on the source, across, and up over the window: a copy")

    copy = os.path.join(music, TUNE + ".mid")
    wait_until(f"{copy} in the game's Music folder", lambda: os.path.exists(copy))
    with open(copy, "rb") as a, open(tune, "rb") as b:
        if a.read() != b.read():
            raise Failure(f"{copy} does not hold the bytes of the dropped file")

    def offered_for_adding():
        texts, buttons = texts_and_buttons(game, settings)
        if TUNE not in texts or not buttons.get("添加"):
            not_yet(f"texts {texts}, buttons {buttons}")
        return True

    wait_until(f"the box reading {TUNE!r} and 添加 offered", offered_for_adding)
    say(f"{TUNE}.mid is in Music byte for byte; the box reads {TUNE!r} and 添加 is offered")


def main():
    if len(sys.argv) != 3:
        print("usage: drop_from_another_program.py PATH/TO/quorndel PATH/TO/drag_source",
              file=sys.stderr)
        return 2
    binary, drag_source = (os.path.abspath(path) for path in sys.argv[1:])
    if missing_tools(["xdotool", "xwininfo"]):
        return 1
    desktop = Desktop()
    return run_test(lambda: body(binary, drag_source, desktop), desktop, WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
