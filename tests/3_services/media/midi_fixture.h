// Small MIDI files written by the tests themselves, so each test knows to the tick where its
// piece's notes lie and where the piece ends.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <vector>

namespace quorndel::media::testing {

// 480 ticks per quarter note at the standard's default 120 beats per minute: 960 ticks a second.
constexpr int kTicksPerQuarter = 480;
constexpr int kTicksPerSecond = 960;

struct TestNote {
    int key = 60;
    int startTick = 0;
    int lengthTicks = 0; // 0: the note is never let go (no note-off in the file)
};

struct TestProgramChange {
    int tick = 0;
    int program = 0;
};

struct TestPiece {
    int program = 0; // General MIDI instrument, 0 = piano; -1: none chosen at the start
    std::vector<TestNote> notes;
    int endTick = 0; // where the track ends: the piece's last event
    std::vector<TestProgramChange> programChanges = {}; // later changes of instrument
};

// A format-1 standard MIDI file: a tempo track, and the piece's notes on channel 1.
QByteArray midiFile(const TestPiece& piece);

// A RIFF file of the form (such as "RMID") with its chunks, id and content, in the order given,
// each padded to an even size as RIFF asks.
QByteArray riff(const QByteArray& form, const QList<QPair<QByteArray, QByteArray>>& chunks);

// One second of music: two quarter notes of a piano, ending with the second note's release.
TestPiece oneSecondPiece();

} // namespace quorndel::media::testing
