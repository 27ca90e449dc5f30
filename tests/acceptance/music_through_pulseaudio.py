#!/usr/bin/python3
"""Hears the game's background music through a real sound server.

    /usr/bin/python3 music_through_pulseaudio.py [pulseaudio|pipewire] PATH/TO/quorndel

The game runs as in the accessibility play-through: on an X server and a session bus of the
test's own, driven with real key presses and read over AT-SPI. It plays into a sound server of the
test's own whose only sink is a null sink, PulseAudio (the default) or PipeWire with its PulseAudio
service; the sink's monitor is recorded, and what the test hears is the RMS level of every 20 ms
of that recording.

The game runs from a program folder of the test's own: a copy of the program with copies of the
Store and Music folders beside it, so the settings of the built program are never touched. No tune
is chosen there at the start, and a short tune of the test's own is in slot 4: a rising arpeggio
of 1.2 s, then a rest of 1 s before the piece ends, so the loop comes round within the test.

  1. With no tune chosen, the sink hears nothing.
  2. The tune is chosen from the menu 设置(T) > 背景音乐(M) with the keyboard; its item reads
     checked, the tune sounds, it falls silent in its rest, and sounds again from the loop.
  3. 静音 (pressed from the keyboard, found by its accessible name): silence, longer than a whole
     pass of the tune.
  4. 音乐: the tune sounds again, and loops again.

Exit status 0 when all of that was heard.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    STEP_TIMEOUT, Desktop, Failure, NotYet, lay_out_program, missing_tools, not_yet,
    press_button, run_test, say, start_game, wait_until, write_setting)
from null_sink_audio import (  # noqa: E402
    SILENCE, SOUND_SERVERS, AudioFailure, Recording, arpeggio)

TUNE_NAME = "短曲"
TUNE_SLOT = 4
SOUNDING = 1.2  # seconds of the tune's arpeggio
REST = 1.0  # seconds of rest after it, before the piece ends
# A silent run this long in the music is the tune's rest: the notes themselves follow each other
# without a gap, and the rest is this long even after the last note's release has faded.
REST_HEARD = 0.4
# Silence this long is more than a whole pass of the tune: only music that is off makes it.
MUTED_HEARD = 2 * (SOUNDING + REST)

# With no tune chosen, nothing may be heard for this long after the window shows.
QUIET_HEARD = 3.0

MENU = "设置(T)"
MUSIC_MENU = "背景音乐(M)"
MUSIC_ON = "音乐"
MUTE = "静音"

SOUND_TIMEOUT = 60.0  # the first open loads the soundfont, slow in an AddressSanitizer build
WHOLE_RUN_TIMEOUT = 240


def lay_out_tune_folder(binary, folder):
    """The game's program folder of the test's own, with no tune chosen and the test's tune in
    its slot. Returns the path of the program there."""
    program = lay_out_program(binary, folder)
    store = os.path.join(os.path.dirname(program), "Store")
    write_setting(os.path.join(store, "Boom.ini"), "0")
    write_setting(os.path.join(store, f"Data{TUNE_SLOT}.ini"), TUNE_NAME)
    with open(os.path.join(os.path.dirname(program), "Music", TUNE_NAME + ".mid"), "wb") as file:
        file.write(arpeggio(SOUNDING, REST))
    return program


def wait_for_moment(what, find, timeout):
    """Waits until find() returns a time of the recording, which it returns."""
    found = []

    def probe():
        moment = find()
        if moment is not None:
            found.append(moment)
        return moment is not None

    wait_until(what, probe, timeout)
    return found[-1]


def expect_tune_looping(recording, since, after):
    """The tune sounds from `since` on, rests, and sounds again: it ended and the loop restarted
    it."""
    start = wait_for_moment(f"the tune to sound after {after}",
                            lambda: recording.first_sound(since), SOUND_TIMEOUT)
    rest = wait_for_moment(f"the tune's rest after it began at {start:.2f} s",
                           lambda: recording.first_silence(start, REST_HEARD), STEP_TIMEOUT)
    again = wait_for_moment(f"the tune to sound again after its rest at {rest:.2f} s",
                            lambda: recording.first_sound(rest), STEP_TIMEOUT)
    say(f"after {after}: the tune sounds at {start:.2f} s, rests at {rest:.2f} s and loops "
        f"round at {again:.2f} s (times of the recording)")


def choose_tune(game):
    """Chooses the test's tune from the menu with the keyboard."""
    board, Atspi = game.board, game.Atspi
    items = board.menu_items(board.menu(MENU))
    music = [item for item in items if item.get_name() == MUSIC_MENU]
    if len(music) != 1:
        raise Failure(f"menu {MENU} has no item {MUSIC_MENU!r}; it reads "
                      f"{[item.get_name() for item in items]}")
    tunes = board.menu_items(music[0])
    names = [item.get_name() for item in tunes]
    if TUNE_NAME not in names:
        raise Failure(f"menu {MUSIC_MENU} has no item {TUNE_NAME!r}; it reads {names}")
    tune = tunes[names.index(TUNE_NAME)]
    if board.has(tune, Atspi.StateType.CHECKED):
        raise Failure(f"menu item {TUNE_NAME!r} reads checked while no tune is chosen")

    def active_item(menu_items):
        active = [item.get_name() for item in menu_items if board.focused(item)]
        return active[0] if len(active) == 1 else not_yet(f"active menu items {active}")

    game.press("alt+t")
    wait_until(f"{MUSIC_MENU} active in the open menu {MENU}",
               lambda: active_item(items) == MUSIC_MENU)
    game.press("m")
    current = wait_until(f"an item of the menu {MUSIC_MENU} active", lambda: active_item(tunes))
    for _ in range(len(tunes)):
        if current == TUNE_NAME:
            break
        game.press("Down")
        current = wait_until(f"the next item of {MUSIC_MENU} active after {current!r}",
                             lambda last=current: (lambda now: now != last and now)(
                                 active_item(tunes)))
    else:
        raise Failure(f"Down never reached {TUNE_NAME!r} in the menu {MUSIC_MENU}")
    game.press("Return")
    wait_until(f"menu item {TUNE_NAME!r} checked after choosing it",
               lambda: board.has(tune, Atspi.StateType.CHECKED))
    say(f"chose {TUNE_NAME!r} with Alt+T, M, Down and Return; its item reads checked")


