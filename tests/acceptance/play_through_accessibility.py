#!/usr/bin/python3
"""Plays one whole game the way a screen reader user does.

    /usr/bin/python3 play_through_accessibility.py [--lose] PATH/TO/quorndel

The game runs on an X server of this test's own (Xvfb) with a D-Bus session bus of its own, from
which the AT-SPI accessibility bus is started on demand. Every control is found in the AT-SPI tree
by its role and accessible name, every key is a real key press sent to the X server (xdotool), and
everything the board answers is read back through AT-SPI: the texts of the digit boxes and of the
record board, which control has the focus, which messages show. The guesses come from a solver
that keeps every code consistent with the answers so far and picks the one with the smallest worst
case; it wins in at most seven guesses, but a lost game read correctly through the accessibility
interface passes as well.

With --lose the player throws the game instead: every guess is one that the answers so far have
already ruled out, so the ninth wrong guess ends the game and the loss is read.

Exit status 0 when the whole game played and read as it should.
"""

import collections
import itertools
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

TITLE = "Quorndel V1.3 Tumbo版"
APPLICATION = "quorndel"
BUTTONS = ["开始", "确定", "取消", "答案", "帮助", "退出", "音乐", "静音"]
DIGIT_BOXES = ["第一位数字", "第二位数字", "第三位数字", "第四位数字"]
HISTORY = "记录板"
WIN_MESSAGES = ["你真聪明！", "答案就是："]
LOSS_MESSAGES = ["Game Over", "答案是："]
COUNT_MESSAGES = ["你已猜了", "次"]
MENU_BAR = ["游戏(G)", "设置(T)", "操作(O)", "帮助(H)", "迷宫(M)"]
# Menu items and the shortcut a screen reader announces with each.
MENU_SHORTCUTS = {
    "游戏(G)": [("新游戏(N)", "Ctrl+N"), ("答案(A)", "Ctrl+A"), ("退出(Q)", "Ctrl+Q")],
    "操作(O)": [("确定(Y)", "Ctrl+Y"), ("取消(N)", "Ctrl+X")],
}
GUESSES_PER_GAME = 9
# The three ways to score a guess from the keyboard, taken in turn.
CHECK_KEYS = ["space", "Return", "ctrl+y"]

STEP_TIMEOUT = 15.0  # seconds for the board to answer one key (an AddressSanitizer build is slow)
START_TIMEOUT = 60.0  # seconds for the game to show up on the accessibility bus
WHOLE_RUN_TIMEOUT = 240  # seconds for everything; a hang ends the test instead of blocking ctest

ENTRY = re.compile(r"(\d{4}) (\d)A(\d)B ")


class Failure(Exception):
    """The game did something wrong, or could not be read: the test fails at once."""


class NotYet(Exception):
    """What the board shows now is not (yet) what is waited for."""


def not_yet(message):
    raise NotYet(message)


# The game's process while it plays: every wait stops at once if it ends.
watched_game = None


def say(message):
    print(message, flush=True)


# ---------------------------------------------------------------------------------------------
# The solver


CODES = ["".join(p) for p in itertools.permutations("0123456789", 4)]
DIGIT_MASK = {code: sum(1 << int(d) for d in code) for code in CODES}


def score(guess, secret):
    """(digits right in place, digits right elsewhere)."""
    right = sum(g == s for g, s in zip(guess, secret))
    return right, (DIGIT_MASK[guess] & DIGIT_MASK[secret]).bit_count() - right


def consistent(candidates, guess, answer):
    return [code for code in candidates if score(guess, code) == answer]


def losing_guess(candidates, guessed):
    """A guess the answers so far have ruled out, so it cannot be the secret (only the first
    guess, made before any answer, can win by chance)."""
    ruled_in = set(candidates) | set(guessed)
    return next(code for code in CODES if code not in ruled_in)


def next_guess(candidates):
    """The guess whose largest group of remaining codes is smallest; codes that can still win
    first."""
    if len(candidates) == len(CODES):
        return "0123"  # every first guess is as good as any other
    if len(candidates) <= 2:
        return candidates[0]
    pool = candidates if len(candidates) > 60 else CODES
    still_possible = set(candidates)
    best = None
    for guess in pool:
        groups = collections.Counter(score(guess, code) for code in candidates)
        key = (max(groups.values()), guess not in still_possible, guess)
        if best is None or key < best:
            best = key
    return best[2]


