"""What the acceptance tests share: a desktop of the test's own and the game read through it.

The game runs on an X server of the test's own (Xvfb) with a D-Bus session bus of its own, from
which the AT-SPI accessibility bus is started on demand. Controls are found in the AT-SPI tree by
their role and accessible name, keys are real key presses sent to the X server (xdotool), and
everything is read back through AT-SPI, live from the game rather than from a cache.

Python 3 standard library, plus the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0).
"""

import os
import shutil
import signal
import subprocess
import sys
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))

import desktop_session  # noqa: E402 - found through the path above
from desktop_session import Failure, NotYet, not_yet  # noqa: E402 - the tests' own too

TITLE = "Quorndel V1.3 Tumbo版"
APPLICATION = "quorndel"
BUTTONS = ["开始", "确定", "取消", "答案", "帮助", "退出", "音乐", "静音"]
DIGIT_BOXES = ["第一位数字", "第二位数字", "第三位数字", "第四位数字"]
HISTORY = "记录板"
MENU_BAR = ["游戏(G)", "设置(T)", "操作(O)", "帮助(H)", "迷宫(M)"]

# Words of the error window's message, which tell it from a message box of the same caption.
ERROR_WINDOW_WORDS = "自动修复功能"
END_TIMEOUT = 30.0  # seconds for the game to end once its last window is closed
STEP_TIMEOUT = 15.0  # seconds for the board to answer one key (an AddressSanitizer build is slow)
START_TIMEOUT = 60.0  # seconds for the game to show up on the accessibility bus


def say(message):
    print(message, flush=True)


# The game's process while it plays: every wait stops at once if it ends.
_watched_game = None


def watch(game):
    """From now on every wait fails at once when `game` ends; None when it is meant to end."""
    global _watched_game
    _watched_game = game


