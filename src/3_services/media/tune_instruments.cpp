#include "tune_instruments.h"

#include "midi_byte_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorndel::media {
namespace {

constexpr int kChannels = 16;

// Reads a checked file: a read past the end gives zeros and ends the reading, which can only come
// from damage that the check lets through (bytes past the last track are not read).
class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype begin, qsizetype end) : bytes_(bytes, begin, end) {}

    bool atEnd() const { return bytes_.atEnd(); }
    std::uint32_t byte() { return bytes_.byte().value_or(0); }
    std::uint32_t bigEndian(int size) { return bytes_.bigEndian(size).value_or(0); }
    std::uint32_t variableLength() { return bytes_.variableLength().value_or(0); }
    QByteArray take(std::uint32_t count) { return bytes_.take(count); }

private:
    MidiByteReader bytes_;
};

struct TimedEvent {
    std::uint64_t tick = 0;
    bool noteOn = false;
    InstrumentEvent event;
};

void readTrack(Reader track, std::vector<TimedEvent>& out) {
    std::uint64_t tick = 0;
    std::uint32_t runningStatus = 0;
    while (!track.atEnd()) {
        tick += track.variableLength();
        std::uint32_t status = track.byte();
        std::uint32_t first = 0;
        if (status < 0x80u) { // running status: this was the first data byte
            first = status;
            status = runningStatus;
            if (status == 0) {
                return;
            }
        } else if (status < 0xF0u) {
            runningStatus = status;
            first = track.byte();
        }
        const std::uint32_t kind = status & 0xF0u;
        const int channel = static_cast<int>(status & 0x0Fu);
        if (status >= 0xF0u) {
            runningStatus = 0;
            if (status == 0xFFu) {
                track.byte(); // the meta event's type
            }
            QByteArray data = track.take(track.variableLength());
            if (status == 0xF0u) {
                if (data.endsWith('\xF7')) {
                    data.chop(1);
                }
                out.push_back({tick, false, {InstrumentEvent::Kind::SystemExclusive, 0, 0, data}});
            }
        } else if (kind == 0xC0u) {
            out.push_back(
                {tick, false, {InstrumentEvent::Kind::ProgramChange, channel, int(first), {}}});
        } else if (kind == 0xD0u) {
            // channel pressure: one data byte, nothing to do with instruments
        } else {
            const std::uint32_t second = track.byte();
            if (kind == 0x90u && second > 0) {
                out.push_back({tick, true, {InstrumentEvent::Kind::ProgramChange, channel, 0, {}}});
            } else if (kind == 0xB0u && (first == 0 || first == 32)) {
                out.push_back({tick,
                               false,
                               {first == 0 ? InstrumentEvent::Kind::BankSelect
                                           : InstrumentEvent::Kind::BankSelectFine,
                                channel,
                                int(second),
                                {}}});
            }
        }
    }
}

} // namespace

TuneInstruments tuneInstruments(const QByteArray& midi) {
    Reader header(midi, 0, midi.size());
    header.take(8);
    header.bigEndian(2); // format
    const std::uint32_t trackCount = header.bigEndian(2);
    header.bigEndian(2); // time division
    std::vector<TimedEvent> timed;
    qsizetype chunk = 14;
    for (std::uint32_t found = 0; found < trackCount && chunk + 8 <= midi.size();) {
        Reader sizes(midi, chunk + 4, chunk + 8);
        const qsizetype length = sizes.bigEndian(4);
        if (midi.mid(chunk, 4) == "MTrk") {
            readTrack(Reader(midi, chunk + 8, chunk + 8 + length), timed);
            ++found;
        }
        chunk += 8 + length;
    }
    // The tracks were read one after the other: a stable sort by time keeps the order of the
    // tracks, and of the events within a track, at the same time.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.tick < b.tick; });

    TuneInstruments instruments;
    std::array<bool, kChannels> programmed{};
    std::array<bool, kChannels> onStartInstrument{};
    for (TimedEvent& t : timed) {
        const int channel = t.event.channel;
        if (t.noteOn) {
            if (!programmed[channel] && !onStartInstrument[channel]) {
                onStartInstrument[channel] = true;
                instruments.channelsOnStartInstrument.push_back(channel);
            }
            continue;
        }
        if (t.event.kind == InstrumentEvent::Kind::ProgramChange) {
            programmed[channel] = true;
        }
        instruments.events.push_back(std::move(t.event));
    }
    return instruments;
}

} // namespace quorndel::media