SERVER_TOOLS = {"pulseaudio": ["pulseaudio"],
                "pipewire": ["pipewire", "wireplumber", "pipewire-pulse"]}


def game_audio_env(server):
    """What the game needs to play to `server`, and no other."""
    return {name: server.client_env[name]
            for name in ("PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_COOKIE")}


def run(binary, desktop, kind):
    desktop.start()
    launch = desktop.launch
    server = SOUND_SERVERS[kind](desktop.folder, desktop.env, launch).start()
    say(f"{server.name} server (process {server.process.pid}) with the null sink {server.sink}")
    recording = Recording(server, launch).start()
    wait_until("the recording of the sink's monitor to run", lambda: recording.now() > 0.1)
    program = lay_out_tune_folder(binary, desktop.folder)
    game = start_game(desktop, [program], game_audio_env(server))
    try:
        # A game that played with no tune chosen would be heard within a few seconds of its
        # start, as the chosen tune is.
        shown = recording.now()
        before_choice = wait_for_moment(
            f"{QUIET_HEARD:.0f} s of recording after the window showed",
            lambda: recording.reached(shown + QUIET_HEARD),
            STEP_TIMEOUT + QUIET_HEARD)
        if recording.loudest(0, before_choice) > SILENCE:
            raise Failure(f"the sink heard something in the first {before_choice:.1f} s, before "
                          f"any tune was chosen")
        say(f"no tune chosen: silence for the first {before_choice:.1f} s")
        choose_tune(game)
        expect_tune_looping(recording, before_choice, "choosing the tune")

        pressed = recording.now()
        press_button(game, MUTE)
        silent = wait_for_moment(f"{MUTED_HEARD:.1f} s of silence after {MUTE}",
                                 lambda: recording.first_silence(pressed, MUTED_HEARD),
                                 STEP_TIMEOUT + MUTED_HEARD)
        say(f"{MUTE} pressed at {pressed:.2f} s: silent from {silent:.2f} s for "
            f"{MUTED_HEARD:.1f} s and more")

        pressed = recording.now()
        press_button(game, MUSIC_ON)
        expect_tune_looping(recording, pressed, f"{MUSIC_ON} pressed at {pressed:.2f} s")
    except (Failure, NotYet, AudioFailure):
        say("levels heard, per 100 ms, last 20 s: " + " ".join(
            f"{level:.3f}" for _, level in recording.block_levels(
                max(0.0, recording.now() - 20))[::5]))
        raise
    game.quit()
    recording.stop()
    server.stop()


def main():
    kind = sys.argv[1] if len(sys.argv) == 3 else "pulseaudio"
    if len(sys.argv) not in (2, 3) or kind not in SERVER_TOOLS:
        print("usage: music_through_pulseaudio.py [pulseaudio|pipewire] PATH/TO/quorndel",
              file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[-1])
    if missing_tools(["xdotool", "pactl", "parec"] + SERVER_TOOLS[kind]):
        return 1
    desktop = Desktop()
    return run_test(lambda: run(binary, desktop, kind), desktop, WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
