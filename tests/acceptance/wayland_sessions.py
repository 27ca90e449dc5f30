#!/usr/bin/python3
"""The game in a Wayland session, started as a player's desktop starts it: no platform chosen.

    /usr/bin/python3 wayland_sessions.py CASE PATH/TO/quorndel

The game runs from a program folder of the test's own, with a D-Bus session bus of the test's own,
read and driven over AT-SPI.

CASE is one of:

  xwayland      GNOME's compositor, mutter, as a headless Wayland session with its own Xwayland.
                Qt's Wayland plugin is installed and the session says it is Wayland, yet the game
                runs on X11: its main window is a window of the Xwayland display, placed by the
                rule for its real outer size, frame and title bar included.
  wayland-only  weston, headless, with no X server at all: the game falls back to Wayland and
                plays a whole game there, driven over AT-SPI alone (no X server takes keys).

Exit status 0 when the case went as it should.
"""

import math
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    HISTORY, STEP_TIMEOUT, TITLE, Desktop, Failure, lay_out_program, missing_tools, not_yet,
    run_test, say, start_game, wait_until)
from desktop_session import SCREEN  # noqa: E402 - found through game_session's path
from play_through_accessibility import (  # noqa: E402
    CODES, ENTRY, consistent, next_guess)

WHOLE_RUN_TIMEOUT = 240
GUESSES_PER_GAME = 9


def loaded_platform(pid):
    """The toolkit's platform plugins the process has loaded."""
    with open(f"/proc/{pid}/maps") as maps:
        return set(re.findall(r"libq(xcb|wayland-generic|wayland-egl)\.so", maps.read()))


def by_the_rule(outer_width, outer_height):
    """Where the placement rule puts a window of this outer size, in pixels."""
    return (math.floor((SCREEN[0] - outer_width) / 2 + 0.5),
            math.floor((SCREEN[1] - outer_height) / 3 + 0.5))


def outer_geometry(desktop, window):
    """(x, y, width, height) of the X window with its frame and title bar, as the window manager
    tells the frame (_NET_FRAME_EXTENTS: what shows of it, without invisible borders)."""
    info = desktop.run_tool(["xwininfo", "-id", window])
    field = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
             for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                        desktop.run_tool(["xprop", "-id", window, "_NET_FRAME_EXTENTS"]))
    if not extents:
        not_yet("the window manager has not told the frame yet")
    left, right, top, bottom = (int(value) for value in extents.groups())
    return (field["Absolute upper-left X"] - left, field["Absolute upper-left Y"] - top,
            field["Width"] + left + right, field["Height"] + top + bottom)


def xwayland(binary, desktop):
    desktop.start_bus()
    desktop.start_compositor("mutter")
    program = lay_out_program(binary, desktop.folder)
    game = start_game(desktop, [program], platform=None)
    platforms = loaded_platform(game.process.pid)
    windows = desktop.run_tool(["xdotool", "search", "--name", f"^{re.escape(TITLE)}$"]).split()
    if len(windows) != 1:
        raise Failure(f"the main window is not one window of the X display {desktop.env['DISPLAY']}"
                      f" (found {windows}; platforms loaded: {platforms})")
    say(f"the main window is X11 window {windows[0]} of Xwayland")

    def placed():
        x, y, width, height = outer_geometry(desktop, windows[0])
        if (x, y) != by_the_rule(width, height):
            not_yet(f"outer {width}x{height} at {x},{y}, the rule says {by_the_rule(width, height)}")
        return width, height, x, y

    width, height, x, y = wait_until("the main window placed by the rule", placed)
    say(f"its outer size {width}x{height} stands at {x},{y}, as the rule puts it")
    game.quit()


def do(game, name):
    """Presses the button `name` through its accessible action."""
    button = game.board.buttons[name]
    wait_until(f"{name!r} enabled", lambda: game.board.sensitive(button))
    if not game.Atspi.Action.do_action(button, 0):
        raise Failure(f"the action of {name!r} was refused")


