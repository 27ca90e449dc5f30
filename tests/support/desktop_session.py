#!/usr/bin/python3
"""A desktop of a test's own: an X server, a D-Bus session bus, an X11 window manager or a Wayland
compositor, each started, waited for and ended here. The window tests run under it as a command;
the acceptance tests and the benchmarks build their desktops from it as a library.

    desktop_session.py --x11 [--window-manager openbox|mutter] -- COMMAND...
    desktop_session.py --wayland mutter|weston -- COMMAND...

--x11 runs COMMAND on Xvfb with a 1024 x 768 screen, on whatever display number the server finds
free itself, so that tests started together never reach for the same one. With --window-manager, a
window manager frames and stacks the windows as a player's desktop does: openbox, a plain stacking
one, or GNOME's mutter in its X11 mode.

--wayland runs COMMAND in a headless Wayland session on a virtual monitor of the same size: GNOME's
mutter, on the Xwayland it starts, as the game runs in a Wayland session; or weston, with no X
server at all.

mutter is given a D-Bus session bus of its own (dbus-run-session), which lives as long as it does;
COMMAND is given none. Under a window manager COMMAND finds QUORNDEL_FRAMING_DESKTOP set, its cue
to check that its windows have a frame and a title bar; under mutter also
QUORNDEL_SCREEN_FROM_STACKING, as mutter composites what shows in its own time (and the root window
of Xwayland holds no picture of the screen at all): what shows in front is read from its stacking
order instead.

Every server runs as the leader of a process group of its own and keeps its files, sockets and
runtime folder (XDG_RUNTIME_DIR) in a folder of the session's own; everything goes when COMMAND
ends, however it ends. Exits with COMMAND's status; fails (status 1) whatever COMMAND said when the
desktop does not come up, or when its window manager or compositor is gone by the time COMMAND
ends: a test run here must never pass unframed.

Python 3 standard library; the servers come from Debian's xvfb, dbus (dbus-run-session), openbox,
mutter, weston and xwayland, and xprop from x11-utils.
"""

import argparse
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = (1024, 768)
START_TIMEOUT = 60.0  # seconds for a server to come up: a loaded machine can take a while
POLL = 0.05  # seconds between two looks at what is waited for

# What a desktop the tests run in (a developer's, say) hands on, and that would lead a program of
# the test's desktop to the other one.
INHERITED = ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "AT_SPI_BUS_ADDRESS",
             "SESSION_MANAGER", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")


class Failure(Exception):
    """Something did not go as it should, on the desktop or in a test on it: the run fails at
    once, and this says why."""


class NotYet(Exception):
    """What is waited for has not happened (yet): says what there is instead."""


def not_yet(message):
    raise NotYet(message)


