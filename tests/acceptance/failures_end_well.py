#!/usr/bin/python3
"""Failures that end well: the real program, the real message box and the real end of the process.

    /usr/bin/python3 failures_end_well.py CASE PATH/TO/quorndel

The game runs from a program folder of the test's own, prepared for the case, on an X server and
a session bus of the test's own under the window manager openbox, which frames the windows and
gives them a close box, as a player's desktop does. Everything is read over AT-SPI; keys are real
key presses.

CASE is one of:

  folder-lost-in-play  The Store folder is removed while the main window is open, and the player
                       presses 音乐, which reads the settings. The repair cannot write either: the
                       message naming the folder shows alone, its button reading 确定, and stays
                       until the player closes it with Return; then the game ends with status 1.
  damaged-start        A tune is chosen, and a folder with a file in it stands where a music slot
                       file belongs: the start reads it and fails, and the repair cannot replace
                       it. A message naming that file, alone, before any window of the game;
                       status 1.
  error-window-closed  Boom.ini is missing: the error window stands alone after the repair; its
                       close box (the window manager's Close, Alt+F4) ends the game, status 0.

Exit status 0 when the case ended as it should.
"""

import os
import shutil
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    ERROR_WINDOW_WORDS, START_TIMEOUT, STEP_TIMEOUT, Failure, accessibility, expect_end,
    game_on_the_bus, launch_game, lay_out_program, press, press_button, run_cases, say, start_game,
    wait_until, wait_until_window_manager_activates, walk, watch, window_alone, write_setting)

MUSIC_ON = "音乐"
# The message's one button, in the toolkit's own words in Chinese, as the game's other words.
MESSAGE_BUTTONS = ["确定"]
# A message that stays must still show after this long, with the game still running.
STILL_SHOWING = 1.0
WHOLE_RUN_TIMEOUT = 200


def expect_folder_message_then_end(desktop, Atspi, application, process, path):
    message = wait_until(f"the message naming {path}, alone",
                         window_alone(Atspi, application, path), START_TIMEOUT)
    say(f"the message {message.get_name()!r} names {path} and shows alone")
    buttons = [node.get_name() for node in walk(message)
               if node.get_role() == Atspi.Role.PUSH_BUTTON]
    if buttons != MESSAGE_BUTTONS:
        raise Failure(f"the message's buttons read {buttons!r}, not {MESSAGE_BUTTONS!r}")
    # It waits for the player: still there a while later, the game still running.
    time.sleep(STILL_SHOWING)
    wait_until("the message to stay", window_alone(Atspi, application, path))
    wait_until("the message to take the keys",
               lambda: message.get_state_set().contains(Atspi.StateType.ACTIVE))
    watch(None)  # closing it ends the game
    press(desktop, "Return")
    expect_end(process, 1, "the player closed the message with Return")


def folder_lost_in_play(binary, desktop):
    program = lay_out_program(binary, desktop.folder)
    game = start_game(desktop, [program])
    store = os.path.join(os.path.dirname(program), "Store")
    shutil.rmtree(store)
    say(f"removed {store} while the main window is open")
    press_button(game, MUSIC_ON)
    expect_folder_message_then_end(desktop, game.Atspi, game_on_the_bus(game.Atspi, game.process),
                                   game.process, store)


def damaged_start(binary, desktop):
    program = lay_out_program(binary, desktop.folder)
    store = os.path.join(os.path.dirname(program), "Store")
    write_setting(os.path.join(store, "Data1.ini"), "茉莉花")
    write_setting(os.path.join(store, "Boom.ini"), " 1")  # the start reads every slot
    slot = os.path.join(store, "Data5.ini")
    os.remove(slot)
    os.mkdir(slot)
    with open(os.path.join(slot, "kept.txt"), "w") as kept:
        kept.write("not the game's to remove\n")
    say(f"a folder with a file in it stands in the place of {slot}")
    Atspi = accessibility()
    process = launch_game(desktop, [program])
    expect_folder_message_then_end(desktop, Atspi, game_on_the_bus(Atspi, process), process,
                                   slot)
    if not os.path.isfile(os.path.join(slot, "kept.txt")):
        raise Failure("the folder in the slot file's place lost what it held")


def error_window_closed(binary, desktop):
    program = lay_out_program(binary, desktop.folder)
    os.remove(os.path.join(os.path.dirname(program), "Store", "Boom.ini"))
    Atspi = accessibility()
    process = launch_game(desktop, [program])
    application = game_on_the_bus(Atspi, process)
    window = wait_until("the error window, alone",
                        window_alone(Atspi, application, ERROR_WINDOW_WORDS), START_TIMEOUT)
    wait_until("the error window active",
               lambda: window.get_state_set().contains(Atspi.StateType.ACTIVE), STEP_TIMEOUT)
    say(f"the error window {window.get_name()!r} shows alone and is active")
    # The key goes to the window manager's active window: wait until openbox names it too.
    wait_until_window_manager_activates(desktop, window.get_name())
    watch(None)
    press(desktop, "alt+F4")  # openbox closes the active window, as its close box does
    expect_end(process, 0, "its close box")


CASES = {
    "folder-lost-in-play": folder_lost_in_play,
    "damaged-start": damaged_start,
    "error-window-closed": error_window_closed,
}


def main():
    return run_cases("failures_end_well.py", CASES,
                     ["xdotool"], WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
