#!/usr/bin/python3
"""Figures of the game's start and of its music, measured in one run and printed. Not a test:
nothing here passes or fails on a figure, though each is printed beside the mark it aims at.

    /usr/bin/python3 tests/benchmarks/music_benchmarks.py [--build-dir DIR] [--runs N]
                                                          [--start-only] [--music-only]
                                                          [--cold] [--desktop]

Takes the Release build in DIR (its CMakeCache must say Release without sanitizers), or builds
one in build-bench at the top of the source tree; builds the benchmarks' own programs beside it
with the same compiler and flags (tests/benchmarks/CMakeLists.txt). Installs hyperfine, GNU
time and the fluidsynth player when they are missing. Everything runs on an X server (Xvfb) and a
PulseAudio server with a null sink of the script's own, from program folders of its own; the
build's own Store is never touched.

  start      start to the mapped main window (hyperfine, median of N runs), with no tune chosen
             and with one chosen, each as a ratio to two floors: a bare Qt window with a Chinese
             label, and a bare window with a Song-face label that decodes and draws the main
             window's background picture (the least its first frame needs)
  memory     peak resident memory (GNU time -v) of both floors, of the game with no tune, and
             with one playing
  loop gap   the silence the loop adds at the end of a short tune: from the recording of the
             null sink, the time from one pass's start to the next, less the piece's length
  no server  processor time over 30 s with a tune chosen while no sound server answers, when the
             game keeps the tune's time and asks for a server again

and then, for each of two General MIDI soundfonts (Debian's default-GM.sf2, TimGM6mb on a bare
machine, and the much bigger FluidR3 of fluid-soundfont-gm), which the game is pointed at with
QUORNDEL_SOUNDFONT:

  tune memory   resident memory (VmRSS) of one game: before the first tune, while the first
                tune plays, after the first change of tune and after ten, each while the tune
                plays; and its peak over the whole run (GNU time -v). Tunes are chosen from the
                menu 设置 > 背景音乐 with real key presses
  first sound   from the choice of the first tune in a freshly started game to its first sound
                in the recording (median of several games), with the page cache as it is and
                dropped before the choice (as root)
  cpu           processor time over 30 s with the music off, with it on, and the fluidsynth
                player playing the same file with the same soundfont

FluidR3 is not installed for this (installing fluid-soundfont-gm takes over default-GM.sf2 for the
whole machine): its package is fetched with apt-get download into a cache folder of the script's
own (under XDG_CACHE_HOME or ~/.cache) and unpacked there with dpkg-deb.

--start-only measures the starts alone, --music-only the figures of the two soundfonts alone.
--cold drops the page cache before every start (as
root), so that each start reads the programs, libraries, fonts and pictures from the disk.
--desktop runs everything inside a desktop-like session: a D-Bus session bus with the
accessibility bus already running (at-spi-bus-launcher), which the game's accessibility joins.
"""

import argparse
import json
import os
import re
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tests", "acceptance"))
sys.path.insert(0, os.path.join(REPO, "tests", "support"))

from desktop_session import DesktopSession, Failure  # noqa: E402 - after the paths above
from null_sink_audio import (  # noqa: E402 - after the path above
    RATE, SILENCE, TICKS_PER_SECOND, Recording, SoundServer, arpeggio)

TITLE = "Quorndel V1.3 Tumbo版"
LABEL_FLOOR_TITLE = "基准窗口"
BACKGROUND_FLOOR_TITLE = "基准窗口（背景）"
SOUNDFONT = "/usr/share/sounds/sf2/default-GM.sf2"
FLUIDR3_PACKAGE = "fluid-soundfont-gm"
FLUIDR3_FILE = "FluidR3_GM.sf2"
SOUNDFONT_VARIABLE = "QUORNDEL_SOUNDFONT"
TUNE_SLOT = 1  # 茉莉花, shipped with the game
LOOP_SLOT = 4
LOOP_NAME = "短曲"
# The short tune: notes, then a rest, so that every pass begins out of silence. Its length is no
# multiple of the tick, so the loop points fall at every phase of the music timer.
LOOP_SOUNDING = 1.5
LOOP_REST = 1.037
TICK = 0.123  # the main window's music timer, in seconds
MENU_TUNES = 4  # the three tunes shipped with the game in slots 1 to 3, the short tune in slot 4
CHANGES = 10  # changes of tune after the first tune
FIRST_SOUND_RUNS = 5  # games started for each figure of the time to the first sound
PLAYING = 3.0  # seconds a tune plays before the memory is read
CPU_WINDOW = 30.0
SETTLE = 2.0  # seconds left to a program after its start before its steady state is measured