def play_a_whole_game(game):
    board, Atspi = game.board, game.Atspi
    do(game, "开始")
    wait_until("the first digit box editable", lambda: board.editable(board.boxes["第一位数字"]))
    candidates = list(CODES)
    for turn in range(1, GUESSES_PER_GAME + 1):
        guess = next_guess(candidates)
        for box, digit in zip(["第一位数字", "第二位数字", "第三位数字", "第四位数字"], guess):
            node = board.boxes[box]
            if not Atspi.EditableText.set_text_contents(node, digit):
                raise Failure(f"{box!r} refused the text {digit!r}")
            wait_until(f"{box!r} to read {digit!r}", lambda: board.text(box) == digit)
        do(game, "确定")
        entries = wait_until(f"entry {turn} on the record board", lambda: (
            ENTRY.findall(board.text(HISTORY)) if len(ENTRY.findall(board.text(HISTORY))) == turn
            else not_yet(repr(board.text(HISTORY)))))
        guessed, right, elsewhere = entries[-1]
        if guessed != guess:
            raise Failure(f"the board scored {guessed}, the guess was {guess}")
        say(f"guess {turn}: {guess} {right}A{elsewhere}B")
        if right == "4":
            return turn
        candidates = consistent(candidates, guess, (int(right), int(elsewhere)))
    raise Failure("the solver did not win in nine guesses")


def wayland_only(binary, desktop):
    desktop.start_bus()
    desktop.start_compositor("weston")
    program = lay_out_program(binary, desktop.folder)
    # A headless compositor has no keyboard, so no window of it is ever active.
    # The client's side of the protocol is logged: it shows which window is whose transient.
    game = start_game(desktop, [program], {"WAYLAND_DEBUG": "client"}, platform=None,
                      active=False)
    platforms = loaded_platform(game.process.pid)
    if not platforms & {"wayland-generic", "wayland-egl"}:
        raise Failure(f"the game does not run on Wayland (platforms loaded: {platforms})")
    say("the game fell back to Wayland")
    turns = play_a_whole_game(game)
    wait_until("the win shown", lambda: "你真聪明！" in game.board.shown_messages()
               or not_yet(game.board.shown_messages()), STEP_TIMEOUT)
    say(f"won in {turns} guesses on Wayland")
    # A secondary window opens over the board, the main window's transient.
    about = game.board.menu_item("帮助(H)", "关于(G)")
    if not game.Atspi.Action.do_action(about, 0):
        raise Failure("the action of 关于(G) was refused")
    application = game.board.window.get_parent()
    wait_until("the About window showing", lambda: any(
        window.get_name() == "关于" and window.get_state_set().contains(
            game.Atspi.StateType.SHOWING)
        for window in (application.get_child_at_index(i)
                       for i in range(application.get_child_count())) if window is not None))
    parents = re.findall(r"xdg_toplevel@\d+\.set_parent\((xdg_toplevel@\d+|nil)\)",
                         desktop.log("game"))
    if not any(parent != "nil" for parent in parents):
        raise Failure(f"the About window has no parent window (set_parent: {parents})")
    say("the About window shows, the main window's transient")
    do(game, "退出")
    game.process.wait(timeout=STEP_TIMEOUT)
    say(f"退出 ended the game (status {game.process.returncode})")


CASES = {"xwayland": (xwayland, ["xdotool", "xprop", "xwininfo"]),
         "wayland-only": (wayland_only, [])}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        print("usage: wayland_sessions.py " + "|".join(CASES) + " PATH/TO/quorndel",
              file=sys.stderr)
        return 2
    case, tools = CASES[sys.argv[1]]
    binary = os.path.abspath(sys.argv[2])
    if missing_tools(tools):
        return 1
    desktop = Desktop()
    return run_test(lambda: case(binary, desktop), desktop, WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
