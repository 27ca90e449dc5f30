"""A sound server of the test's own, what it plays recorded, and short MIDI tunes to play.

The server is a PulseAudio daemon, or PipeWire with its PulseAudio service, with one null sink and
nothing else: whatever a client plays into it comes out of the sink's monitor, which parec records
in real time. The daemon, its socket
and every file it or its clients write stay in a folder of the test's own; nothing falls back to a
sound server of the machine, and nothing is spawned behind the test's back.

Python 3 standard library; the tools come from Debian's pulseaudio and pulseaudio-utils, and
pipewire, pipewire-pulse and wireplumber.
"""

import array
import math
import os
import struct
import subprocess
import threading
import time

RATE = 44100  # samples a second, one channel
BLOCK = RATE // 50  # levels are measured over 20 ms blocks

# An RMS level (of full scale) at or above this is sound: about -46 dBFS. The game's tunes are well
# above -30 dBFS.
SOUND = 0.005
# At or below this it is silence: about -66 dBFS, where a released note's reverberation has faded.
SILENCE = 0.0005


BIG_ENDIAN = struct.pack("h", 1) != struct.pack("<h", 1)  # the samples are little-endian


class AudioFailure(Exception):
    """The sound server or the recording did not work."""


def client_environment(folder, env, socket):
    """The environment of the clients of a sound server with its socket at `socket`: that server
    only, without autospawn, and the cookie they insist on writing kept in `folder` too."""
    client_config = os.path.join(folder, "pulse-client.conf")
    with open(client_config, "w") as file:
        file.write("autospawn = no\n")
    client_env = dict(env)
    client_env.update({"PULSE_SERVER": "unix:" + socket, "PULSE_CLIENTCONFIG": client_config,
                       "PULSE_COOKIE": os.path.join(folder, "pulse-cookie")})
    for inherited in ("PULSE_SINK", "PULSE_SOURCE", "PULSE_PROP", "PIPEWIRE_REMOTE"):
        client_env.pop(inherited, None)
    return client_env


class NullSinkServer:
    """What both sound servers share: the null sink `sink`, the PulseAudio socket in the runtime
    folder of `env` (XDG_RUNTIME_DIR), which must be a fresh folder of the caller's own, the
    environment of a client of it, and pactl run as that client. `launch(name, argv, env, stdout)`
    starts a process that the caller ends (by its process id)."""

    def __init__(self, folder, env, launch, sink):
        self.sink = sink
        self.launch = launch
        self.runtime = env["XDG_RUNTIME_DIR"]
        self.socket = os.path.join(self.runtime, "pulse", "native")
        self.client_env = client_environment(folder, env, self.socket)

    def pactl(self, *arguments):
        return run_pactl(self.client_env, *arguments)


class SoundServer(NullSinkServer):
    """A PulseAudio daemon with the null sink `sink` as its default sink. Started again after
    stop(), it is the same server come back, as a desktop restarts it."""

    name = "PulseAudio"

    def __init__(self, folder, env, launch, sink="quorndel_test"):
        super().__init__(folder, env, launch, sink)
        # The server: its settings and state in a home of its own.
        home = os.path.join(folder, "pulse-home")
        os.mkdir(home, 0o700)
        self.server_env = dict(self.client_env)
        self.server_env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config")})
        self.process = None

    def start(self, timeout=30.0):
        # In the foreground, so its process id is the one started here.
        self.process = self.launch(
            "pulseaudio",
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=stderr", "-L", f"module-null-sink sink_name={self.sink}",
             "-L", "module-native-protocol-unix auth-anonymous=1"],
            self.server_env, None)
        wait_for_sink(self, [self.process], timeout)
        return self

    def stop(self):
        end(self.process)