TOOLS = {"hyperfine": "hyperfine", "/usr/bin/time": "time", "fluidsynth": "fluidsynth",
         "Xvfb": "xvfb", "pulseaudio": "pulseaudio", "parec": "pulseaudio-utils",
         "pactl": "pulseaudio-utils", "xdotool": "xdotool", "cmake": "cmake",
         "ninja": "ninja-build", "dbus-run-session": "dbus-daemon",
         "/usr/libexec/at-spi-bus-launcher": "at-spi2-core"}


def say(message):
    print(message, flush=True)


def ensure_tools():
    missing = sorted({package for tool, package in TOOLS.items() if shutil.which(tool) is None})
    if not missing:
        return
    say("installing " + " ".join(missing))
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing,
                   check=True, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


# ---------------------------------------------------------------------------------------------
# The builds


def cache_value(build_dir, name):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith(name + ":"):
                return line.split("=", 1)[1].strip()
    return None


def build(build_dir):
    if build_dir is None:
        build_dir = os.path.join(REPO, "build-bench")
        if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
            subprocess.run(["cmake", "-S", REPO, "-B", build_dir, "-G", "Ninja",
                            "-DCMAKE_BUILD_TYPE=Release", "-DQUORNDEL_TESTS=OFF"], check=True)
        subprocess.run(["cmake", "--build", build_dir, "-j2", "--target", "quorndel"], check=True)
    build_dir = os.path.abspath(build_dir)
    if cache_value(build_dir, "CMAKE_BUILD_TYPE") != "Release":
        sys.exit(f"{build_dir} is no Release build")
    if cache_value(build_dir, "QUORNDEL_SANITIZE") not in (None, "OFF"):
        sys.exit(f"{build_dir} is built with sanitizers")
    game = os.path.join(build_dir, "app", "quorndel")
    if not os.access(game, os.X_OK):
        sys.exit(f"no program {game}: build the target quorndel first")

    tools = os.path.join(build_dir, "benchmarks")
    subprocess.run(["cmake", "-S", HERE, "-B", tools, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DCMAKE_CXX_COMPILER=" + cache_value(build_dir, "CMAKE_CXX_COMPILER"),
                    "-DCMAKE_CXX_FLAGS=" + (cache_value(build_dir, "CMAKE_CXX_FLAGS") or "")],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", tools, "-j2"], check=True)
    compare_flags(build_dir, tools)
    return game, tools


def compile_flags(build_dir, source_name):
    """The compiler and its flags for `source_name`, without include folders, definitions and
    file names."""
    with open(os.path.join(build_dir, "compile_commands.json")) as file:
        commands = json.load(file)
    entry = next(e for e in commands if e["file"].endswith(source_name))
    words = shlex.split(entry["command"])
    flags, skip = [], False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-I", "-isystem", "-MF", "-MT", "-D"):
            skip = True
        elif not word.startswith(("-I", "-D", "-isystem")) and not word.endswith(".cpp"):
            flags.append(word)
    return words[0], sorted(flags)


def compare_flags(build_dir, tools):
    game = compile_flags(build_dir, "6_program/main.cpp")
    for floor in ("cjk_label_window.cpp", "background_label_window.cpp"):
        baseline = compile_flags(tools, floor)
        if game != baseline:
            sys.exit(f"{floor} is not compiled as the game is:\n  game {game}\n  "
                     f"floor {baseline}")
    say(f"the game and the floors: {os.path.basename(game[0])} {' '.join(game[1])}")


# ---------------------------------------------------------------------------------------------
# Program folders, servers and processes of the script's own


def write_setting(path, text):
    with open(path, "wb") as file:
        file.write(b'"' + text.encode("gbk") + b'"\r\n')


def program_folder(game, folder, name, slot):
    """A copy of the laid-out program in folder/name, with tune `slot` chosen (0: none)."""
    program = os.path.join(folder, name)
    os.mkdir(program)
    for sub in ("Store", "Music"):
        shutil.copytree(os.path.join(os.path.dirname(game), sub), os.path.join(program, sub))
    copy = os.path.join(program, "quorndel")
    try:
        os.link(game, copy)
    except OSError:
        shutil.copy2(game, copy)
    write_setting(os.path.join(program, "Store", "Boom.ini"), f" {slot}" if slot else "0")
    write_setting(os.path.join(program, "Store", f"Data{LOOP_SLOT}.ini"), LOOP_NAME)
    with open(os.path.join(program, "Music", LOOP_NAME + ".mid"), "wb") as file:
        file.write(arpeggio(LOOP_SOUNDING, LOOP_REST))
    return copy


def start_desktop_session(session):
    """A D-Bus session bus of the script's own and the accessibility bus launched from it and
    running, as a desktop keeps them, for every program started on the session from now on."""
    session.start_bus()
    env = session.env
    session.launch("at-spi-bus-launcher",
                   ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

    def accessibility_bus():
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env,
                               capture_output=True, text=True)
        return True if reply.returncode == 0 and "unix:" in reply.stdout else None

    wait_for("the accessibility bus", accessibility_bus, 20)


def wait_for(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(0.05)


def wait_for_window(env, title, process):
    """Waits until a window titled `title` is mapped."""
    pattern = "^" + re.escape(title) + "$"

    def mapped():
        if process.poll() is not None:
            raise RuntimeError(f"the program ended with status {process.returncode}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return True if found.returncode == 0 else None

    wait_for(f"window {title!r}", mapped, 60)


def wait_for_sound(recording, since, process):
    def heard():
        if process.poll() is not None:
            raise RuntimeError(f"the program ended with status {process.returncode}")
        return recording.first_sound(since)

    return wait_for("the music to sound", heard, 60)


def cpu_seconds(pid):
    """Processor time of the whole process so far, its user and system time as the kernel counts
    it (in clock ticks). Threads that have ended stay counted, so a later reading is never below
    an earlier one."""
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    # After the name: state is field 3 of the stat line, utime 14 and stime 15.
    user, system = int(fields[11]), int(fields[12])
    return (user + system) / os.sysconf("SC_CLK_TCK")


def cache_folder():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "quorndel-benchmarks")


def fluidr3_soundfont():
    """The FluidR3 soundfont, unpacked from its Debian package in the script's cache folder (the
    package is fetched once, never installed)."""
    folder = os.path.join(cache_folder(), FLUIDR3_PACKAGE)
    unpacked = os.path.join(folder, "unpacked")
    for root, _, files in os.walk(unpacked):
        if FLUIDR3_FILE in files:
            return os.path.join(root, FLUIDR3_FILE)
    os.makedirs(folder, exist_ok=True)
    say(f"fetching {FLUIDR3_PACKAGE} into {folder} (apt-get download, not installed)")
    subprocess.run(["apt-get", "download", FLUIDR3_PACKAGE], cwd=folder, check=True)
    package = sorted(f for f in os.listdir(folder) if f.endswith(".deb"))[-1]
    subprocess.run(["dpkg-deb", "-x", os.path.join(folder, package), unpacked], check=True)
    for root, _, files in os.walk(unpacked):
        if FLUIDR3_FILE in files:
            return os.path.join(root, FLUIDR3_FILE)
    sys.exit(f"{package} holds no {FLUIDR3_FILE}")


# ---------------------------------------------------------------------------------------------
# The figures


def measure_start(session, env, timer, runs, commands, cold=False):
    """Median seconds from start to mapped window of each (name, title, argv), as timed by
    `timer` (first_map_time), which ends each program once its window maps. hyperfine runs the
    starts two at a time (the fewest it takes), in rounds that take the programs in turn, so a
    change in the machine's load falls on all of them alike. `cold`: the page cache is dropped
    before every start."""
    rounds = max(1, runs // 2)
    records = {name: os.path.join(session.folder, f"start-{index}.txt")
               for index, (name, _, _) in enumerate(commands)}
    for _ in range(2):  # warm-up starts, not recorded
        for name, title, program in commands:
            subprocess.run([timer, title, *program], env=env, stdout=subprocess.DEVNULL)
    for _ in range(rounds):
        argv = ["hyperfine", "-N", "--ignore-failure", "--runs", str(max(2, runs // rounds)),
                "--style", "basic"]
        if cold:
            argv += ["--prepare", "sh -c 'sync; echo 3 > /proc/sys/vm/drop_caches'"]
        for name, title, program in commands:
            argv += ["-n", name, shlex.join([timer, "--record", records[name], title, *program])]
        subprocess.run(argv, env=env, check=True, stdout=subprocess.DEVNULL)
    medians = {}
    for name, _, _ in commands:
        with open(records[name]) as file:
            times = [float(line) for line in file]
        if len(times) < rounds * max(2, runs // rounds):
            say(f"  {name}: {len(times)} of the starts mapped their window")
        medians[name] = statistics.median(times) / 1000
    return medians


def child_of(pid):
    """The first child process of `pid`, or None while it has none."""
    with open(f"/proc/{pid}/task/{pid}/children") as file:
        children = file.read().split()
    return int(children[0]) if children else None


def measure_peak_memory(session, env, name, argv, title, recording=None):
    """Peak resident memory in MiB by GNU time -v: the program runs until its window is up (and
    with `recording`, until its music is heard) and SETTLE seconds more."""
    report = os.path.join(session.folder, name + ".time")
    since = recording.now() if recording else 0.0
    timer = session.launch(name, ["/usr/bin/time", "-v", "-o", report, *argv], env)
    pid = wait_for("the program under GNU time", lambda: child_of(timer.pid), 20)
    wait_for_window(env, title, timer)
    if recording:
        wait_for_sound(recording, since, timer)
    time.sleep(SETTLE)
    os.kill(pid, signal.SIGTERM)
    timer.wait(timeout=20)
    with open(report) as file:
        text = file.read()
    kilobytes = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
    return kilobytes / 1024


def measure_cpu(session, env, name, argv, recording, title=None):
    """Percent of one core the program uses over CPU_WINDOW seconds, once its window is up (with
    `title`) or its sound is heard (without), and SETTLE seconds later."""
    since = recording.now()
    process = session.launch(name, argv, env)
    if title:
        wait_for_window(env, title, process)
    else:
        wait_for_sound(recording, since, process)
    time.sleep(SETTLE)
    before = cpu_seconds(process.pid)
    time.sleep(CPU_WINDOW)
    used = cpu_seconds(process.pid) - before
    session.end(process)
    return 100 * used / CPU_WINDOW


def measure_loop_gap(session, env, argv, recording, passes=16):
    """The gaps the loop adds at the end of the short tune, in seconds, one per loop point."""
    since = recording.now()
    process = session.launch("loop", argv, env)
    first = wait_for_sound(recording, since, process)
    length = round((LOOP_SOUNDING + LOOP_REST) * TICKS_PER_SECOND) / TICKS_PER_SECOND
    wait_for(f"{passes} passes of the tune",
             lambda: recording.reached(first + passes * (length + TICK)), 60 + passes * 3)
    session.end(process)
    starts = pass_starts(recording, first - 0.1)
    return [later - earlier - length for earlier, later in zip(starts, starts[1:])]


def pass_starts(recording, since):
    """The sample-exact start of every pass: the first sample above near silence after at least
    0.3 s of it (the rest, less the fading reverberation of the last notes), when a clearly loud
    sample follows within 20 ms."""
    with recording.lock:
        data = memoryview(bytes(recording.samples))
    samples = data.cast("h")
    loud, quiet = int(0.01 * 32768), int(0.001 * 32768)
    needed, confirm = int(0.3 * RATE), int(0.02 * RATE)
    starts, quiet_run, candidate = [], needed, None
    for index in range(int(since * RATE), len(samples)):
        value = abs(samples[index])
        if candidate is not None and value >= loud:
            starts.append(candidate / RATE)
            candidate = None
        elif candidate is not None and index - candidate > confirm:
            candidate = None  # a stray sample, no note
        if value <= quiet:
            quiet_run += 1
            continue
        if quiet_run >= needed and candidate is None:
            candidate = index
            if value >= loud:
                starts.append(candidate / RATE)
                candidate = None
        quiet_run = 0
    return starts


def resident_mib(pid, field="VmRSS"):
    """Resident memory of the process now (VmRSS) or at its peak so far (VmHWM), in MiB."""
    with open(f"/proc/{pid}/status") as file:
        for line in file:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(f"no {field} for process {pid}")


def xdotool(env, *arguments):
    return subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True,
                          text=True, timeout=20).stdout


def choose_tune(env, recording, slot):
    """Chooses the tune of `slot` from the menu 设置(T) > 背景音乐(M) with real key presses, its
    first item being the menu's heading; returns the time of the recording at the last key."""
    window = xdotool(env, "search", "--onlyvisible", "--name",
                     "^" + re.escape(TITLE) + "$").split()[0]
    xdotool(env, "windowfocus", "--sync", window)
    xdotool(env, "key", "alt+t")
    time.sleep(0.4)
    xdotool(env, "key", "m")
    time.sleep(0.4)
    for _ in range(slot):
        xdotool(env, "key", "Down")
        time.sleep(0.1)
    chosen = recording.now()
    xdotool(env, "key", "Return")
    return chosen


def chosen_slot(program):
    with open(os.path.join(os.path.dirname(program), "Store", "Boom.ini"), "rb") as file:
        return int(file.read().decode("gbk").strip().strip('"'))


def choose_no_tune(program):
    """The game in folder `program` starts with no tune, whatever an earlier run chose."""
    write_setting(os.path.join(os.path.dirname(program), "Store", "Boom.ini"), "0")


def measure_tune_memory(session, env, program, recording):
    """Resident memory of one game through its first tune and CHANGES changes of tune. Each
    change is checked in the settings the game writes, and by the music heard after it."""
    report = os.path.join(session.folder, "tune-memory.time")
    choose_no_tune(program)
    timer = session.launch("tune-memory", ["/usr/bin/time", "-v", "-o", report, program], env)
    pid = wait_for("the program under GNU time", lambda: child_of(timer.pid), 20)
    wait_for_window(env, TITLE, timer)
    time.sleep(SETTLE)
    figures = {"before the first tune": resident_mib(pid)}
    chosen = choose_tune(env, recording, 1)
    wait_for_sound(recording, chosen, timer)
    time.sleep(PLAYING)
    figures["first tune playing"] = resident_mib(pid)
    figures["peak, first tune playing"] = resident_mib(pid, "VmHWM")
    for change in range(1, CHANGES + 1):
        slot = change % MENU_TUNES + 1
        chosen = choose_tune(env, recording, slot)
        wait_for(f"tune {slot} chosen", lambda: chosen_slot(program) == slot or None, 20)
        wait_for_sound(recording, chosen + PLAYING / 2, timer)
        time.sleep(PLAYING)
        if change == 1:
            figures["after the first change"] = resident_mib(pid)
    figures[f"after {CHANGES} changes"] = resident_mib(pid)
    os.kill(pid, signal.SIGTERM)
    timer.wait(timeout=20)
    with open(report) as file:
        text = file.read()
    kilobytes = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
    figures["peak over the whole run"] = kilobytes / 1024
    return figures


def drop_page_cache():
    subprocess.run(["sync"], check=True)
    with open("/proc/sys/vm/drop_caches", "w") as file:
        file.write("3\n")


def measure_first_sound(session, env, program, recording, cold):
    """Seconds from the choice of the first tune of a freshly started game to its first sound, one
    figure per game; `cold` drops the page cache just before the choice."""
    times = []
    for run in range(FIRST_SOUND_RUNS):
        choose_no_tune(program)
        process = session.launch(f"first-sound-{int(cold)}-{run}", [program], env)
        wait_for_window(env, TITLE, process)
        time.sleep(SETTLE)
        if cold:
            drop_page_cache()
        if recording.loudest(recording.now() - SETTLE / 2, recording.now()) > SILENCE:
            raise RuntimeError("the game sounded before a tune was chosen")
        chosen = choose_tune(env, recording, 1)
        times.append(wait_for_sound(recording, chosen, process) - chosen)
        session.end(process)
    return times


def measure_soundfont(session, env, soundfont, folders, recording):
    env = dict(env, **{SOUNDFONT_VARIABLE: soundfont})
    no_tune, tune, tune_file = folders
    say(f"  memory through {CHANGES} changes of tune ...")
    memory = measure_tune_memory(session, env, no_tune, recording)
    say("  first sound ...")
    first = {"page cache as it is": measure_first_sound(session, env, no_tune, recording, False)}
    if os.geteuid() == 0:
        first["page cache dropped"] = measure_first_sound(session, env, no_tune, recording, True)
    say(f"  processor time over {CPU_WINDOW:.0f} s ...")
    cpu = {"music on": measure_cpu(session, env, "cpu-on", [tune], recording),
           "fluidsynth": measure_cpu(session, env, "cpu-fluidsynth",
                                     ["fluidsynth", "-a", "pulseaudio", "-ni", soundfont,
                                      tune_file, tune_file, tune_file], recording)}
    return memory, first, cpu


def print_soundfont(name, soundfont, memory, first, cpu, music_off):
    say("")
    say(f"{name}: {soundfont} ({os.path.getsize(soundfont) / 2**20:.1f} MiB)")
    before = memory["before the first tune"]
    for label, value in memory.items():
        extra = ""
        if label == "first tune playing":
            extra = f" {value - before:+6.1f} MiB  <= +15 MiB over no tune"
        elif label == f"after {CHANGES} changes":
            extra = (f" {value - memory['after the first change']:+6.1f} MiB"
                     f"  within 2 MiB of after the first change")
        say(f"{'  resident memory, ' + label:44} {value:10.1f} MiB{extra}")
    for label, times in first.items():
        say(f"{'  first sound, ' + label:44} {statistics.median(times) * 1000:11.1f} ms"
            f"  (median of {len(times)}, {min(times) * 1000:.0f} to {max(times) * 1000:.0f})")
    say(f"{'  cpu, music off':44} {music_off:12.3f} %")
    say(f"{'  cpu, music on':44} {cpu['music on']:12.3f} % "
        f"{cpu['music on'] / cpu['fluidsynth']:6.2f}x the fluidsynth player")
    say(f"{'  cpu, fluidsynth player, same file':44} {cpu['fluidsynth']:12.3f} %")


def print_starts(starts):
    label, background = starts["label floor"], starts["background floor"]
    say(f"{'start, bare Qt window with a Chinese label':44} {label * 1000:11.1f} ms")
    say(f"{'start, bare window, Song label, background':44} {background * 1000:11.1f} ms")
    for name in ("no tune", "tune"):
        median = starts[name]
        say(f"{'start, ' + name + ' chosen':44} {median * 1000:11.1f} ms"
            f" {median / label:6.2f}x label floor, {median / background:5.2f}x background floor"
            f"  <= 1.10x")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build-dir", help="a Release build of the game to take")
    parser.add_argument("--runs", type=int, default=40, help="starts timed per program")
    parser.add_argument("--start-only", action="store_true", help="measure the starts alone")
    parser.add_argument("--music-only", action="store_true",
                        help="measure the figures of the two soundfonts alone")
    parser.add_argument("--cold", action="store_true",
                        help="drop the page cache before every start (as root)")
    parser.add_argument("--desktop", action="store_true",
                        help="inside a session bus with the accessibility bus running")
    options = parser.parse_args()
    if options.cold and os.geteuid() != 0:
        sys.exit("--cold drops the page cache, which only root may do")
    ensure_tools()
    game, tools = build(options.build_dir)
    label_floor = os.path.join(tools, "cjk_label_window")
    background_floor = os.path.join(tools, "background_label_window")
    soundfonts = [] if options.start_only else [
        ("TimGM6mb, Debian's default-GM.sf2", SOUNDFONT), ("FluidR3", fluidr3_soundfont())]

    # Processes started here, each in a process group of its own, ended at the close.
    session = DesktopSession(prefix="quorndel-bench-")
    try:
        session.start_x_server()
        # The soundfont is the benchmark's to choose for each figure, never the caller's.
        session.env.pop(SOUNDFONT_VARIABLE, None)
        session.env.update(QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
        if options.desktop:
            start_desktop_session(session)
        env = session.env
        server = SoundServer(session.folder, env, session.launch, sink="bench").start()
        env = server.client_env
        no_tune = program_folder(game, session.folder, "no-tune", 0)
        tune = program_folder(game, session.folder, "tune", TUNE_SLOT)
        loop = program_folder(game, session.folder, "loop", LOOP_SLOT)
        tune_file = os.path.join(os.path.dirname(tune), "Music", "茉莉花.mid")

        starts = None
        if not options.music_only:
            say(f"start to the mapped window, median of {options.runs} starts (hyperfine)"
                + (", each from a dropped page cache" if options.cold else "")
                + (", inside a desktop-like session" if options.desktop else "") + " ...")
            timer = os.path.join(tools, "first_map_time")
            starts = measure_start(session, env, timer, options.runs, [
                ("label floor", LABEL_FLOOR_TITLE, [label_floor]),
                ("background floor", BACKGROUND_FLOOR_TITLE, [background_floor]),
                ("no tune", TITLE, [no_tune]),
                ("tune", TITLE, [tune])], cold=options.cold)
        if options.start_only:
            say("")
            print_starts(starts)
            return 0
        # Recorded from here on, not while the starts are timed.
        recording = Recording(server, session.launch).start()
        wait_for("the recording to run", lambda: recording.reached(0.1), 20)
        memory, gaps, no_server = None, None, None
        if not options.music_only:
            say("peak memory (GNU time -v) ...")
            memory = {
                "label floor": measure_peak_memory(session, env, "label-floor", [label_floor],
                                                   LABEL_FLOOR_TITLE),
                "background floor": measure_peak_memory(session, env, "background-floor",
                                                        [background_floor],
                                                        BACKGROUND_FLOOR_TITLE),
                "no tune": measure_peak_memory(session, env, "no-tune", [no_tune], TITLE),
                "tune": measure_peak_memory(session, env, "tune", [tune], TITLE, recording)}
            say("loop gap ...")
            gaps = measure_loop_gap(session, env, [loop], recording)
            # A socket nothing serves: the game waits for a server (this machine has no sound
            # card for it to fall back to).
            say(f"processor time over {CPU_WINDOW:.0f} s while no sound server answers ...")
            no_server = measure_cpu(
                session, dict(env, PULSE_SERVER="unix:" + os.path.join(session.folder, "none")),
                "cpu-no-server", [tune], recording, TITLE)
        say(f"processor time over {CPU_WINDOW:.0f} s with the music off ...")
        music_off = measure_cpu(session, env, "cpu-off", [no_tune], recording, TITLE)
        by_soundfont = []
        for name, soundfont in soundfonts:
            say(f"{name}: {soundfont} ...")
            by_soundfont.append((name, soundfont, *measure_soundfont(
                session, env, soundfont, (no_tune, tune, tune_file), recording)))
    except (RuntimeError, Failure, subprocess.CalledProcessError) as failure:
        logs = "\n".join(f"--- {name}.log ---\n{session.log(name)[-3000:]}"
                         for name in ("cpu-off", "cpu-on", "cpu-fluidsynth", "cpu-no-server",
                                      "loop", "no-tune",
                                      "tune", "label-floor", "background-floor", "tune-memory")
                         if session.log(name))
        sys.exit(f"{failure}\n{logs}")
    finally:
        session.stop()

    say("")
    say("raw figures: " + json.dumps({"starts": starts, "memory": memory, "gaps": gaps,
                                      "music off": music_off, "no server": no_server,
                                      "soundfonts": by_soundfont}))
    say(f"{'figure':44} {'value':>14} {'mark':>12}")
    if starts:
        print_starts(starts)
    if memory:
        labels = {"label floor": "bare window with a label",
                  "background floor": "bare window with its background",
                  "no tune": "no tune chosen", "tune": "tune playing"}
        for name, label in labels.items():
            extra = (f" {memory[name] - memory['background floor']:+6.1f} MiB  <= +5 MiB"
                     if name == "no tune" else "")
            say(f"{'peak memory, ' + label:44} {memory[name]:10.1f} MiB{extra}")
    say(f"{'cpu, music off':44} {music_off:12.3f} %   <  0.1 %")
    if no_server is not None:
        say(f"{'cpu, tune chosen, no sound server answers':44} {no_server:12.3f} %")
    if gaps:
        median = statistics.median(gaps)
        say(f"{f'loop gap, {len(gaps)} loops: median':44} {median * 1000:11.1f} ms")
        say(f"{'loop gap, longest':44} {max(gaps) * 1000:11.1f} ms   <= 123 ms")
        say(f"{'loop gap, shortest':44} {min(gaps) * 1000:11.1f} ms")
    elif gaps is not None:
        say("loop gap: no loop heard")
    for name, soundfont, tune_memory, first, cpu in by_soundfont:
        print_soundfont(name, soundfont, tune_memory, first, cpu, music_off)
    return 0


if __name__ == "__main__":
    sys.exit(main())