# ---------------------------------------------------------------------------------------------
# The desktop: an X server and a session bus of the test's own


class Desktop:
    def __init__(self):
        self.processes = []  # (name, Popen), ended in reverse order
        self.folder = tempfile.mkdtemp(prefix="quorndel-a11y-")
        self.env = dict(os.environ)

    def start(self):
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        self.env["GSETTINGS_BACKEND"] = "memory"
        for inherited in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "SESSION_MANAGER",
                          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            self.env.pop(inherited, None)

        # Xvfb picks a free display number and writes it to the pipe.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.folder, "xvfb.log"), "wb"), start_new_session=True)
        self.processes.append(("Xvfb", xvfb))
        os.close(write_end)
        display = read_line(read_end, xvfb, "Xvfb to report its display number")
        self.env["DISPLAY"] = ":" + display
        say(f"X server Xvfb on display :{display}")

        read_end, write_end = os.pipe()
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.folder, "dbus.log"), "wb"), env=self.env,
            start_new_session=True)
        self.processes.append(("dbus-daemon", bus))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, bus,
                                                         "dbus-daemon to report its address")
        say("D-Bus session bus started; the accessibility bus starts from it on demand")
        # The AT-SPI library reads these when it first connects.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                     "GSETTINGS_BACKEND"):
            os.environ[name] = self.env[name]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def launch(self, name, argv, env):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append((name, process))
        return process

    def log(self, name):
        path = os.path.join(self.folder, name + ".log")
        if not os.path.exists(path):
            return ""
        with open(path, "rb") as file:
            return file.read().decode("utf-8", "replace")

    def stop(self):
        # Each process was started as the leader of a process group of its own; the bus's group
        # holds the accessibility bus it launched on demand.
        for name, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            # Anything the process left in its group goes with it.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.folder, ignore_errors=True)


def read_line(fd, process, what):
    deadline = time.monotonic() + 20
    data = b""
    os.set_blocking(fd, False)
    while not data.endswith(b"\n"):
        try:
            chunk = os.read(fd, 256)
            if chunk:
                data += chunk
                continue
        except BlockingIOError:
            pass
        if process.poll() is not None:
            raise Failure(f"waited for {what}, but it ended with status {process.returncode}")
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)
    os.close(fd)
    return data.decode().strip()


# ---------------------------------------------------------------------------------------------
# Reading the game through AT-SPI


def wait_until(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it returns a true value, which it returns; fails after timeout, telling
    what it waited for and what it saw last (a probe raises NotYet to tell that)."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        if watched_game is not None and watched_game.poll() is not None:
            raise Failure(f"the game ended with status {watched_game.returncode} while waiting "
                          f"for {what}")
        try:
            result = probe()
            if result:
                return result
        except NotYet as state:
            last = str(state)
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}"
                          + (f" (last seen: {last})" if last else ""))
        time.sleep(0.05)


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
# The play