class PipeWireServer(NullSinkServer):
    """PipeWire with its session manager WirePlumber and its PulseAudio service pipewire-pulse,
    as most desktops now run them: the null sink `sink`, made by PipeWire itself as it starts, is
    the default sink. WirePlumber needs the session bus of `env`. Every file the three write stays
    in `folder`; started again after stop(), it is the same server come back."""

    name = "PipeWire"

    def __init__(self, folder, env, launch, sink="quorndel_test"):
        super().__init__(folder, env, launch, sink)
        runtime = self.runtime
        home = os.path.join(folder, "pipewire-home")
        config = os.path.join(home, "config")
        drop_ins = os.path.join(config, "pipewire", "pipewire.conf.d")
        os.makedirs(drop_ins, 0o700)
        with open(os.path.join(drop_ins, "null-sink.conf"), "w") as file:
            file.write("context.objects = [\n"
                       "  { factory = adapter\n"
                       "    args = { factory.name = support.null-audio-sink\n"
                       f"             node.name = \"{sink}\"\n"
                       "             media.class = Audio/Sink\n"
                       "             audio.position = [ FL FR ]\n"
                       "             monitor.channel-volumes = true\n"
                       "             object.linger = true } }\n"
                       "]\n")
        self.server_env = dict(self.client_env)
        self.server_env.update({
            "HOME": home, "XDG_CONFIG_HOME": config,
            "XDG_STATE_HOME": os.path.join(home, "state"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "PIPEWIRE_RUNTIME_DIR": runtime, "PULSE_RUNTIME_PATH": os.path.dirname(self.socket)})
        self.pipewire_socket = os.path.join(runtime, "pipewire-0")
        self.processes = []
        self.process = None  # pipewire-pulse, the server the game talks to

    def start(self, timeout=30.0):
        self.processes = [self.launch("pipewire", ["pipewire"], self.server_env, None)]
        deadline = time.monotonic() + timeout
        while not os.path.exists(self.pipewire_socket):
            if self.processes[0].poll() is not None:
                raise AudioFailure(f"pipewire ended with status {self.processes[0].returncode}")
            if time.monotonic() > deadline:
                raise AudioFailure(f"pipewire made no socket within {timeout:.0f} s")
            time.sleep(0.05)
        for name in ("wireplumber", "pipewire-pulse"):
            self.processes.append(self.launch(name, [name], self.server_env, None))
        self.process = self.processes[-1]
        wait_for_sink(self, self.processes, timeout)
        return self

    def stop(self):
        for process in reversed(self.processes):
            end(process)


SOUND_SERVERS = {"pulseaudio": SoundServer, "pipewire": PipeWireServer}


def run_pactl(env, *arguments):
    """pactl's answer; a server that takes the connection but does not answer within a few
    seconds (PipeWire's PulseAudio service while it starts) counts as no answer, status 124."""
    command = ["pactl", *arguments]
    try:
        return subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=5, text=True)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(command, 124, stdout="")


def wait_for_sink(server, processes, timeout):
    """Waits until `server` answers with its sink among its sinks, and has made that sink the
    default. PipeWire lists the sink a moment before its session manager takes a default sink:
    until then it refuses one, and is asked again."""
    deadline = time.monotonic() + timeout
    while True:
        for process in processes:
            if process.poll() is not None:
                raise AudioFailure(f"{process.args[0]} ended with status {process.returncode}")
        sinks = server.pactl("list", "short", "sinks")
        listed = sinks.returncode == 0 and server.sink in sinks.stdout.split()
        if listed and server.pactl("set-default-sink", server.sink).returncode == 0:
            return
        if time.monotonic() > deadline:
            what = "take the sink {} as its default" if listed else "answer with the sink {}"
            raise AudioFailure(f"{server.name} did not {what.format(server.sink)} within "
                               f"{timeout:.0f} s")
        time.sleep(0.05)


