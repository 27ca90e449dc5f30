#!/usr/bin/env python3
"""Check the game's tunes in dist/Music/ and the music list that names them.

- tools/make_tunes.py, run into a fresh folder, writes exactly the files that
  are in dist/Music/, byte for byte;
- every file is a well-formed standard MIDI file: header, track chunks, events
  and running status, each track closed by its End of Track;
- every note that starts also stops, and the piece ends with its last note, so
  the game's loop restarts it without a silent pause;
- each tune lasts 20 to 40 seconds and has an accompaniment (notes on more
  than one channel);
- dist/Store/Data1.ini to Data3.ini name the tunes, each as the game's
  settings files hold a text: a quote, the name in GBK, a quote, CR LF.

Python 3 standard library only. Exit code 0 when all hold.
"""
import os
import struct
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_tunes  # noqa: E402

MUSIC = os.path.join(make_tunes.REPO, "dist", "Music")
STORE = os.path.join(make_tunes.REPO, "dist", "Store")
LISTED_TUNES = ["茉莉花", "欢乐颂", "小星星"]  # Data1.ini, Data2.ini, Data3.ini


class Malformed(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, count):
        if self.pos + count > len(self.data):
            raise Malformed("runs past its end at byte %d" % self.pos)
        chunk = self.data[self.pos:self.pos + count]
        self.pos += count
        return chunk

    def byte(self):
        return self.take(1)[0]

    def variable_length(self):
        value = 0
        for _ in range(4):
            b = self.byte()
            value = (value << 7) | (b & 0x7F)
            if not b & 0x80:
                return value
        raise Malformed("variable-length number longer than four bytes")


def read_track(data):
    """[(tick, kind, fields)] where kind is "note", "meta" or "other"."""
    reader = Reader(data)
    events, tick, running = [], 0, None
    while reader.pos < len(data):
        tick += reader.variable_length()
        status = reader.byte()
        if status < 0x80:
            if running is None:
                raise Malformed("data byte without a running status")
            reader.pos -= 1
            status = running
        if 0x80 <= status < 0xF0:
            running = status
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            fields = reader.take(size)
            if any(b >= 0x80 for b in fields):
                raise Malformed("status byte where a data byte belongs")
            events.append((tick, "note" if status & 0xE0 == 0x80 else "other",
                           (status, bytes(fields))))
        elif status == 0xFF:
            running = None
            kind = reader.byte()
            events.append((tick, "meta", (kind, reader.take(reader.variable_length()))))
        elif status in (0xF0, 0xF7):
            running = None
            reader.take(reader.variable_length())
            events.append((tick, "other", (status, b"")))
        else:
            raise Malformed("status 0x%02X does not belong in a file" % status)
    if not events or events[-1][1:] != ("meta", (0x2F, b"")):
        raise Malformed("track does not close with End of Track")
    if any(e[1] == "meta" and e[2][0] == 0x2F for e in events[:-1]):
        raise Malformed("End of Track before the track's end")
    return events


def read_midi(data):
    """(division, [track events]) of a standard MIDI file."""
    reader = Reader(data)
    if reader.take(4) != b"MThd":
        raise Malformed("no MThd header")
    length, file_format, count, division = struct.unpack(">IHHH", reader.take(10))
    if length != 6 or file_format != 1 or count < 2 or division & 0x8000 or division == 0:
        raise Malformed("header: length %d, format %d, %d tracks, division 0x%04X"
                        % (length, file_format, count, division))
    tracks = []
    while reader.pos < len(data):
        kind = reader.take(4)
        size = struct.unpack(">I", reader.take(4))[0]
        body = reader.take(size)
        if kind == b"MTrk":
            tracks.append(read_track(body))
    if len(tracks) != count:
        raise Malformed("header promises %d tracks, file holds %d" % (count, len(tracks)))
    return division, tracks


def seconds_at(tick, tempo_changes, division):
    """Time of `tick` under the tempo map [(tick, microseconds per quarter)]."""
    seconds, last_tick, tempo = 0.0, 0, 500000
    for change_tick, change_tempo in tempo_changes:
        if change_tick >= tick:
            break
        seconds += (change_tick - last_tick) * tempo / division / 1e6
        last_tick, tempo = change_tick, change_tempo
    return seconds + (tick - last_tick) * tempo / division / 1e6


def tune_problems(name, data):
    try:
        division, tracks = read_midi(data)
    except Malformed as e:
        return ["%s: %s" % (name, e)]
    problems = []
    tempo_changes = sorted((tick, int.from_bytes(fields[1], "big"))
                           for tick, kind, fields in tracks[0]
                           if kind == "meta" and fields[0] == 0x51)
    end = max(track[-1][0] for track in tracks)
    last_note = 0
    channels = set()
    for number, track in enumerate(tracks):
        sounding = {}
        for tick, kind, (status, fields) in track:
            if kind != "note":
                continue
            key = (status & 0x0F, fields[0])
            if status & 0xF0 == 0x90 and fields[1] > 0:
                sounding[key] = sounding.get(key, 0) + 1
                channels.add(status & 0x0F)
            elif sounding.get(key, 0) == 0:
                problems.append("%s: track %d stops key %d that is not sounding" %
                                (name, number, key[1]))
            else:
                sounding[key] -= 1
                last_note = max(last_note, tick)
        if any(sounding.values()):
            problems.append("%s: track %d leaves notes sounding" % (name, number))
        if track[-1][0] != end:
            problems.append("%s: track %d ends at tick %d, the piece at %d" %
                            (name, number, track[-1][0], end))
    if last_note != end:
        problems.append("%s: the piece ends at tick %d, %d ticks after its last note" %
                        (name, end, end - last_note))
    seconds = seconds_at(end, tempo_changes, division)
    if not 20 <= seconds <= 40:
        problems.append("%s: lasts %.1f s, not 20 to 40 s" % (name, seconds))
    if len(channels) < 2:
        problems.append("%s: notes on %d channel(s), no accompaniment" % (name, len(channels)))
    return problems


def music_list_problems(tune_files):
    problems = []
    for slot, name in enumerate(LISTED_TUNES, start=1):
        path = os.path.join(STORE, "Data%d.ini" % slot)
        expected = b'"' + name.encode("gbk") + b'"\r\n'
        with open(path, "rb") as f:
            if f.read() != expected:
                problems.append("Data%d.ini does not hold %s as the settings files do" %
                                (slot, name))
        if name + ".mid" not in tune_files:
            problems.append("Data%d.ini names %s, which has no file in dist/Music" % (slot, name))
    return problems


def main():
    problems = []
    committed = sorted(f for f in os.listdir(MUSIC) if f.endswith(".mid"))
    with tempfile.TemporaryDirectory() as fresh:
        make_tunes.write_tunes(fresh)
        generated = sorted(os.listdir(fresh))
        if generated != committed:
            problems.append("dist/Music holds %s, the generator writes %s" %
                            (committed, generated))
        for name in generated:
            with open(os.path.join(fresh, name), "rb") as f:
                fresh_bytes = f.read()
            path = os.path.join(MUSIC, name)
            if os.path.exists(path):
                with open(path, "rb") as f:
                    if f.read() != fresh_bytes:
                        problems.append("%s differs from what the generator writes" % name)
    for name in committed:
        with open(os.path.join(MUSIC, name), "rb") as f:
            problems += tune_problems(name, f.read())
    problems += music_list_problems(committed)
    for problem in problems:
        print(problem)
    print("%d tunes checked, %d problems" % (len(committed), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
