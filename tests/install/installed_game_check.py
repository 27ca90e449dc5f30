#!/usr/bin/env python3
"""The game as a player installs it.

Installs the built game into a prefix of its own (cmake --install), validates the desktop entry
and the AppStream metadata, and starts the installed program on the X server of DISPLAY with a
home folder of its own each time:

- a first start makes the player's folder ($XDG_DATA_HOME/org.quorndel.Quorndel, by default
  ~/.local/share/...) with the shipped settings and tunes, byte for byte, and shows the main
  window; the music list in the settings names the shipped tunes;
- a second start keeps a settings file the player changed;
- with XDG_DATA_HOME set, the player's folder is made there and not in ~/.local/share;
- a program with a Store folder beside it keeps using that folder and makes no player's folder.

Each start is ended once its check is done (the game runs until it is closed).
"""

import argparse
import filecmp
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

APP_ID = "org.quorndel.Quorndel"
WINDOW_DEADLINE_S = 120  # an ASan build on a loaded machine starts slowly
END_DEADLINE_S = 30

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAIL: {message}", flush=True)
    return condition


def main_window_caption(source: Path) -> str:
    layout = (source / "src/2_layouts/form1_layout.cpp").read_text(encoding="utf-8")
    found = re.search(r'\.name = "Form1",\s*\.caption = "([^"]+)"', layout)
    if not found:
        sys.exit("the caption of Form1 is not found in its layout table")
    return found.group(1)


def files_under(folder: Path) -> list:
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file())


def same_files(actual: Path, expected: Path) -> bool:
    """True when both folders hold the same files with the same bytes."""
    names = files_under(expected)
    if files_under(actual) != names or not names:
        return False
    _, mismatch, errors = filecmp.cmpfiles(expected, actual, names, shallow=False)
    return not mismatch and not errors


