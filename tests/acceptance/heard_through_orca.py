#!/usr/bin/python3
"""A short game heard the way a blind player hears it: through Debian's screen reader, Orca.

    /usr/bin/python3 heard_through_orca.py PATH/TO/quorndel

Orca runs on an X server and a session bus of the test's own, with the accessibility bus, and
writes what it speaks into its debug log (no sound has to come out). The game is played with real
key presses; the guesses come from the solver of the accessibility play-through, reading the
record board over AT-SPI. From Orca's speech the test checks:

  - after the first check: the focus on the first box, spoken once, then the new entry of the
    record board with the count ("0123 1A0B 你已猜了 1 次"), without a key press;
  - after the winning guess: its entry and the win ("... 4A0B 你真聪明！ 答案就是： ...");
  - after the answer command in the next game: "别灰心！ 答案是： " and the secret shown;
  - nothing spoken while the player waits: no speech on the ticks of the game's timer.

Exit status 0 when Orca spoke all of that.
"""

import codecs
import os
import re
import sys
import threading
import time
import tty

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    DIGIT_BOXES, HISTORY, START_TIMEOUT, Desktop, Failure, accessibility,
    lay_out_program, missing_tools, not_yet, run_test, say, start_game, wait_until)
from null_sink_audio import SoundServer  # noqa: E402
from play_through_accessibility import (  # noqa: E402
    CODES, ENTRY, consistent, next_guess)

WHOLE_RUN_TIMEOUT = 240
# Orca writes every event it sees into its debug log, which makes it slow on a loaded machine:
# what it speaks may come seconds after the key.
SPEECH_TIMEOUT = 60.0
QUIET = 2.0  # seconds of waiting in which Orca must say nothing
# One spoken utterance in Orca's debug log; Orca 43 follows it with a small dictionary of flags.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*\{[^{}]*\})?$", re.MULTILINE)


