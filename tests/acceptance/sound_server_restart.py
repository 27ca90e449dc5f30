#!/usr/bin/python3
"""Hears the game's music come back by itself when its sound server restarts, or comes up late.

    /usr/bin/python3 sound_server_restart.py CASE PATH/TO/quorndel

CASE is SITUATION-SERVER: SITUATION restart or late, SERVER pulseaudio or pipewire (PipeWire with
its PulseAudio service and WirePlumber, as most desktops run it). The game runs on an X server and
a session bus of the test's own, from a program folder of its own in which a short tune is chosen:
a rising arpeggio of 1.2 s, then a rest of 1 s before the piece ends. The sound server is the
test's own, with one null sink whose monitor is recorded, and the test stops and starts it itself:

  restart  the tune sounds; the server is stopped, the game plays on without it for a few
           seconds, and the server is started again
  late     the game starts with no sound server at all; a few seconds later the server starts

Either way the tune must then sound again without anything done in the game, and go round its
loop: it rests and sounds again. The time from the server's answer to the first sound heard is
printed (it should be about 2 s at most); the test only fails when no sound comes within a
deadline well beyond that.

Exit status 0 when all of that was heard.
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of caches

from game_session import (  # noqa: E402 - after the line above
    Desktop, Failure, NotYet, missing_tools, run_test, say, start_game, wait_until)
from music_through_pulseaudio import (  # noqa: E402
    REST, SERVER_TOOLS, SOUNDING, TUNE_SLOT, expect_tune_looping,
    game_audio_env, lay_out_tune_folder, wait_for_moment)
from game_session import write_setting  # noqa: E402
from null_sink_audio import SOUND_SERVERS, AudioFailure, Recording  # noqa: E402

# How long the game plays on with no sound server: long enough for several attempts to reach it,
# and for the tune to have come round its loop meanwhile.
OUTAGE = 2 * (SOUNDING + REST)
# Sound must come within this long of the server's answer; what the game aims at is about 2 s.
BACK_DEADLINE = 20.0
WHOLE_RUN_TIMEOUT = 240


def start_recording(server, launch):
    recording = Recording(server, launch).start()
    wait_until("the recording of the sink's monitor to run", lambda: recording.now() > 0.1)
    return recording


def start_server(server):
    """Starts `server`; returns the moments (monotonic clock) it was started and it answered."""
    started = time.monotonic()
    server.start()
    return started, time.monotonic()


def expect_sound_back(server, launch, started, answered):
    """Records the returned server from now on and waits for the tune; prints how long after
    the server was started and answered (at `started` and `answered`, on the monotonic clock) it
    was first heard. The game may reach the server before the test does: then the tune sounds
    from the recording's first block on, and that is the moment printed, later than the real
    one."""
    recording_from = time.monotonic()
    recording = start_recording(server, launch)
    try:
        heard = wait_for_moment("the tune to sound again by itself",
                                lambda: recording.first_sound(0), BACK_DEADLINE)
        at = recording_from + heard
        say(f"the tune sounded {at - answered:.2f} s after {server.name} answered, "
            f"{at - started:.2f} s after it was started"
            + (" (at the latest: it sounded as the recording began)" if heard == 0 else ""))
        expect_tune_looping(recording, heard, f"{server.name} came back")
    except (Failure, NotYet, AudioFailure):
        say("levels heard, per 100 ms: " + " ".join(
            f"{level:.3f}" for _, level in recording.block_levels(0)[::5]))
        raise
    return recording


def restart(binary, desktop, server):
    server.start()
    say(f"{server.name} up with the null sink {server.sink}")
    recording = start_recording(server, desktop.launch)
    game = start_game(desktop, [lay_out_chosen_tune(binary, desktop)], game_audio_env(server))
    expect_tune_looping(recording, 0, "the game's start")

    recording.stop()
    server.stop()
    say(f"{server.name} stopped; the game plays on without it for {OUTAGE:.1f} s")
    time.sleep(OUTAGE)
    started, answered = start_server(server)
    say(f"{server.name} started again; it answered in {answered - started:.2f} s")
    recording = expect_sound_back(server, desktop.launch, started, answered)
    game.quit()
    recording.stop()
    server.stop()


def late(binary, desktop, server):
    game = start_game(desktop, [lay_out_chosen_tune(binary, desktop)], game_audio_env(server))
    say(f"the game started with no sound server; {server.name} starts in {OUTAGE:.1f} s")
    time.sleep(OUTAGE)
    started, answered = start_server(server)
    say(f"{server.name} up with the null sink {server.sink}; it answered in "
        f"{answered - started:.2f} s")
    recording = expect_sound_back(server, desktop.launch, started, answered)
    game.quit()
    recording.stop()
    server.stop()


def lay_out_chosen_tune(binary, desktop):
    """The test's program folder with its tune chosen, so the game plays it from its start."""
    program = lay_out_tune_folder(binary, desktop.folder)
    write_setting(os.path.join(os.path.dirname(program), "Store", "Boom.ini"), f" {TUNE_SLOT}")
    return program


SITUATIONS = {"restart": restart, "late": late}


def main():
    cases = [f"{situation}-{kind}" for situation in SITUATIONS for kind in SOUND_SERVERS]
    if len(sys.argv) != 3 or sys.argv[1] not in cases:
        print("usage: sound_server_restart.py " + "|".join(cases) + " PATH/TO/quorndel",
              file=sys.stderr)
        return 2
    situation, kind = sys.argv[1].split("-")
    binary = os.path.abspath(sys.argv[2])
    if missing_tools(["xdotool", "pactl", "parec"] + SERVER_TOOLS[kind]):
        return 1
    desktop = Desktop()

    def body():
        desktop.start()
        server = SOUND_SERVERS[kind](desktop.folder, desktop.env, desktop.launch)
        SITUATIONS[situation](binary, desktop, server)

    return run_test(body, desktop, WHOLE_RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