def png_size(path: Path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def run_tool(command) -> subprocess.CompletedProcess:
    result = subprocess.run(command, capture_output=True, text=True)
    print(f"$ {' '.join(map(str, command))} -> {result.returncode}", flush=True)
    print(result.stdout + result.stderr, end="", flush=True)
    return result


def record_name(path: Path) -> str:
    """The text of a settings record: "name" and a line end, in GBK."""
    data = path.read_bytes() if path.is_file() else b""
    if not (data.startswith(b'"') and data.endswith(b'"\r\n')):
        return repr(data)  # names no tune
    return data[1:-3].decode("gbk", errors="replace")


class Game:
    """One start of a program, ended when the check is done."""

    def __init__(self, program: Path, home: Path, data_home):
        env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith("XDG_") and key != "HOME"
        }
        runtime = home / "runtime"
        runtime.mkdir(mode=0o700, parents=True, exist_ok=True)
        env.update(
            HOME=str(home),
            XDG_RUNTIME_DIR=str(runtime),
            QT_QPA_PLATFORM="xcb",
            ASAN_OPTIONS="detect_leaks=0",
            DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
        )
        if data_home is not None:
            env["XDG_DATA_HOME"] = str(data_home)
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            [str(program)], env=env, cwd=home, stdout=self.log, stderr=subprocess.STDOUT
        )

    def wait_for_window(self, caption: str) -> bool:
        """Polls until a visible window of this process carries the caption."""
        pattern = "^" + re.escape(caption) + "$"
        command = ["xdotool", "search", "--all", "--onlyvisible", "--pid",
                   str(self.process.pid), "--name", pattern]
        deadline = time.monotonic() + WINDOW_DEADLINE_S
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return False
            if subprocess.run(command, capture_output=True).returncode == 0:
                return True
            time.sleep(0.2)
        return False

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.end()

    def end(self):
        if self.log.closed:
            return ""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=END_DEADLINE_S)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.seek(0)
        output = self.log.read().decode(errors="replace")
        self.log.close()
        return output

    def shows(self, caption: str, what: str) -> bool:
        shown = self.wait_for_window(caption)
        if not shown:
            output = self.end()
            check(False, f"{what}: no window titled {caption!r} "
                         f"(exit status {self.process.returncode})\n{output}")
        return shown


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--source", required=True, type=Path)
    args = parser.parse_args()
    for tool in ("desktop-file-validate", "appstreamcli", "xdotool"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is needed")
    if not os.environ.get("DISPLAY"):
        sys.exit("an X server is needed (run under tests/support/desktop_session.py --x11)")
    caption = main_window_caption(args.source)
    dist = args.source / "dist"

    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        prefix = scratch / "prefix"
        install = run_tool([args.cmake, "--install", str(args.build), "--prefix", str(prefix)])
        if not check(install.returncode == 0, "cmake --install failed"):
            return

        # What was installed.
        program = prefix / "bin/quorndel"
        shared = prefix / "share/quorndel"
        desktop = prefix / f"share/applications/{APP_ID}.desktop"
        metainfo = prefix / f"share/metainfo/{APP_ID}.metainfo.xml"
        check(os.access(program, os.X_OK), "bin/quorndel is not an installed program")
        for folder in ("Store", "Music"):
            check(same_files(shared / folder, dist / folder),
                  f"share/quorndel/{folder} differs from what the game ships")
        icon_sizes = sorted(p.name for p in (dist / "icons/hicolor").iterdir())
        check(icon_sizes, "no icons shipped")
        for size in icon_sizes:
            icon = prefix / f"share/icons/hicolor/{size}/apps/{APP_ID}.png"
            width, height = (int(n) for n in size.split("x"))
            check(icon.is_file() and png_size(icon) == (width, height),
                  f"icon {size} missing or not {size}")
        validated = run_tool(["desktop-file-validate", str(desktop)])
        check(validated.returncode == 0 and not (validated.stdout + validated.stderr).strip(),
              "desktop-file-validate finds fault with the desktop entry")
        check(run_tool(["appstreamcli", "validate", "--no-net", str(metainfo)]).returncode == 0,
              "appstreamcli finds fault with the metainfo")
        entry = desktop.read_text(encoding="utf-8").splitlines()
        check(f"Exec={program.name}" in entry and f"Icon={APP_ID}" in entry,
              "the desktop entry starts another program or shows another icon")

        # A first start fills the player's folder from the shared data.
        home = scratch / "home"
        home.mkdir()
        players = home / ".local/share" / APP_ID
        with Game(program, home, data_home=None) as game:
            if not game.shows(caption, "first start"):
                return
            for folder in ("Store", "Music"):
                check(same_files(players / folder, shared / folder),
                      f"the player's {folder} is not the shipped one, byte for byte")
            tunes = sorted(p.stem for p in (players / "Music").glob("*.mid"))
            listed = sorted(record_name(players / f"Store/Data{n}.ini")
                            for n in range(1, len(tunes) + 1))
            check(tunes and listed == tunes,
                  f"the music list {listed} does not offer the shipped tunes {tunes}")
            game.end()

        # A second start keeps what the player changed.
        changed = players / "Store/Data5.ini"
        named = b'"' + "我的歌".encode("gbk") + b'"\r\n'
        if check(changed.is_file(), "no Data5.ini in the player's folder"):
            changed.write_bytes(named)
            with Game(program, home, data_home=None) as game:
                if game.shows(caption, "second start"):
                    check(changed.read_bytes() == named, "a second start changed Data5.ini back")
                    check(same_files(players / "Music", shared / "Music"),
                          "a second start changed the player's tunes")

        # XDG_DATA_HOME names where the player's folder goes.
        home = scratch / "home-xdg"
        home.mkdir()
        data_home = scratch / "data-home"
        with Game(program, home, data_home=data_home) as game:
            if game.shows(caption, "start with XDG_DATA_HOME"):
                check(same_files(data_home / APP_ID / "Store", shared / "Store"),
                      "with XDG_DATA_HOME the player's Store is not made there")
                check(not (home / ".local/share" / APP_ID).exists(),
                      "with XDG_DATA_HOME a folder was made in ~/.local/share all the same")

        # A Store beside the program wins: the portable layout.
        portable = scratch / "portable"
        portable.mkdir()
        shutil.copy2(program, portable / "quorndel")
        for folder in ("Store", "Music"):
            shutil.copytree(shared / folder, portable / folder)
        home = scratch / "home-portable"
        home.mkdir()
        with Game(portable / "quorndel", home, data_home=None) as game:
            if game.shows(caption, "start beside a Store"):
                check(not (home / ".local/share" / APP_ID).exists(),
                      "a program with a Store beside it made a player's folder")


if __name__ == "__main__":
    main()
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print("all checks passed")
