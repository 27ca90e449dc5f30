#!/usr/bin/python3
"""Plays one whole game the way a screen reader user does.

    /usr/bin/python3 play_through_accessibility.py [--lose] PATH/TO/quorndel

The game runs from a program folder of this test's own (the program with copies of the Store and
Music folders beside it), on an X server of this test's own (Xvfb) with a D-Bus session bus of its
own, from which the AT-SPI accessibility bus is started on demand. Every control is found in the
AT-SPI tree by its role and accessible name, every key is a real key press sent to the X server
(xdotool), and everything the board answers is read back through AT-SPI: the texts of the digit
boxes and of the record board, which control has the focus, which messages show. The guesses come
from a solver that keeps every code consistent with the answers so far and picks the one with the
smallest worst case; it wins in at most seven guesses, but a lost game read correctly through the
accessibility interface passes as well.

With --lose the player throws the game instead: every guess is one that the answers so far have
already ruled out, so the ninth wrong guess ends the game and the loss is read.

Exit status 0 when the whole game played and read as it should.
"""

import collections
import itertools
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    BUTTONS, DIGIT_BOXES, HISTORY, MENU_BAR, Announcements, Desktop, Failure, lay_out_program,
    missing_tools, not_yet, run_test, say, start_game, wait_until, walk)

WIN_MESSAGES = ["你真聪明！", "答案就是："]
LOSS_MESSAGES = ["Game Over", "答案是："]
COUNT_MESSAGES = ["你已猜了", "次"]
# Menu items and the shortcut a screen reader announces with each.
MENU_SHORTCUTS = {
    "游戏(G)": [("新游戏(N)", "Ctrl+N"), ("答案(A)", "Ctrl+A"), ("退出(Q)", "Ctrl+Q")],
    "操作(O)": [("确定(Y)", "Ctrl+Y"), ("取消(N)", "Ctrl+X")],
}
GUESSES_PER_GAME = 9
# The three ways to score a guess from the keyboard, taken in turn.
CHECK_KEYS = ["space", "Return", "ctrl+y"]

WHOLE_RUN_TIMEOUT = 240  # seconds for everything; a hang ends the test instead of blocking ctest

ENTRY = re.compile(r"(\d{4}) (\d)A(\d)B ")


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
# The play


class Player:
    def __init__(self, game, throw_the_game):
        self.game = game
        self.throw_the_game = throw_the_game
        self.board = game.board
        self.history = []  # (guess, (right in place, right elsewhere))
        self.announcements = Announcements(game.Atspi)

    def press(self, key):
        self.game.press(key)

    def expect_focus(self, name, after):
        self.game.expect_focus(name, after)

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
        return self.board.menu_item(menu_title, name)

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
        self.expect_told(f"你已猜了 {number} 次")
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
        self.expect_told(f"你真聪明！ 答案就是： {guess}")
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
        self.expect_told(f"Game Over 答案是： {secrets[0]}")
        self.check_scores_against(secrets[0])
        say(f"lost after {len(self.history)} guesses: the board shows {' '.join(shown)}")
        return "lost"

    def expect_told(self, message):
        """The screen reader was told the last entry of the record board and then the message
        area, without a key press: a blind player hears the answer at once."""
        guess, (right, elsewhere) = self.history[-1]
        self.announcements.expect(f"{guess} {right}A{elsewhere}B {message}",
                                  f"guess {len(self.history)}")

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


# ---------------------------------------------------------------------------------------------


def run(game_binary, throw_the_game, desktop):
    desktop.start()
    game = start_game(desktop, [lay_out_program(game_binary, desktop.folder)])
    say("found by role and name: buttons " + " ".join(BUTTONS) + "; boxes "
        + " ".join(DIGIT_BOXES) + " " + HISTORY)
    player = Player(game, throw_the_game)
    player.check_menu()
    player.check_before_the_first_game()
    player.start_game()
    outcome = player.play()
    game.quit()
    say(f"{game.key_count} key presses; the game was {outcome} and read correctly")


def main():
    arguments = sys.argv[1:]
    throw_the_game = "--lose" in arguments
    arguments = [a for a in arguments if a != "--lose"]
    if len(arguments) != 1:
        print("usage: play_through_accessibility.py [--lose] PATH/TO/quorndel", file=sys.stderr)
        return 2
    game_binary = os.path.abspath(arguments[0])
    if missing_tools(["xdotool"]):
        return 1
    desktop = Desktop()
    return run_test(lambda: run(game_binary, throw_the_game, desktop), desktop,
                    WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