class Player:
    def __init__(self, desktop, board, game, throw_the_game):
        self.desktop = desktop
        self.throw_the_game = throw_the_game
        self.board = board
        self.game = game
        self.history = []  # (guess, (right in place, right elsewhere))
        self.key_count = 0

    def press(self, key):
        if self.game.poll() is not None:
            raise Failure(f"the game ended (status {self.game.returncode}) before key {key!r}")
        subprocess.run(["xdotool", "key", key], env=self.desktop.env, check=True, timeout=10)
        self.key_count += 1

    def expect_focus(self, name, after):
        wait_until(f"the focus on {name!r} after {after}",
                   lambda: self.board.focus_owner() == name
                   or not_yet(f"focus on {self.board.focus_owner()!r}"))

    def check_menu(self):
        Atspi = self.board.Atspi
        bar = self.board.menu_bar
        top = [bar.get_child_at_index(i) for i in range(bar.get_child_count())]
        names = [item.get_name() for item in top]
        if names != MENU_BAR:
            raise Failure(f"menu bar reads {names}, expected {MENU_BAR}")
        for title, expected in MENU_SHORTCUTS.items():
            menu = top[MENU_BAR.index(title)]
            items = [node for node in walk(menu) if node.get_role() == Atspi.Role.MENU_ITEM
                     and node is not menu]
            read = {}
            for item in items:
                actions = Atspi.Action.get_n_actions(item)
                read[item.get_name()] = Atspi.Action.get_key_binding(item, 0) if actions else ""
            for name, shortcut in expected:
                if name not in read:
                    raise Failure(f"menu {title} has no item {name!r}; it reads {sorted(read)}")
                if read[name] != shortcut:
                    raise Failure(f"menu item {name!r} announces shortcut {read[name]!r}, "
                                  f"expected {shortcut!r}")
        say("menu bar reads " + " ".join(names) + "; shortcuts "
            + ", ".join(f"{n} {s}" for e in MENU_SHORTCUTS.values() for n, s in e))

    def menu_item(self, menu_title, name):
        Atspi = self.board.Atspi
        bar = self.board.menu_bar
        menu = bar.get_child_at_index(MENU_BAR.index(menu_title))
        for node in walk(menu):
            if node.get_role() == Atspi.Role.MENU_ITEM and node.get_name() == name:
                return node
        raise Failure(f"menu item {name!r} not found under {menu_title}")

    def check_before_the_first_game(self):
        b = self.board
        self.expect_focus("开始", "the window showed")
        for name in BUTTONS:
            if not b.showing(b.buttons[name]):
                raise Failure(f"button {name!r} is not showing")
        for name in ("确定", "取消", "答案"):
            if b.sensitive(b.buttons[name]):
                raise Failure(f"button {name!r} is enabled before a game runs")
        for name in DIGIT_BOXES:
            if b.editable(b.boxes[name]):
                raise Failure(f"box {name!r} takes typing before a game runs")
        if not b.sensitive(self.menu_item("游戏(G)", "新游戏(N)")):
            raise Failure("menu item 新游戏(N) is disabled before the first game")
        if b.sensitive(self.menu_item("操作(O)", "确定(Y)")):
            raise Failure("menu item 确定(Y) is enabled before the first game")
        self.expect_no_result_shown("before the first game")
        for message in COUNT_MESSAGES:
            if message in b.shown_messages():
                raise Failure(f"{message!r} shows before the first game")
        say("before the first game: focus on 开始; 确定, 取消, 答案 disabled; boxes locked")

    def expect_no_result_shown(self, when):
        shown = self.board.shown_messages()
        for message in WIN_MESSAGES + LOSS_MESSAGES:
            if message in shown:
                raise Failure(f"{message!r} shows {when}; shown labels {shown}")
        secrets = [name for name in shown if re.fullmatch(r"\d{4}", name or "")]
        if secrets:
            raise Failure(f"a four-digit number {secrets} shows {when}")

    def start_game(self):
        b = self.board
        self.press("space")
        self.expect_focus("第一位数字", "pressing space on 开始")
        wait_until("开始 disabled and 取消, 答案 enabled once the game runs",
                   lambda: not b.sensitive(b.buttons["开始"]) and b.sensitive(b.buttons["取消"])
                   and b.sensitive(b.buttons["答案"]))
        if b.sensitive(b.buttons["确定"]):
            raise Failure("确定 is enabled while the boxes are empty")
        for name in DIGIT_BOXES:
            if not b.editable(b.boxes[name]):
                raise Failure(f"box {name!r} is locked while the game runs")
            if b.text(name) != "":
                raise Failure(f"box {name!r} holds {b.text(name)!r} at the start of a game")
        if b.text(HISTORY) != "":
            raise Failure(f"the record board holds {b.text(HISTORY)!r} at the start of a game")
        if b.sensitive(self.menu_item("游戏(G)", "新游戏(N)")):
            raise Failure("menu item 新游戏(N) is still enabled while a game runs")
        if not b.sensitive(self.menu_item("游戏(G)", "答案(A)")):
            raise Failure("menu item 答案(A) is disabled while a game runs")
        say("pressed space on 开始: a game runs, focus on 第一位数字, the record board is empty")

    def type_guess(self, guess):
        b = self.board
        for index, digit in enumerate(guess):
            box = DIGIT_BOXES[index]
            following = DIGIT_BOXES[index + 1] if index + 1 < len(DIGIT_BOXES) else "确定"
            self.press(digit)
            wait_until(f"{box!r} to read {digit!r} after typing it",
                       lambda: b.text(box) == digit or not_yet(f"it reads {b.text(box)!r}"))
            self.expect_focus(following, f"typing {digit!r} into {box!r}")
        typed = "".join(b.text(name) for name in DIGIT_BOXES)
        if typed != guess:
            raise Failure(f"the four boxes read {typed!r} after typing {guess!r}")
        if not b.sensitive(b.buttons["确定"]):
            raise Failure("确定 is not enabled once all four boxes are filled")

    def check_guess(self, key):
        count = len(self.history) + 1
        self.press(key)
        entries = wait_until(
            f"entry {count} on the record board after pressing {key}",
            lambda: self.history_entries(count))
        guess, answer = entries[-1]
        return guess, answer

    def history_entries(self, count):
        text = self.board.text(HISTORY)
        entries = ENTRY.findall(text)
        if "".join(f"{g} {a}A{c}B " for g, a, c in entries) != text:
            raise Failure(f"the record board reads {text!r}, which is not a row of 'dddd xAyB '")
        if len(entries) > count:
            raise Failure(f"the record board holds {len(entries)} entries after {count} guesses")
        if len(entries) < count:
            return None
        return [(g, (int(a), int(c))) for g, a, c in entries]

    def play(self):
        candidates = list(CODES)
        for number in range(1, GUESSES_PER_GAME + 1):
            if self.throw_the_game and number > 1:
                guess = losing_guess(candidates, [g for g, _ in self.history])
            else:
                guess = next_guess(candidates)
            self.type_guess(guess)
            key = CHECK_KEYS[(number - 1) % len(CHECK_KEYS)]
            read_guess, answer = self.check_guess(key)
            entries = self.history_entries(number)
            if [g for g, _ in entries[:-1]] != [g for g, _ in self.history]:
                raise Failure(f"the earlier entries changed: {entries} after {self.history}")
            if read_guess != guess:
                raise Failure(f"the record board shows guess {read_guess!r}, typed {guess!r}")
            self.history.append((guess, answer))
            say(f"guess {number}: typed {guess}, pressed {key}, "
                f"the record board adds '{guess} {answer[0]}A{answer[1]}B '")
            if answer == (4, 0):
                return self.check_win(guess)
            candidates = consistent(candidates, guess, answer)
            if not candidates:
                raise Failure(f"no code fits every answer on the record board: {self.history}")
            if number == GUESSES_PER_GAME:
                return self.check_loss()
            self.check_between_guesses(number)
        raise AssertionError("unreachable")

    def check_between_guesses(self, number):
        b = self.board
        self.expect_focus("第一位数字", f"guess {number}")
        wait_until(f"the four boxes empty after guess {number}",
                   lambda: all(b.text(name) == "" for name in DIGIT_BOXES))
        self.wait_for_messages(f"'你已猜了 {number} 次' after guess {number}",
                               COUNT_MESSAGES + [str(number)])
        self.expect_no_result_shown(f"after guess {number} of a running game")
        if b.sensitive(b.buttons["确定"]):
            raise Failure(f"确定 is still enabled with empty boxes after guess {number}")

    def wait_for_messages(self, what, messages, with_secret=False):
        """Waits until every one of the messages shows (and, with_secret, a four-digit number);
        returns the names of all the labels that show then."""

        def probe():
            shown = self.board.shown_messages()
            if any(message not in shown for message in messages):
                not_yet(f"shown labels {shown}")
            if with_secret and not any(re.fullmatch(r"\d{4}", name or "") for name in shown):
                not_yet(f"shown labels {shown}")
            return shown

        return wait_until(what, probe)

    def check_win(self, guess):
        shown = self.wait_for_messages("'你真聪明！ 答案就是：' and the secret after the winning guess",
                                       WIN_MESSAGES + [guess])
        for message in LOSS_MESSAGES + COUNT_MESSAGES:
            if message in shown:
                raise Failure(f"{message!r} shows after a win; shown labels {shown}")
        self.expect_game_over_state("the win")
        self.check_scores_against(guess)
        say(f"won in {len(self.history)}: the board shows {' '.join(shown)}")
        return "won"

    def check_loss(self):
        shown = self.wait_for_messages("'Game Over 答案是：' and the secret after the ninth wrong "
                                       "guess", LOSS_MESSAGES, with_secret=True)
        for message in WIN_MESSAGES + COUNT_MESSAGES:
            if message in shown:
                raise Failure(f"{message!r} shows after a loss; shown labels {shown}")
        secrets = [n for n in shown if re.fullmatch(r"\d{4}", n or "")]
        if len(secrets) != 1 or len(set(secrets[0])) != 4:
            raise Failure(f"the secret shown at the loss is not one code of four different "
                          f"digits: {secrets}")
        self.expect_game_over_state("the loss")
        self.check_scores_against(secrets[0])
        say(f"lost after {len(self.history)} guesses: the board shows {' '.join(shown)}")
        return "lost"

    def check_scores_against(self, secret):
        for guess, answer in self.history:
            if score(guess, secret) != answer:
                right, elsewhere = score(guess, secret)
                raise Failure(f"the record board scored {guess} as {answer[0]}A{answer[1]}B, "
                              f"but against the secret {secret} it is {right}A{elsewhere}B")

    def expect_game_over_state(self, what):
        b = self.board
        self.expect_focus("开始", what)
        if not b.sensitive(b.buttons["开始"]):
            raise Failure(f"开始 is not enabled after {what}")
        for name in ("确定", "取消", "答案"):
            if b.sensitive(b.buttons[name]):
                raise Failure(f"button {name!r} is still enabled after {what}")
        for name in DIGIT_BOXES:
            if b.editable(b.boxes[name]):
                raise Failure(f"box {name!r} still takes typing after {what}")
            if b.text(name) != "":
                raise Failure(f"box {name!r} still holds {b.text(name)!r} after {what}")

    def quit(self):
        self.press("ctrl+q")
        try:
            self.game.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after Ctrl+Q (退出)") from None
        say(f"Ctrl+Q ended the game (status {self.game.returncode})")


