#!/usr/bin/python3
"""The music settings window left with a listed name typed in its box, the real program to the end.

    /usr/bin/python3 music_settings_closes.py CASE PATH/TO/quorndel

The game runs from a program folder of the test's own, its music list "alpha" and "beta", on an
X server and a session bus of the test's own under the window manager openbox. 音乐设定 is opened
with the keys Alt+T, S and "beta" is typed into its box with real key presses; the box keeps the
focus. Everything is read over AT-SPI.

CASE is one of:

  done          完成 pressed as a screen reader presses it, the focus staying in the box: the
                window closes, the board goes on; Ctrl+Q then ends the game with status 0.
  close-box     The window manager's Close (Alt+F4, as its close box): the same.
  quit          退出 chosen in the main window's 游戏 menu, as a screen reader chooses it: the game
                ends with status 0.
  slot-gone     A music slot file is deleted while the window is open, and a key makes the text
                the listed name: the box's change rule finds the damage, the settings are repaired
                (the defaults are on disk) and the error window stands alone; its close box ends
                the game with status 0.
  choice-gone   The name typed, Boom.ini deleted, and 删除 pressed as a screen reader presses it:
                the same repair, error window and end.

Exit status 0 when the case ended as it should.
"""

import functools
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    ERROR_WINDOW_WORDS, STEP_TIMEOUT, Failure, expect_end, game_on_the_bus, lay_out_program,
    not_yet, press, run_cases, say, start_game, wait_until, wait_until_window_manager_activates,
    walk, watch, window_alone, write_setting)

SETTINGS = "音乐设定"
LISTED = "beta"
WHOLE_RUN_TIMEOUT = 200


def settings_window(game):
    return (game.window_named(SETTINGS, game.Atspi.StateType.ACTIVE)
            or not_yet(f"{SETTINGS} is not active"))


def box_and_buttons(game, window):
    Atspi = game.Atspi
    box, buttons = None, {}
    for node in walk(window):
        if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
            box = node
        elif node.get_role() == Atspi.Role.PUSH_BUTTON:
            buttons[node.get_name()] = node
    if box is None:
        raise Failure(f"no text box in {SETTINGS}")
    return box, buttons


def press_as_a_screen_reader_does(game, buttons, name):
    """Presses a button through its accessible action: the focus stays where it is."""
    if not game.Atspi.Action.do_action(buttons[name], 0):
        raise Failure(f"the button {name} did not take its action")
    say(f"pressed {name} through its accessible action; the box keeps the focus")


def write_music_list(store):
    for slot in range(1, 11):
        write_setting(os.path.join(store, f"Data{slot}.ini"),
                      {1: "alpha", 2: LISTED}.get(slot, ""))
    write_setting(os.path.join(store, "Boom.ini"), "0")


def open_settings_and_type(game, text):
    game.press("alt+t")
    game.press("s")
    window = wait_until(f"{SETTINGS} active", lambda: settings_window(game))
    box, buttons = box_and_buttons(game, window)
    Atspi = game.Atspi
    wait_until("the focus in the box", lambda: box.get_state_set().contains(
        Atspi.StateType.FOCUSED) or not_yet("the box has not the focus"))
    subprocess.run(["xdotool", "type", "--delay", "50", text], env=game.desktop.env,
                   check=True, timeout=20)
    return box, buttons


def expect_typed(game, box, buttons, text=LISTED):
    """Waits until the box reads `text`, with 删除 offered for the listed name and 添加 for any
    other, and checks that the box kept the focus."""
    Atspi = game.Atspi
    offered = "删除" if text == LISTED else "添加"

    def typed():
        found = Atspi.Text.get_text(box, 0, Atspi.Text.get_character_count(box))
        if found != text or not buttons[offered].get_state_set().contains(
                Atspi.StateType.SENSITIVE):
            not_yet(f"the box reads {found!r}")
        return True

    wait_until(f"the box reading {text!r} with {offered} offered", typed)
    if not box.get_state_set().contains(Atspi.StateType.FOCUSED):
        raise Failure("the box lost the focus while the name was typed")
    say(f"typed {text!r}: {offered} is offered and the box has the focus")


def expect_board_goes_on(game, how):
    wait_until(f"{SETTINGS} gone after {how}",
               lambda: not game.window_named(SETTINGS, game.Atspi.StateType.SHOWING)
               or not_yet(f"{SETTINGS} shows"))
    wait_until("the board active", lambda: game.board.window.get_state_set().contains(
        game.Atspi.StateType.ACTIVE) or not_yet("the board is not active"))
    say(f"{how} closed {SETTINGS}; the board is active and the game runs on")
    watch(None)
    press(game.desktop, "ctrl+q")
    expect_end(game.process, 0, "Ctrl+Q (退出)")


def expect_repair_then_end(game, application, store):
    Atspi = game.Atspi
    window = wait_until("the error window, alone",
                        window_alone(Atspi, application, ERROR_WINDOW_WORDS), STEP_TIMEOUT)
    say(f"the error window {window.get_name()!r} shows alone")
    expected = {"Boom.ini": '"0"\r\n', "Data1.ini": '""\r\n', "Data2.ini": '""\r\n',
                "Data3.ini": '""\r\n', "Tood.ini": '""\r\n'}
    for name, text in expected.items():
        with open(os.path.join(store, name), "rb") as file:
            found = file.read()
        if found != text.encode("gbk"):
            raise Failure(f"{name} holds {found!r} after the repair, not the default {text!r}")
    say("the settings hold their defaults")
    wait_until_window_manager_activates(game.desktop, window.get_name())
    watch(None)
    press(game.desktop, "alt+F4")
    expect_end(game.process, 0, "the error window's close box")


def run_case(case, binary, desktop):
    """One case of CASES, by its name."""
    program = lay_out_program(binary, desktop.folder)
    store = os.path.join(os.path.dirname(program), "Store")
    write_music_list(store)
    game = start_game(desktop, [program])
    # Read before the repair takes the board away.
    application = game_on_the_bus(game.Atspi, game.process)

    if case == "slot-gone":
        # Every change of the text reads the slots: the name is typed whole, one letter too many,
        # before the damage, and the letter taken back after it.
        box, buttons = open_settings_and_type(game, LISTED + "x")
        expect_typed(game, box, buttons, LISTED + "x")
        os.remove(os.path.join(store, "Data3.ini"))
        say(f"removed Data3.ini while {SETTINGS} is open")
        game.press("BackSpace")
        expect_repair_then_end(game, application, store)
        return
    box, buttons = open_settings_and_type(game, LISTED)
    expect_typed(game, box, buttons)
    if case == "done":
        press_as_a_screen_reader_does(game, buttons, "完成")
        expect_board_goes_on(game, "完成")
    elif case == "close-box":
        wait_until_window_manager_activates(desktop, SETTINGS)
        press(desktop, "alt+F4")
        expect_board_goes_on(game, "its close box")
    elif case == "quit":
        game.quit_through_menu()
    elif case == "choice-gone":
        os.remove(os.path.join(store, "Boom.ini"))
        say(f"removed Boom.ini while {SETTINGS} is open")
        press_as_a_screen_reader_does(game, buttons, "删除")
        expect_repair_then_end(game, application, store)


CASES = ["done", "close-box", "quit", "slot-gone", "choice-gone"]


def main():
    cases = {name: functools.partial(run_case, name) for name in CASES}
    return run_cases("music_settings_closes.py", cases,
                     ["xdotool"], WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