def wait_until(what, probe, timeout, check=None):
    """Polls probe() until it returns a true value, which it returns. check(), when given, runs
    before each look and raises Failure once waiting is pointless (what should answer has ended).
    Fails after `timeout` seconds, telling what it waited for and what it saw last (a probe raises
    NotYet to tell that)."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        if check is not None:
            check()
        try:
            result = probe()
            if result:
                return result
        except NotYet as state:
            last = str(state)
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}"
                          + (f" (last seen: {last})" if last else ""))
        time.sleep(POLL)


def read_line(fd, process, what, timeout=START_TIMEOUT):
    """The first line that `process` writes to the pipe `fd`, without its line end. Fails when the
    process ends, or closes the pipe, before it wrote one, or when `timeout` seconds pass."""
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        readable, _, _ = select.select([fd], [], [], POLL)
        if readable:
            chunk = os.read(fd, 256)
            if not chunk:
                raise Failure(f"waited for {what}, but it closed the pipe without a line")
            data += chunk
        elif process.poll() is not None:
            raise Failure(f"waited for {what}, but it ended with status {process.returncode}")
        elif time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
    return data.split(b"\n", 1)[0].decode()


def require(*tools):
    """Fails when one of `tools` is not installed."""
    for tool in tools:
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is not installed")


def shell_status(returncode):
    """A process's exit status as a shell tells it: 128 and the signal's number when a signal
    ended it."""
    return returncode if returncode >= 0 else 128 - returncode


def signal_group(process, number):
    """Sends the signal to every process of the group that `process` leads."""
    try:
        os.killpg(process.pid, number)
    except (ProcessLookupError, PermissionError):
        pass  # none is left, or the number has since gone to another user's group


class DesktopSession:
    """The servers of one test's desktop and every program started on it.

    `env` is the environment of the desktop's programs: the caller's, without what leads to
    another desktop, with a runtime folder of the session's own, settings kept in memory instead
    of a settings database, and the display and bus of each server as it comes up. `folder`
    holds the runtime folder and the log of each process, `name`.log; `processes` lists each as
    (name, process), the leader of a process group of its own, ended in reverse order by stop().
    `report` is told what came up, in a sentence."""

    def __init__(self, prefix="quorndel-desktop-", report=None):
        self.folder = tempfile.mkdtemp(prefix=prefix)
        self.processes = []
        self.report = report or (lambda message: None)
        self.bus = None  # the process that runs the session bus, once there is one
        self.manager = None  # (what, log name, process) of the window manager or compositor
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {name: value for name, value in os.environ.items() if name not in INHERITED}
        self.env.update(XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory")

    # -----------------------------------------------------------------------------------------
    # Processes

    def launch(self, name, argv, env=None, stdout=None, stdin=subprocess.DEVNULL, pass_fds=()):
        """Starts `argv` with `env` (the desktop's by default) as the leader of a process group of
        its own, ended with the session. Its output goes to the log `name`, but for what `stdout`
        takes when given."""
        with open(os.path.join(self.folder, name + ".log"), "wb") as log:
            try:
                process = subprocess.Popen(argv, env=self.env if env is None else env, stdin=stdin,
                                           stdout=log if stdout is None else stdout, stderr=log,
                                           pass_fds=pass_fds, start_new_session=True)
            except FileNotFoundError:
                raise Failure(f"{argv[0]} is not installed") from None
        self.processes.append((name, process))
        return process

    def log(self, name):
        """The output logged as `name` so far ("" when there is none)."""
        path = os.path.join(self.folder, name + ".log")
        if not os.path.exists(path):
            return ""
        with open(path, "rb") as file:
            return file.read().decode("utf-8", "replace")

    @staticmethod
    def end(process, timeout=5):
        """Ends `process` and whatever it left in its process group: asked first, then made to."""
        if process.poll() is None:
            signal_group(process, signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            signal_group(process, signal.SIGKILL)
            process.wait()
        signal_group(process, signal.SIGKILL)

    def stop(self):
        """Ends every process of the desktop, the last started first, and removes its folder."""
        for _, process in reversed(self.processes):
            self.end(process)
        shutil.rmtree(self.folder, ignore_errors=True)

    def run_tool(self, argv):
        """What a short-lived tool run on the desktop writes to its standard output."""
        return subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=10).stdout

    def log_tail(self, name):
        """The end of the log `name`, to tell with a failure."""
        output = self.log(name)[-3000:].strip()
        return f"; its output:\n{output}" if output else ""

    # -----------------------------------------------------------------------------------------
    # The servers

    def start_x_server(self):
        """Xvfb, on the display number it finds free itself and writes to the pipe named by
        -displayfd once it listens. It must not reset when its last client leaves: a client that
        connects during the reset is turned away."""
        require("Xvfb")
        read_end, write_end = os.pipe()
        try:
            xvfb = self.launch("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                        f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp",
                                        "-noreset"], pass_fds=[write_end])
        finally:
            os.close(write_end)
        try:
            display = ":" + read_line(read_end, xvfb, "Xvfb to report its display number")
        except Failure as failure:
            raise Failure(str(failure) + self.log_tail("xvfb")) from None
        finally:
            os.close(read_end)
        self.env["DISPLAY"] = display
        self.report(f"X server Xvfb on display {display}")

    def start_bus(self):
        """A D-Bus session bus for every program started on the desktop from now on (the
        accessibility bus starts from it on demand). dbus-run-session starts it and ends it with
        the program it runs: one that tells the bus's address and then waits until its input
        closes, when the session stops or the test's process has gone."""
        require("dbus-run-session")
        holder = self.launch("dbus", ["dbus-run-session", "--", "sh", "-c",
                                      'echo "$DBUS_SESSION_BUS_ADDRESS"; exec cat >/dev/null'],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        with holder.stdout:
            address = read_line(holder.stdout.fileno(), holder,
                                "dbus-run-session to report the address of its bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.bus = holder
        self.report("D-Bus session bus started; the accessibility bus starts from it on demand")

    def on_a_bus(self, argv):
        """`argv` run on the desktop's session bus; where there is none, on a bus of its own that
        lives as long as it does."""
        return argv if self.bus is not None else ["dbus-run-session", "--", *argv]

    def start_window_manager(self, name):
        """An X11 window manager on the desktop's X server, openbox or mutter, and waits until it
        manages the windows."""
        commands = {"openbox": ["openbox", "--sm-disable"],
                    "mutter": self.on_a_bus(["mutter", "--x11", "--replace", "--sm-disable"])}
        if name not in commands:
            raise Failure(f"no window manager {name}: openbox or mutter")
        require(name, "xprop")
        self.manager = (f"the window manager {name}", name, self.launch(name, commands[name]))
        self.wait_for_window_manager()
        self.report(f"window manager {name} is up")

    def coming_up(self):
        """A check for wait_until(): fails, with the end of its log, when the window manager or
        compositor has ended before it came up."""
        what, name, process = self.manager
        if process.poll() is not None:
            raise Failure(f"{what} ended before it came up "
                          f"(exit status {shell_status(process.returncode)})"
                          + self.log_tail(name))

    def wait_for_window_manager(self):
        """Waits until the window manager names itself on the root window of the X display, as
        the standard has it do once it manages the windows."""
        wait_until(f"{self.manager[0]} to come up", lambda: "window id" in self.run_tool(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), START_TIMEOUT, self.coming_up)

    def start_compositor(self, name):
        """A headless Wayland compositor: mutter, with the Xwayland it starts and manages the
        windows of, or weston, with no X server."""
        starts = {"mutter": self.start_mutter_wayland, "weston": self.start_weston}
        if name not in starts:
            raise Failure(f"no Wayland compositor {name}: mutter or weston")
        starts[name]()

    def start_mutter_wayland(self):
        """mutter as a Wayland compositor on a virtual monitor; it starts its own Xwayland, names
        both displays in its log and writes the key that its Xwayland lets clients in with."""
        require("mutter", "Xwayland", "xprop")
        env = {name: value for name, value in self.env.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.manager = ("the compositor mutter", "mutter", self.launch("mutter", self.on_a_bus(
            ["mutter", "--wayland", "--headless", "--virtual-monitor", f"{SCREEN[0]}x{SCREEN[1]}",
             "--sm-disable"]), env))

        def displays():
            log = self.log("mutter")
            x11 = re.search(r"Using public X11 display (:\d+)", log)
            wayland = re.search(r"Using Wayland display name '([^']+)'", log)
            if not (x11 and wayland):
                not_yet("mutter has not named its displays")
            return x11.group(1), wayland.group(1)

        x11, wayland = wait_until("mutter to name its displays", displays, START_TIMEOUT,
                                  self.coming_up)
        runtime = self.env["XDG_RUNTIME_DIR"]
        key = wait_until("mutter to write the key of its Xwayland", lambda: next(
            (os.path.join(runtime, name) for name in os.listdir(runtime)
             if name.startswith(".mutter-Xwaylandauth.")), None), START_TIMEOUT, self.coming_up)
        self.env.update(DISPLAY=x11, WAYLAND_DISPLAY=wayland, XDG_SESSION_TYPE="wayland",
                        XAUTHORITY=key)
        self.wait_for_window_manager()
        self.report(f"mutter runs a Wayland session on {wayland} with Xwayland on {x11}")

    def start_weston(self):
        """weston, headless, without Xwayland: a Wayland session without any X server."""
        require("weston")
        socket = "wayland-quorndel"
        self.manager = ("the compositor weston", "weston", self.launch(
            "weston", ["weston", "--backend=headless-backend.so", f"--socket={socket}",
                       "--idle-time=0"]))
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], socket)
        wait_until("weston to open its socket", lambda: os.path.exists(path), START_TIMEOUT,
                   self.coming_up)
        self.env.update(WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland")
        self.report(f"weston runs a Wayland session on {socket}, with no X server")

    def expect_manager_running(self, when):
        """Fails when the window manager or compositor has ended."""
        if self.manager is not None:
            what, _, process = self.manager
            if process.poll() is not None:
                raise Failure(f"{what} ended {when} "
                              f"(exit status {shell_status(process.returncode)})")


# ---------------------------------------------------------------------------------------------
# The command


def parse_arguments(arguments):
    parser = argparse.ArgumentParser(
        prog="desktop_session.py", description="Runs a test on a desktop of its own.")
    kind = parser.add_mutually_exclusive_group(required=True)
    kind.add_argument("--x11", action="store_true", help="on an X server, Xvfb")
    kind.add_argument("--wayland", choices=["mutter", "weston"],
                      help="in a Wayland session of this compositor")
    parser.add_argument("--window-manager", choices=["openbox", "mutter"],
                        help="with --x11: under this window manager")
    parser.add_argument("command", nargs="+", help="the test and its arguments, after --")
    options = parser.parse_args(arguments)
    if options.window_manager and not options.x11:
        parser.error("--window-manager goes with --x11")
    return options


def start_desktop(session, options):
    """Starts what the options ask for; returns the cues that the command's environment adds to
    the desktop's."""
    if options.wayland:
        session.start_compositor(options.wayland)
    else:
        session.start_x_server()
        if options.window_manager:
            session.start_window_manager(options.window_manager)
    framing = options.window_manager or options.wayland
    cues = {}
    if framing in ("openbox", "mutter"):
        cues["QUORNDEL_FRAMING_DESKTOP"] = "1"
    if framing == "mutter":
        cues["QUORNDEL_SCREEN_FROM_STACKING"] = "1"
    return cues


def run_command(argv, env):
    """Runs the command in the foreground, where Ctrl+C reaches it too; returns its exit status
    as a shell gives it."""
    try:
        command = subprocess.Popen(argv, env=env)
    except OSError as error:
        print(f"desktop_session.py: cannot run {argv[0]}: {error.strerror}", file=sys.stderr)
        return 127
    try:
        command.wait()
    finally:
        if command.poll() is None:  # the session itself was stopped
            command.terminate()
            command.wait()
    return shell_status(command.returncode)


def main(arguments):
    options = parse_arguments(arguments)

    # Stopped from outside (a ctest timeout): the desktop goes too.
    def stopped(number, _):
        raise SystemExit(128 + number)

    signal.signal(signal.SIGTERM, stopped)
    session = DesktopSession()
    try:
        extra = start_desktop(session, options)
        status = run_command(options.command, {**session.env, **extra})
        session.expect_manager_running("while the test ran")
        return status
    except Failure as failure:
        print(f"desktop_session.py: {failure}", file=sys.stderr)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
