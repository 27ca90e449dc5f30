#!/usr/bin/python3
"""Nothing the player keeps is lost: the real program on real filesystems, to the end.

    /usr/bin/python3 nothing_lost.py CASE PATH/TO/quorndel

The game runs from a program folder of the test's own on an X server and a session bus of the
test's own under the window manager openbox. Everything is read over AT-SPI; keys are real key
presses. The filesystems are real mounts, which need root (as the tests have in CI); where a mount
is refused the case fails and says why.

CASE is one of:

  full-disk         The Store folder is a small tmpfs. 音乐设定 is opened, a new name typed, the
                    disk filled up, and 添加 pressed: one message names the Store folder and says
                    the disk is full; no error window, no reset. The player closes it with Return,
                    the settings window is still there, 退出 ends the game with status 0, and every
                    settings file holds, byte for byte, what it held when 添加 was pressed.
  read-only-store   The program folder, its Store and Music intact, is mounted read-only. The game
                    starts and plays: its main window comes, the player's own folder holds the
                    list, the chosen tune and the tune's file copied from beside the program, and
                    after Ctrl+Q (status 0) nothing beside the program has changed.

Exit status 0 when the case ended as it should.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    ERROR_WINDOW_WORDS, Failure, game_on_the_bus, lay_out_program, not_yet, press, run_cases, say,
    showing_windows, start_game, wait_until, wait_until_window_manager_activates, walk,
    write_setting)

SETTINGS = "音乐设定"
FULL_DISK_WORDS = "磁盘已满"
WHOLE_RUN_TIMEOUT = 200
PLAYERS_FOLDER = "org.quorndel.Quorndel"


def mount(*arguments):
    done = subprocess.run(["mount", *arguments], capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        raise Failure(f"mount {' '.join(arguments)} was refused ({done.stderr.strip()}); "
                      "these cases need root")


def unmount(folder):
    subprocess.run(["umount", "-l", folder], capture_output=True, timeout=30)


def files_of(folder):
    """Every file under `folder`, by its path inside it, with its bytes."""
    found = {}
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            with open(path, "rb") as file:
                found[os.path.relpath(path, folder)] = file.read()
    return found


def fill(folder):
    """Fills the filesystem of `folder` with a file until it says it is full."""
    with open(os.path.join(folder, "filler"), "wb", buffering=0) as filler:
        try:
            while True:
                filler.write(b"x" * 4096)
        except OSError as full:
            if full.errno != 28:  # ENOSPC
                raise
    say(f"filled the filesystem of {folder}")


def texts_of(window):
    return [node.get_name() or "" for node in walk(window)]


def message_naming(game, application, words, path):
    """The window of the game that shows a text holding both `words` and `path`; no error window
    shows meanwhile."""
    def probe():
        shown = showing_windows(game.Atspi, application)
        for window in shown:
            texts = texts_of(window)
            if any(ERROR_WINDOW_WORDS in text for text in texts):
                raise Failure("the error window shows: the settings were reset")
            if any(words in text and path in text for text in texts):
                return window
        return not_yet("windows showing: " + ", ".join(repr(w.get_name()) for w in shown))
    return probe


def settings_window(game, state):
    return game.window_named(SETTINGS, state) or not_yet(f"{SETTINGS} is not {state}")


def type_new_name(game, text):
    game.press("alt+t")
    game.press("s")
    window = wait_until(f"{SETTINGS} active",
                        lambda: settings_window(game, game.Atspi.StateType.ACTIVE))
    Atspi = game.Atspi
    box = next(node for node in walk(window)
               if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY))
    add = next(node for node in walk(window)
               if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == "添加")
    wait_until("the focus in the box", lambda: box.get_state_set().contains(
        Atspi.StateType.FOCUSED) or not_yet("the box has not the focus"))
    subprocess.run(["xdotool", "type", "--delay", "50", text], env=game.desktop.env,
                   check=True, timeout=20)
    wait_until(f"the box reading {text!r} with 添加 offered", lambda: (
        Atspi.Text.get_text(box, 0, Atspi.Text.get_character_count(box)) == text
        and add.get_state_set().contains(Atspi.StateType.SENSITIVE)
        or not_yet("not yet typed")))
    say(f"typed {text!r} into {SETTINGS}: 添加 is offered")
    return add


def full_disk(binary, desktop):
    program = lay_out_program(binary, desktop.folder)
    store = os.path.join(os.path.dirname(program), "Store")
    shipped = files_of(store)
    mount("-t", "tmpfs", "-o", "size=256k", "tmpfs", store)
    try:
        for name, content in shipped.items():
            with open(os.path.join(store, name), "wb") as file:
                file.write(content)
        say(f"the Store folder {store} is a tmpfs of 256 KiB holding the shipped settings")
        game = start_game(desktop, [program])
        application = game_on_the_bus(game.Atspi, game.process)
        add = type_new_name(game, "newtune")
        fill(store)
        before = files_of(store)  # as the settings stand when 添加 is pressed
        before.pop("filler")
        if not game.Atspi.Action.do_action(add, 0):
            raise Failure("添加 did not take its action")
        say("pressed 添加 through its accessible action")
        message = wait_until(f"a message naming {store} and the full disk",
                             message_naming(game, application, FULL_DISK_WORDS, store))
        say(f"the message {message.get_name()!r} says the disk is full and names {store}")
        wait_until_window_manager_activates(desktop, message.get_name())
        press(desktop, "Return")
        wait_until(f"{SETTINGS} back in front, the message gone",
                   lambda: settings_window(game, game.Atspi.StateType.ACTIVE))
        say(f"the message is gone and {SETTINGS} goes on")
        game.quit_through_menu()
        after = files_of(store)
        after.pop("filler", None)
        if after != before:
            changed = sorted(name for name in set(after) | set(before)
                             if after.get(name) != before.get(name))
            raise Failure(f"the Store folder changed: {', '.join(changed)}")
        say("every settings file holds what it held before, and no other file stands beside them")
    finally:
        unmount(store)


def read_only_store(binary, desktop):
    program = lay_out_program(binary, desktop.folder)
    folder = os.path.dirname(program)
    store = os.path.join(folder, "Store")
    music = os.path.join(folder, "Music")
    write_setting(os.path.join(store, "Data1.ini"), "我的歌")
    write_setting(os.path.join(store, "Boom.ini"), "1")
    shipped_tune = sorted(os.listdir(music))[0]
    os.rename(os.path.join(music, shipped_tune), os.path.join(music, "我的歌.mid"))
    before = files_of(folder)
    data_home = os.path.join(desktop.folder, "data")
    mount("--bind", folder, folder)
    try:
        mount("-o", "remount,bind,ro", folder)
        say(f"the program folder {folder} is mounted read-only")
        game = start_game(desktop, [program], {"XDG_DATA_HOME": data_home})
        players = os.path.join(data_home, PLAYERS_FOLDER)
        kept = files_of(players)
        for inside in ("Store/Data1.ini", "Store/Boom.ini", "Music/我的歌.mid"):
            if kept.get(inside) != before[inside]:
                raise Failure(f"the player's folder does not hold {inside} as it stands beside "
                              "the program")
        say(f"the game plays, its settings and the chosen tune copied to {players}")
        game.quit()
        if game.process.returncode != 0:
            raise Failure(f"the game ended with status {game.process.returncode}")
        if files_of(folder) != before:
            raise Failure("something beside the program changed")
        say("nothing beside the program changed")
    finally:
        unmount(folder)


CASES = {
    "full-disk": full_disk,
    "read-only-store": read_only_store,
}


def main():
    return run_cases("nothing_lost.py", CASES,
                     ["xdotool", "mount"],
                     WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