class Orca:
    """Orca with speech: it starts Speech Dispatcher on demand, whose output module needs a sound
    server, so a PulseAudio daemon with a null sink of the test's own takes what it plays.

    Orca writes its debug log through a buffer that a file would hold back until it is full, so
    the log goes to a pseudo-terminal, which Orca writes line by line, and a thread of the test
    reads it from the other end (and keeps a copy in the desktop's folder)."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.sound = SoundServer(desktop.folder, desktop.env, desktop.launch).start()
        self.text = []
        self.lock = threading.Lock()
        terminal, log_end = os.openpty()
        tty.setraw(log_end)  # no line ending translated, nothing echoed
        self.reader = threading.Thread(target=self._read, args=(terminal,), daemon=True)
        self.reader.start()
        prefs = os.path.join(desktop.folder, "orca-prefs")
        os.mkdir(prefs)
        env = dict(self.sound.client_env)
        env["XDG_CONFIG_HOME"] = os.path.join(desktop.folder, "config")  # speech-dispatcher's
        # Orca opens the terminal anew by the descriptor it inherits.
        self.process = desktop.launch(
            "orca", ["orca", "--user-prefs", prefs, "--debug-file", f"/dev/fd/{log_end}"], env,
            pass_fds=[log_end])
        os.close(log_end)

        def up():
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.process.returncode}: "
                              f"{desktop.log('orca')[-2000:]}")
            log = self.read()
            if "SPEECH: Not available" in log:
                raise Failure("Orca has no speech: Speech Dispatcher did not start")
            return "ORCA: ATSPI registry initialized." in log or not_yet(log[-300:])

        wait_until("Orca to come up", up, START_TIMEOUT)
        say(f"Orca is up (process {self.process.pid}), speaking into its debug log")

    def _read(self, terminal):
        decoder = codecs.getincrementaldecoder("utf-8")("replace")
        with open(os.path.join(self.desktop.folder, "orca-debug.log"), "w") as copy:
            while True:
                try:
                    chunk = os.read(terminal, 1 << 16)
                except OSError:  # every writer has closed it
                    chunk = b""
                if not chunk:
                    os.close(terminal)
                    return
                text = decoder.decode(chunk)
                copy.write(text)
                with self.lock:
                    self.text.append(text)

    def read(self):
        with self.lock:
            return "".join(self.text)

    def spoken(self):
        return SPEECH.findall(self.read())

    def expect(self, what, since, check):
        """Waits until the speech after the first `since` lines passes check(lines)."""
        def probe():
            lines = self.spoken()[since:]
            return check(lines) or not_yet(f"Orca said {lines}")
        return wait_until(what, probe, SPEECH_TIMEOUT)


def type_and_check(game, orca, guess):
    """Types the guess and presses the check command once Orca has said where the focus went, as
    a player who listens does: Orca drops focus changes it only catches up with after the focus
    has moved on, and keys typed faster than it speaks would leave it on the first box."""
    since = len(orca.spoken())
    for digit in guess:
        game.press(digit)
        time.sleep(0.05)
    wait_until(f"the boxes to read {guess}", lambda: "".join(
        game.board.text(box) for box in DIGIT_BOXES) == guess or not_yet("typing"))
    game.expect_focus("确定", f"typing {guess}")
    orca.expect(f"the check command spoken after typing {guess}", since,
                lambda lines: any(line.startswith("确定") for line in lines))
    pressed = len(orca.spoken())
    game.press("space")
    return pressed


def new_game(game, orca):
    """Ctrl+N, and the first box heard before the next key."""
    since = len(orca.spoken())
    game.press("ctrl+n")
    game.expect_focus("第一位数字", "Ctrl+N")
    orca.expect("the first box spoken after Ctrl+N", since,
                lambda lines: any(line.startswith("第一位数字") for line in lines))


def body(binary, desktop):
    desktop.start()
    accessibility()  # the accessibility bus, before the screen reader and the game
    orca = Orca(desktop)
    program = lay_out_program(binary, desktop.folder)
    game = start_game(desktop, [program])
    board = game.board
    # Orca presents the window and its focused button first; keys pressed before it has caught
    # up with them would find it still on the way.
    orca.expect("the start button spoken as the game comes up", 0,
                lambda lines: any(line.startswith("开始") for line in lines))

    new_game(game, orca)
    candidates = list(CODES)
    for turn in range(1, 10):
        guess = next_guess(candidates)
        since = type_and_check(game, orca, guess)
        entries = wait_until(f"entry {turn}", lambda: (
            ENTRY.findall(board.text(HISTORY)) if len(ENTRY.findall(board.text(HISTORY))) == turn
            else None))
        _, right, elsewhere = entries[-1]
        entry = f"{guess} {right}A{elsewhere}B"
        if right == "4":
            orca.expect(f"the win spoken after {guess}", since, lambda lines: any(
                f"{entry} 你真聪明！ 答案就是： {guess}" in line for line in lines))
            say(f"guess {turn}: Orca said the entry and the win: {entry} 你真聪明！ 答案就是： {guess}")
            break
        heard = orca.expect(f"the entry and the count spoken after guess {turn}", since,
                            lambda lines: any(f"{entry} 你已猜了 {turn} 次" in line
                                              for line in lines) and lines)
        if turn == 1:
            boxes = [line for line in heard if line.startswith("第一位数字")]
            if len(boxes) != 1:
                raise Failure(f"the first box was spoken {len(boxes)} times after the check: "
                              f"{heard}")
            say(f"after the first check Orca said: {' | '.join(heard)}")
        candidates = consistent(candidates, guess, (int(right), int(elsewhere)))
    else:
        raise Failure("the solver did not win in nine guesses")

    since = len(orca.spoken())
    time.sleep(QUIET)
    idle = orca.spoken()[since:]
    if idle:
        raise Failure(f"Orca spoke while the player waited: {idle}")
    say(f"nothing spoken in {QUIET:.0f} s of waiting")

    new_game(game, orca)
    since = len(orca.spoken())
    game.press("ctrl+a")
    secret = wait_until("the secret shown", lambda: next(
        (name for name in board.shown_messages() if re.fullmatch(r"\d{4}", name or "")), None))
    orca.expect("the answer spoken", since, lambda lines: any(
        f"别灰心！ 答案是： {secret}" in line for line in lines))
    say(f"after Ctrl+A Orca said: 别灰心！ 答案是： {secret}")
    game.quit()


def main():
    if len(sys.argv) != 2:
        print("usage: heard_through_orca.py PATH/TO/quorndel", file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])
    if missing_tools(["xdotool", "orca", "speech-dispatcher", "pulseaudio", "pactl"]):
        return 1
    desktop = Desktop()
    return run_test(lambda: body(binary, desktop), desktop, WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