def wait_until(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it returns a true value, which it returns; fails after timeout, telling
    what it waited for and what it saw last (a probe raises NotYet to tell that)."""
    def game_runs():
        if _watched_game is not None and _watched_game.poll() is not None:
            raise Failure(f"the game ended with status {_watched_game.returncode} while waiting "
                          f"for {what}")

    return desktop_session.wait_until(what, probe, timeout, game_runs)


# ---------------------------------------------------------------------------------------------
# The desktop: an X server and a session bus of the test's own


class Desktop(desktop_session.DesktopSession):
    """An X server and a session bus of the test's own, which the test's own process joins too;
    every process launched on it ends with it."""

    def __init__(self):
        super().__init__(prefix="quorndel-a11y-", report=say)

    def start(self):
        """An X server and a session bus."""
        self.start_x_server()
        self.start_bus()

    def start_bus(self):
        super().start_bus()
        self.share_with_this_process()

    def start_compositor(self, name):
        super().start_compositor(name)
        self.share_with_this_process()

    def share_with_this_process(self):
        """The AT-SPI library reads these when it first connects."""
        for name in ("DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                     "GSETTINGS_BACKEND"):
            if name in self.env:
                os.environ[name] = self.env[name]
            else:
                os.environ.pop(name, None)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)


# ---------------------------------------------------------------------------------------------
# The game's program folder


def write_setting(path, text):
    """A settings file of the game: the text in GBK between double quotes, then CR LF."""
    with open(path, "wb") as file:
        file.write(b'"' + text.encode("gbk") + b'"\r\n')


def lay_out_program(binary, folder, name="program"):
    """A program folder of the test's own, `name` in `folder`: the program, and copies of the
    Store and Music folders beside it, so the settings of the built program are never touched.
    Returns the path of the program there."""
    source = os.path.dirname(binary)
    for shipped in ("Store", "Music"):
        if not os.path.isdir(os.path.join(source, shipped)):
            raise Failure(f"no folder {shipped} beside {binary}: the program is not laid out")
    program = os.path.join(folder, name)
    os.mkdir(program)
    for shipped in ("Store", "Music"):
        shutil.copytree(os.path.join(source, shipped), os.path.join(program, shipped))
    # The program takes the folder it runs from as its program folder, and a link is the program
    # run from there as much as a copy is.
    copy = os.path.join(program, os.path.basename(binary))
    try:
        os.link(binary, copy)
    except OSError:
        shutil.copy2(binary, copy)
    return copy


# ---------------------------------------------------------------------------------------------
# Reading the game through AT-SPI


class Board:
    """The main window as AT-SPI shows it."""

    def __init__(self, Atspi, window):
        self.Atspi = Atspi
        self.window = window
        self.buttons = {}
        self.boxes = {}
        self.labels = []
        self.menu_bar = None
        for node in walk(window):
            role = node.get_role()
            name = node.get_name()
            if role == Atspi.Role.PUSH_BUTTON and name in BUTTONS:
                self.add_unique(self.buttons, name, node, "button")
            elif role in (Atspi.Role.TEXT, Atspi.Role.ENTRY) and (
                    name in DIGIT_BOXES or name == HISTORY):
                self.add_unique(self.boxes, name, node, "text box")
            elif role == Atspi.Role.LABEL:
                self.labels.append(node)
            elif role == Atspi.Role.MENU_BAR:
                self.menu_bar = node
        missing = [name for name in BUTTONS if name not in self.buttons]
        missing += [name for name in DIGIT_BOXES + [HISTORY] if name not in self.boxes]
        if missing:
            raise Failure("controls not found by role and accessible name: " + ", ".join(missing))
        if self.menu_bar is None:
            raise Failure("the window has no menu bar in the accessibility tree")

    @staticmethod
    def add_unique(found, name, node, kind):
        if name in found:
            raise Failure(f"two {kind}es are named {name!r}")
        found[name] = node

    def has(self, node, state):
        return node.get_state_set().contains(state)

    def focused(self, node):
        return self.has(node, self.Atspi.StateType.FOCUSED)

    def sensitive(self, node):
        return self.has(node, self.Atspi.StateType.SENSITIVE)

    def showing(self, node):
        return self.has(node, self.Atspi.StateType.SHOWING)

    def editable(self, node):
        return (self.has(node, self.Atspi.StateType.EDITABLE)
                and not self.has(node, self.Atspi.StateType.READ_ONLY))

    def text(self, name):
        node = self.boxes[name]
        count = self.Atspi.Text.get_character_count(node)
        return self.Atspi.Text.get_text(node, 0, count)

    def focus_owner(self):
        """The name of the one button or box that has the focus, or None."""
        owners = [name for name, node in {**self.buttons, **self.boxes}.items()
                  if self.focused(node)]
        if len(owners) > 1:
            raise NotYet("several controls claim the focus: " + ", ".join(owners))
        return owners[0] if owners else None

    def shown_messages(self):
        """The names of the labels that show, in tree order."""
        return [label.get_name() for label in self.labels if self.showing(label)]

    def menu(self, title):
        """The menu of the menu bar titled `title`."""
        if title not in MENU_BAR:
            raise Failure(f"no menu {title!r} in the menu bar")
        return self.menu_bar.get_child_at_index(MENU_BAR.index(title))

    def menu_items(self, menu):
        """Every menu item under `menu`, in tree order, `menu` itself left out."""
        return [node for node in walk(menu)
                if node.get_role() == self.Atspi.Role.MENU_ITEM and node is not menu]

    def menu_item(self, menu_title, name):
        for node in self.menu_items(self.menu(menu_title)):
            if node.get_name() == name:
                return node
        raise Failure(f"menu item {name!r} not found under {menu_title}")


def walk(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from walk(child)


def find_application(Atspi, pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name() == APPLICATION:
            if application.get_process_id() != pid:
                raise Failure(f"an application named {APPLICATION!r} is on the bus, but it is "
                              f"process {application.get_process_id()}, not the game ({pid})")
            return application
    return None


def find_window(application):
    windows = [application.get_child_at_index(i) for i in range(application.get_child_count())]
    named = [w for w in windows if w is not None and w.get_name() == TITLE]
    return named[0] if named else None


# ---------------------------------------------------------------------------------------------
# The game on the desktop


def showing_windows(Atspi, application):
    windows = (application.get_child_at_index(i) for i in range(application.get_child_count()))
    return [window for window in windows if window is not None
            and window.get_state_set().contains(Atspi.StateType.SHOWING)]


def window_alone(Atspi, application, words):
    """The one window of the game that shows, when it holds a text with `words`."""
    def probe():
        shown = showing_windows(Atspi, application)
        holding = [window for window in shown
                   if any(words in (node.get_name() or "") for node in walk(window))]
        if not holding:
            not_yet("windows showing: " + ", ".join(repr(w.get_name()) for w in shown))
        if len(shown) > 1:
            not_yet("other windows show beside it: " + ", ".join(
                repr(w.get_name()) for w in shown if w not in holding))
        return holding[0]
    return probe


def game_on_the_bus(Atspi, process):
    application = wait_until("the game on the accessibility bus",
                             lambda: find_application(Atspi, process.pid), START_TIMEOUT)
    application.set_cache_mask(Atspi.Cache.NONE)
    return application


def press(desktop, key):
    subprocess.run(["xdotool", "key", key], env=desktop.env, check=True, timeout=10)


def active_window_name(desktop):
    """The title of the window the window manager names active, or None."""
    found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=desktop.env,
                           capture_output=True, text=True, timeout=10)
    return found.stdout.strip() if found.returncode == 0 else None


def wait_until_window_manager_activates(desktop, title):
    """Waits until the window manager names the window `title` active: a key then goes to it."""
    wait_until(f"the window manager to make {title!r} active", lambda: (
        active_window_name(desktop) == title
        or not_yet(f"the active window is {active_window_name(desktop)!r}")), STEP_TIMEOUT)


def expect_end(process, status, after):
    watch(None)
    try:
        process.wait(timeout=END_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"the game was still running {END_TIMEOUT:.0f} s after {after}") from None
    if process.returncode != status:
        raise Failure(f"the game ended with status {process.returncode} after {after}, "
                      f"expected {status}")
    say(f"the game ended with status {status} after {after}")



class Game:
    """The game's process on the desktop, its main window read through AT-SPI, and the keys."""

    def __init__(self, desktop, process, Atspi, board):
        self.desktop = desktop
        self.process = process
        self.Atspi = Atspi
        self.board = board
        self.key_count = 0

    def press(self, key):
        if self.process.poll() is not None:
            raise Failure(f"the game ended (status {self.process.returncode}) before key {key!r}")
        subprocess.run(["xdotool", "key", key], env=self.desktop.env, check=True, timeout=10)
        self.key_count += 1

    def expect_focus(self, name, after):
        wait_until(f"the focus on {name!r} after {after}",
                   lambda: self.board.focus_owner() == name
                   or not_yet(f"focus on {self.board.focus_owner()!r}"))

    def window_named(self, title, state):
        """The game's window titled `title` when it is in the AT-SPI state `state`, else None."""
        application = self.board.window.get_parent()
        for index in range(application.get_child_count()):
            window = application.get_child_at_index(index)
            if (window is not None and window.get_name() == title
                    and window.get_state_set().contains(state)):
                return window
        return None

    def quit(self):
        watch(None)  # from here on the game is meant to end
        self.press("ctrl+q")
        try:
            self.process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after Ctrl+Q (退出)") from None
        say(f"Ctrl+Q ended the game (status {self.process.returncode})")

    def quit_through_menu(self):
        """Chooses 退出 in the board's 游戏 menu as a screen reader does, and expects the end of the
        game with status 0."""
        item = self.board.menu_item("游戏(G)", "退出(Q)")
        watch(None)
        try:
            self.Atspi.Action.do_action(item, 0)
        except Exception as gone:  # noqa: BLE001 - the game may end before it answers the call
            say(f"the game ended while it took the action ({gone})")
        say("chose 退出 in the board's 游戏 menu")
        expect_end(self.process, 0, "退出")


def accessibility():
    """The AT-SPI library, with the accessibility bus and its registry up before the game starts,
    as a screen reader that is already running would have them."""
    import gi  # after the bus exists: the library connects on first use

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    Atspi.get_desktop(0).get_child_count()
    return Atspi


def launch_game(desktop, argv, extra_env=None, platform="xcb"):
    """Starts the game (`argv`, its environment the desktop's with `extra_env`) on the started
    desktop, on the toolkit's `platform` (None: the game chooses); every wait fails from now on if
    it ends."""
    env = dict(desktop.env)
    env.pop("QT_QPA_PLATFORM", None)
    if platform:
        env["QT_QPA_PLATFORM"] = platform
    # The game is the one under test, not its allocations at exit.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    env.update(extra_env or {})
    process = desktop.launch("game", argv, env)
    watch(process)
    say(f"started the game {argv[0]} (process {process.pid})")
    return process


def start_game(desktop, argv, extra_env=None, platform="xcb", active=True):
    """Starts the game (`argv`, its environment the desktop's with `extra_env`, on `platform`) on
    the started desktop, and waits until its main window is on the accessibility bus, active
    (unless `active` is false: a desktop without a keyboard activates nothing), with every control
    of the board found."""
    Atspi = accessibility()
    process = launch_game(desktop, argv, extra_env, platform)

    application = wait_until(f"application {APPLICATION!r} on the accessibility bus",
                             lambda: find_application(Atspi, process.pid), START_TIMEOUT)
    # Read every property live from the game rather than from a cache fed by events.
    application.set_cache_mask(Atspi.Cache.NONE)
    window = wait_until(f"window {TITLE!r} of {APPLICATION!r}",
                        lambda: find_window(application), START_TIMEOUT)
    if window.get_role() != Atspi.Role.FRAME:
        raise Failure(f"window {TITLE!r} has role {window.get_role_name()!r}, expected 'frame'")
    if active:
        wait_until(f"window {TITLE!r} active", lambda: window.get_state_set().contains(
            Atspi.StateType.ACTIVE), START_TIMEOUT)
    else:
        wait_until(f"window {TITLE!r} showing", lambda: window.get_state_set().contains(
            Atspi.StateType.SHOWING), START_TIMEOUT)
    say(f"found application {APPLICATION!r} and its frame {TITLE!r}"
        + (", active" if active else ", showing"))
    return Game(desktop, process, Atspi, Board(Atspi, window))


class Announcements:
    """What the game tells a screen reader without a key press: the focused control's accessible
    description, which a screen reader speaks with the control. Each change comes as an AT-SPI
    event; the text is read from the control (Qt 6.4 sends the control, not the text, with it)."""

    EVENT = "object:property-change:accessible-description"

    def __init__(self, Atspi):
        from gi.repository import GLib

        self.Atspi = Atspi
        self.context = GLib.MainContext.default()
        self.changed = []  # the controls whose description changed, in order
        self.listener = Atspi.EventListener.new(lambda event: self.changed.append(event.source))
        self.listener.register(self.EVENT)

    def told(self):
        """(control's name, its description now) for each control whose description changed and
        that has the focus; takes in what has arrived."""
        while self.context.pending():
            self.context.iteration(False)
        told = []
        for control in self.changed:
            if control is not None and control.get_state_set().contains(
                    self.Atspi.StateType.FOCUSED):
                told.append((control.get_name(), control.get_description()))
        return told

    def expect(self, text, after):
        wait_until(f"the screen reader to be told {text!r} after {after}",
                   lambda: any(said == text for _, said in self.told())
                   or not_yet(f"told {self.told()[-2:]}"))


def press_button(game, name):
    """Moves the focus to the button `name` with Tab and presses it with the space bar."""
    board = game.board
    for _ in range(len(board.buttons) + len(board.boxes) + 1):
        owner = board.focus_owner()
        if owner == name:
            break
        game.press("Tab")
        wait_until(f"the focus to leave {owner!r} after Tab",
                   lambda: board.focus_owner() != owner)
    else:
        raise Failure(f"Tab never brought the focus to {name!r}")
    game.press("space")


def run_test(body, desktop, whole_run_timeout):
    """Runs body(), which fails by raising; ends the desktop in every case. Returns the exit
    status: 0 when body() returned, 1 (with the reason and the game's output) when it failed or
    took longer than `whole_run_timeout` seconds, so a hang ends the test instead of blocking
    ctest."""

    def out_of_time(signum, frame):
        raise Failure(f"the whole run took longer than {whole_run_timeout} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(whole_run_timeout)
    try:
        body()
    except Exception as failure:  # noqa: BLE001 - every way of failing is reported the same way
        if not isinstance(failure, Failure):
            traceback.print_exc()
        print(f"FAIL: {failure}", file=sys.stderr)
        output = desktop.log("game")
        if output:
            print("--- the game's output ---\n" + output[-4000:], file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        desktop.stop()
    say("PASS")
    return 0


def run_cases(script, cases, tools, whole_run_timeout):
    """The whole of a script run as `script` CASE PATH/TO/quorndel: the case named on the command
    line, a function of (binary, desktop), runs on a desktop of its own under openbox. Returns the
    exit status."""
    if len(sys.argv) != 3 or sys.argv[1] not in cases:
        print(f"usage: {script} " + "|".join(cases) + " PATH/TO/quorndel", file=sys.stderr)
        return 2
    case = cases[sys.argv[1]]
    binary = os.path.abspath(sys.argv[2])
    if missing_tools(tools):
        return 1
    desktop = Desktop()

    def body():
        desktop.start()
        desktop.start_window_manager("openbox")
        case(binary, desktop)

    return run_test(body, desktop, whole_run_timeout)


def missing_tools(tools):
    """Prints a failure for each of `tools` not installed; true when any is missing. The desktop
    checks for its own servers as it starts them."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    for tool in missing:
        print(f"FAIL: {tool} is not installed", file=sys.stderr)
    return bool(missing)
