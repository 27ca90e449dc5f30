#!/usr/bin/env python3
"""Write the game's three background tunes as standard MIDI files into dist/Music/.

Three short public-domain melodies, each arranged with a simple accompaniment:

    茉莉花 (Jasmine Flower)       flute over harp arpeggios and soft strings
    欢乐颂 (Ode to Joy)           piano over sustained strings and a plucked bass
    小星星 (Twinkle, Little Star)  music box over a broken-chord piano

Each file is format 1: a tempo track, then one track per instrument. Every track
ends with the last note of the piece, so the game's loop starts the tune again
right after it. Python 3 standard library only; the output depends on nothing
but this file, so running it again rewrites identical files.

    python3 tools/make_tunes.py [output folder]
"""
import os
import struct
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUTPUT = os.path.join(REPO, "dist", "Music")

TICKS_PER_QUARTER = 480
SIXTEENTH = TICKS_PER_QUARTER // 4

# General MIDI instruments (program numbers counted from 0).
PIANO, CELESTA, MUSIC_BOX = 0, 8, 10
PIZZICATO_STRINGS, HARP, STRINGS = 45, 46, 48
FLUTE = 73

MAJOR_SCALE = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9, "7": 11}
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


# --- Reading the music as written -------------------------------------------

def melody_notes(text, tonic):
    """Numbered notation, as Chinese song books print it, to (key or None, sixteenths).

    Each token is a scale degree 1-7 (0 for a rest), a "," per octave down, a
    "'" per octave up, then ":" and the length in sixteenths: "5,:4" is the
    fifth below the tonic held for a quarter note. "|" marks bar lines and is
    only there for the reader.
    """
    notes = []
    for token in text.split():
        if token == "|":
            continue
        degree, length = token.split(":")
        octave = 12 * (degree.count("'") - degree.count(","))
        step = degree.strip("',")
        key = None if step == "0" else tonic + MAJOR_SCALE[step] + octave
        notes.append((key, int(length)))
    return notes


def chord_tones(symbol):
    """A chord symbol (F, Dm, Bb, A7, G7) to its root pitch class and intervals."""
    root = NOTE_NAMES[symbol[0]]
    rest = symbol[1:]
    if rest.startswith("b"):
        root, rest = root - 1, rest[1:]
    elif rest.startswith("#"):
        root, rest = root + 1, rest[1:]
    intervals = [0, 3, 7] if rest.startswith("m") else [0, 4, 7]
    if rest.endswith("7"):
        intervals.append(10)
    return root % 12, intervals


def chord_progression(text):
    """ "F:8 C:4 G7:4" to [(symbol, sixteenths)]."""
    return [(symbol, int(length)) for symbol, length in
            (token.split(":") for token in text.split() if token != "|")]


def nearest_at_or_above(pitch_class, floor):
    """The lowest key of that pitch class at or above `floor`."""
    return floor + (pitch_class - floor) % 12


# --- Building the parts -------------------------------------------------------

class Part:
    """One instrument on one channel: its notes as (start, length, key, velocity)."""

    def __init__(self, name, channel, program, volume, pan, reverb=64):
        self.name, self.channel, self.program = name, channel, program
        self.volume, self.pan, self.reverb = volume, pan, reverb
        self.notes = []

    def add(self, start, length, key, velocity):
        self.notes.append((start, length, key, velocity))


def lay_melody(part, notes, beat_length, accent=8, velocity=88):
    """The tune itself; notes on a beat a little stronger, each let go just before the next."""
    time = 0
    for key, sixteenths in notes:
        length = sixteenths * SIXTEENTH
        if key is not None:
            on_beat = time % beat_length == 0
            gap = SIXTEENTH // 4 if length > SIXTEENTH else SIXTEENTH // 8
            part.add(time, length - gap, key, velocity + (accent if on_beat else 0))
        time += length
    return time


def lay_arpeggio(part, chords, pattern, floor, step, velocity):
    """Broken chords: `pattern` picks chord tones (index into root, third, fifth, octave,
    tenth) in turn, one every `step` ticks, each ringing until its chord changes."""
    time = 0
    for symbol, sixteenths in chords:
        root, intervals = chord_tones(symbol)
        bass = nearest_at_or_above(root, floor)
        tones = [bass + i for i in intervals[:3]] + [bass + 12, bass + intervals[1] + 12]
        end = time + sixteenths * SIXTEENTH
        for i, start in enumerate(range(time, end, step)):
            part.add(start, end - start, tones[pattern[i % len(pattern)]],
                     velocity + (6 if i == 0 else 0))
        time = end
    return time