def end(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Recording:
    """What the sink plays, recorded from its monitor from start() on: one channel of 16-bit
    samples at RATE, kept in memory. A time is in seconds of the recording, which runs with the
    sink's clock."""

    def __init__(self, server, launch):
        self.server = server
        self.launch = launch
        self.samples = bytearray()
        self.levels = []  # the RMS level of each complete block, as a fraction of full scale
        self.lock = threading.Lock()
        self.process = None
        self.reader = None

    def start(self):
        self.process = self.launch(
            "parec",
            ["parec", f"--device={self.server.sink}.monitor", "--raw", "--format=s16le",
             "--channels=1", f"--rate={RATE}", "--latency-msec=20"],
            self.server.client_env, subprocess.PIPE)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        return self

    def _read(self):
        fd = self.process.stdout.fileno()
        while True:
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                return
            with self.lock:
                self.samples += chunk
                first = len(self.levels)
                complete = len(self.samples) // (2 * BLOCK)
                for index in range(first, complete):
                    block = array.array("h", self.samples[2 * BLOCK * index:2 * BLOCK * (index + 1)])
                    if BIG_ENDIAN:
                        block.byteswap()
                    self.levels.append(math.sqrt(sum(s * s for s in block) / BLOCK) / 32768.0)

    def now(self):
        """How long the recording is so far, in seconds."""
        self.check_running()
        with self.lock:
            return len(self.levels) * BLOCK / RATE

    def reached(self, moment):
        """`moment` once the recording is that long; None before."""
        return moment if self.now() >= moment else None

    def check_running(self):
        if self.process.poll() is not None:
            raise AudioFailure(f"parec ended with status {self.process.returncode}")

    def block_levels(self, start, end=None):
        """(time, level) of the complete blocks from `start` to `end` (the end so far if None)."""
        with self.lock:
            first = max(0, int(math.ceil(start * RATE / BLOCK)))
            last = len(self.levels) if end is None else min(len(self.levels),
                                                            int(end * RATE / BLOCK))
            return [(index * BLOCK / RATE, self.levels[index]) for index in range(first, last)]

    def loudest(self, start, end):
        return max((level for _, level in self.block_levels(start, end)), default=0.0)

    def first_sound(self, start):
        """The time of the first block of sound from `start` on, or None so far."""
        for moment, level in self.block_levels(start):
            if level >= SOUND:
                return moment
        return None

    def first_silence(self, start, length):
        """The start of the first run of silent blocks at least `length` seconds long from `start`
        on, or None so far."""
        run_start = None
        for moment, level in self.block_levels(start):
            if level > SILENCE:
                run_start = None
                continue
            if run_start is None:
                run_start = moment
            if moment + BLOCK / RATE - run_start >= length - 1e-9:
                return run_start
        return None

    def wav(self):
        """The recording so far as the bytes of a WAV file."""
        with self.lock:
            data = bytes(self.samples[:len(self.samples) // 2 * 2])
        header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack(
            "<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16) + b"data" + struct.pack("<I", len(data))
        return header + data

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.reader is not None:
            self.reader.join(timeout=10)


# ---------------------------------------------------------------------------------------------
# Short tunes


TICKS_PER_QUARTER = 480  # at the default 120 beats a minute: 960 ticks a second
TICKS_PER_SECOND = 960
DRAWBAR_ORGAN = 16  # General MIDI: a tone that holds steady while a key is down and stops at once


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def tune(notes, length, program=DRAWBAR_ORGAN):
    """A format-0 standard MIDI file on channel 1: `notes` as (key, start, duration) in seconds,
    the track's end (the piece's last event) at `length` seconds."""
    events = [(0, 0, bytes([0xC0, program]))]
    for key, start, duration in notes:
        events.append((round(start * TICKS_PER_SECOND), 1, bytes([0x90, key, 100])))
        events.append((round((start + duration) * TICKS_PER_SECOND), 0, bytes([0x80, key, 0])))
    events.sort(key=lambda event: event[:2])  # at one tick, a note ends before the next starts
    track = b""
    now = 0
    for tick, _, data in events:
        track += variable_length(tick - now) + data
        now = tick
    end = round(length * TICKS_PER_SECOND)
    if end < now:
        raise ValueError("the track ends before its last note")
    track += variable_length(end - now) + b"\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_QUARTER)
            + b"MTrk" + struct.pack(">I", len(track)) + track)


def arpeggio(sounding, rest):
    """A tune that sounds for `sounding` seconds (a rising arpeggio, each note let go as the next
    begins) and then rests for `rest` seconds before it ends."""
    keys = [60, 64, 67, 72, 76, 79]
    step = sounding / len(keys)
    notes = [(key, index * step, step) for index, key in enumerate(keys)]
    return tune(notes, sounding + rest)
