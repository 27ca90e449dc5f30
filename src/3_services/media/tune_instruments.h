// The instruments a tune chooses, read from its standard MIDI file before it plays.
//
// The synthesizer loads an instrument's samples only once a channel chooses it. Read beforehand,
// the tune's choices let the worker load all of them while nothing plays, so that a tune which
// changes instruments as it goes never waits for the disk in the middle of the music.
#pragma once

#include <QByteArray>
#include <vector>

namespace quorndel::media {

// One event of the tune that takes part in choosing a channel's instrument, in the order the
// synthesizer's player sends them: by time, and tracks in their order at the same time.
struct InstrumentEvent {
    enum class Kind {
        BankSelect,      // controller 0, `value` the bank's high part
        BankSelectFine,  // controller 32, `value` the bank's low part
        ProgramChange,   // `value` the program
        SystemExclusive, // `data`: what follows F0, without the closing F7 (a reset may choose
                         // the start-up instrument on every channel)
    };
    Kind kind = Kind::ProgramChange;
    int channel = 0; // 0-15; none for a system exclusive message
    int value = 0;
    QByteArray data;
};

struct TuneInstruments {
    std::vector<InstrumentEvent> events;
    // Channels that play a note before any program change reaches them: they sound with the
    // channel's start-up instrument.
    std::vector<int> channelsOnStartInstrument;
};

// The instrument choices of a standard MIDI file that isPlayableMidi() accepted.
TuneInstruments tuneInstruments(const QByteArray& midi);

} // namespace quorndel::media