def lay_pad(part, chords, floor, velocity):
    """Sustained chords without the root, which the bass or the arpeggio already plays."""
    time = 0
    for symbol, sixteenths in chords:
        root, intervals = chord_tones(symbol)
        length = sixteenths * SIXTEENTH
        for interval in intervals[1:]:
            part.add(time, length, nearest_at_or_above((root + interval) % 12, floor), velocity)
        time += length
    return time


def lay_bass(part, chords, floor, step, velocity):
    """Root and fifth in turn, one every `step` ticks."""
    time = 0
    for symbol, sixteenths in chords:
        root, intervals = chord_tones(symbol)
        bass = nearest_at_or_above(root, floor)
        end = time + sixteenths * SIXTEENTH
        for i, start in enumerate(range(time, end, step)):
            key = bass if i % 2 == 0 else bass + intervals[2] - 12
            part.add(start, min(step, end - start) - SIXTEENTH // 4, key, velocity)
        time = end
    return time


# --- The three tunes ----------------------------------------------------------

def jasmine_flower():
    """茉莉花, the Jiangsu folk song, in 2/4 with F as do."""
    tonic = 65  # F above middle C
    melody = melody_notes("""
        3:2 3:1 5:1 6:1 1':1 1':1 6:1 | 5:2 5:1 6:1 5:4 |
        3:2 3:1 5:1 6:1 1':1 1':1 6:1 | 5:2 5:1 6:1 5:4 |
        5:2 5:2 5:2 3:1 5:1 | 6:2 6:2 5:4 |
        3:2 2:1 3:1 5:2 3:1 2:1 | 1:2 1:1 2:1 1:4 |
        3:1 2:1 1:2 3:1 2:1 3:1 5:1 | 6:1 1':1 6:2 5:4 |
        5:2 3:1 2:1 3:2 5:2 | 3:1 2:1 1:1 6,:1 5,:4 |
        6,:2 1:2 2:2 3:1 1:1 | 2:1 1:1 6,:2 5,:4 | 5,:8
    """, tonic)
    chords = chord_progression("""
        F:8 | C:8 | F:8 | C:8 | F:8 | Dm:4 C:4 | F:8 | F:8 |
        F:8 | Dm:4 C:4 | F:8 | F:4 C:4 | Dm:4 F:4 | Gm:4 C:4 | F:8
    """)
    flute = Part("Flute", 0, FLUTE, 100, 64, reverb=72)
    harp = Part("Harp", 1, HARP, 92, 48)
    strings = Part("Strings", 2, STRINGS, 56, 80, reverb=80)
    end = lay_melody(flute, melody, beat_length=TICKS_PER_QUARTER)
    lay_arpeggio(harp, chords, pattern=[0, 2, 3, 4], floor=41, step=2 * SIXTEENTH, velocity=58)
    lay_pad(strings, chords, floor=57, velocity=44)
    return "茉莉花", "Jasmine Flower", 60, (2, 4), [flute, harp, strings], end


def ode_to_joy():
    """欢乐颂, the theme of the finale of Beethoven's Ninth Symphony, in 4/4 with D as do."""
    tonic = 62  # D above middle C
    melody = melody_notes("""
        3:4 3:4 4:4 5:4 | 5:4 4:4 3:4 2:4 | 1:4 1:4 2:4 3:4 | 3:6 2:2 2:8 |
        3:4 3:4 4:4 5:4 | 5:4 4:4 3:4 2:4 | 1:4 1:4 2:4 3:4 | 2:6 1:2 1:8 |
        2:4 2:4 3:4 1:4 | 2:4 3:2 4:2 3:4 1:4 | 2:4 3:2 4:2 3:4 2:4 | 1:4 2:4 5,:8 |
        3:4 3:4 4:4 5:4 | 5:4 4:4 3:4 2:4 | 1:4 1:4 2:4 3:4 | 2:6 1:2 1:8
    """, tonic)
    chords = chord_progression("""
        D:16 | A:16 | D:16 | A:16 | D:16 | A:16 | D:16 | A:8 D:8 |
        A:16 | A:8 D:8 | A:16 | D:8 A:8 | D:16 | A:16 | D:16 | A:8 D:8
    """)
    piano = Part("Piano", 0, PIANO, 104, 60)
    strings = Part("Strings", 1, STRINGS, 64, 72, reverb=80)
    bass = Part("Bass", 2, PIZZICATO_STRINGS, 88, 52)
    end = lay_melody(piano, melody, beat_length=TICKS_PER_QUARTER, velocity=84)
    lay_pad(strings, chords, floor=54, velocity=50)
    lay_bass(bass, chords, floor=43, step=TICKS_PER_QUARTER, velocity=72)
    return "欢乐颂", "Ode to Joy", 112, (4, 4), [piano, strings, bass], end


def twinkle_little_star():
    """小星星, the French tune "Ah ! vous dirai-je, maman", in 4/4 with C as do."""
    tonic = 72  # the C above middle C: a music box sings high
    melody = melody_notes("""
        1:4 1:4 5:4 5:4 | 6:4 6:4 5:8 | 4:4 4:4 3:4 3:4 | 2:4 2:4 1:8 |
        5:4 5:4 4:4 4:4 | 3:4 3:4 2:8 | 5:4 5:4 4:4 4:4 | 3:4 3:4 2:8 |
        1:4 1:4 5:4 5:4 | 6:4 6:4 5:8 | 4:4 4:4 3:4 3:4 | 2:4 2:4 1:8
    """, tonic)
    chords = chord_progression("""
        C:16 | F:8 C:8 | F:8 C:8 | G7:8 C:8 |
        C:8 G7:8 | C:8 G:8 | C:8 G7:8 | C:8 G:8 |
        C:16 | F:8 C:8 | F:8 C:8 | G7:8 C:8
    """)
    music_box = Part("Music box", 0, MUSIC_BOX, 100, 64, reverb=72)
    piano = Part("Piano", 1, PIANO, 84, 56)
    end = lay_melody(music_box, melody, beat_length=TICKS_PER_QUARTER)
    # Alberti bass: root, fifth, third, fifth.
    lay_arpeggio(piano, chords, pattern=[0, 2, 1, 2], floor=48, step=2 * SIXTEENTH, velocity=52)
    return "小星星", "Twinkle, Little Star", 96, (4, 4), [music_box, piano], end


TUNES = [jasmine_flower, ode_to_joy, twinkle_little_star]


# --- Writing standard MIDI files ----------------------------------------------

def variable_length(value):
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(groups)


def track_chunk(events, end):
    """events: (tick, order, bytes); ends with End of Track at `end`."""
    data = bytearray()
    now = 0
    for tick, _order, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += variable_length(tick - now) + message
        now = tick
    data += variable_length(end - now) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + variable_length(len(payload)) + payload


def tempo_track(title, bpm, time_signature, end):
    numerator, denominator = time_signature
    microseconds = round(60_000_000 / bpm)
    events = [
        (0, 0, meta(0x03, title.encode("ascii"))),
        (0, 1, meta(0x58, bytes([numerator, denominator.bit_length() - 1, 24, 8]))),
        (0, 2, meta(0x51, microseconds.to_bytes(3, "big"))),
    ]
    return track_chunk(events, end)


def part_track(part, end):
    channel = part.channel
    events = [
        (0, 0, meta(0x03, part.name.encode("ascii"))),
        (0, 1, bytes([0xC0 | channel, part.program])),
        (0, 2, bytes([0xB0 | channel, 7, part.volume])),
        (0, 3, bytes([0xB0 | channel, 10, part.pan])),
        (0, 4, bytes([0xB0 | channel, 91, part.reverb])),
    ]
    for start, length, key, velocity in part.notes:
        # At one tick, notes are let go (order 5) before new ones strike (order 6).
        events.append((start, 6, bytes([0x90 | channel, key, velocity])))
        events.append((min(start + length, end), 5, bytes([0x80 | channel, key, 0])))
    return track_chunk(events, end)


def midi_file(title, bpm, time_signature, parts, end):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, 1 + len(parts), TICKS_PER_QUARTER)
    tracks = [tempo_track(title, bpm, time_signature, end)]
    tracks += [part_track(part, end) for part in parts]
    return header + b"".join(tracks)


def write_tunes(folder):
    """Writes every tune into `folder`; returns [(file name, seconds)]."""
    os.makedirs(folder, exist_ok=True)
    written = []
    for tune in TUNES:
        name, title, bpm, time_signature, parts, end = tune()
        path = os.path.join(folder, name + ".mid")
        with open(path, "wb") as f:
            f.write(midi_file(title, bpm, time_signature, parts, end))
        written.append((name + ".mid", end / TICKS_PER_QUARTER * 60 / bpm))
    return written


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT
    for name, seconds in write_tunes(folder):
        print("%s  %.1f s" % (os.path.join(folder, name), seconds))


if __name__ == "__main__":
    main()