# ---------------------------------------------------------------------------------------------


def run(game_binary, throw_the_game, desktop):
    global watched_game
    desktop.start()
    import gi  # after the bus exists: the library connects on first use

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    # Bring up the accessibility bus and its registry before the game starts, as a screen reader
    # that is already running would.
    Atspi.get_desktop(0).get_child_count()

    env = dict(desktop.env)
    env["QT_QPA_PLATFORM"] = "xcb"
    # The game is the one under test, not its allocations at exit.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    game = desktop.launch("game", [game_binary], env)
    watched_game = game
    say(f"started the game {game_binary} (process {game.pid})")

    application = wait_until(f"application {APPLICATION!r} on the accessibility bus",
                             lambda: find_application(Atspi, game.pid), START_TIMEOUT)
    # Read every property live from the game rather than from a cache fed by events.
    application.set_cache_mask(Atspi.Cache.NONE)
    window = wait_until(f"window {TITLE!r} of {APPLICATION!r}",
                        lambda: find_window(application), START_TIMEOUT)
    if window.get_role() != Atspi.Role.FRAME:
        raise Failure(f"window {TITLE!r} has role {window.get_role_name()!r}, expected 'frame'")
    wait_until(f"window {TITLE!r} active", lambda: window.get_state_set().contains(
        Atspi.StateType.ACTIVE), START_TIMEOUT)
    say(f"found application {APPLICATION!r} and its frame {TITLE!r}, active")

    board = Board(Atspi, window)
    say("found by role and name: buttons " + " ".join(BUTTONS) + "; boxes "
        + " ".join(DIGIT_BOXES) + " " + HISTORY)
    player = Player(desktop, board, game, throw_the_game)
    player.check_menu()
    player.check_before_the_first_game()
    player.start_game()
    outcome = player.play()
    watched_game = None  # from here on the game is meant to end
    player.quit()
    say(f"{player.key_count} key presses; the game was {outcome} and read correctly")


def main():
    arguments = sys.argv[1:]
    throw_the_game = "--lose" in arguments
    arguments = [a for a in arguments if a != "--lose"]
    if len(arguments) != 1:
        print("usage: play_through_accessibility.py [--lose] PATH/TO/quorndel", file=sys.stderr)
        return 2
    game_binary = os.path.abspath(arguments[0])
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed", file=sys.stderr)
            return 1

    def out_of_time(signum, frame):
        raise Failure(f"the whole run took longer than {WHOLE_RUN_TIMEOUT} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(WHOLE_RUN_TIMEOUT)
    desktop = Desktop()
    try:
        run(game_binary, throw_the_game, desktop)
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


if __name__ == "__main__":
    sys.exit(main())
