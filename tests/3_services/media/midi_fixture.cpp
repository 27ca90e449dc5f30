/*
 * Writes the tests' standard MIDI files in memory. midiFile writes a header, a tempo track, and
 * one track holding the piece's program changes and notes. trackChunk turns tick-stamped events
 * into delta-timed track data closed by an end-of-track event, and riff wraps named chunks in a
 * RIFF container. MIDI length fields are written big-endian, and RIFF fields little-endian.
 */
#include "midi_fixture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quorndel::media::testing {
namespace {

struct TimedEvent {
    int tick;
    QByteArray bytes;
};

// Writes the low `size` bytes of value, most significant first; for example, 480 with size 2 gives
// 0x01 0xE0.
void appendBigEndian(QByteArray& out, std::uint32_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
        out.append(static_cast<char>((value >> shift) & 0xFFu));
    }
}

// Groups of 7 bits, most significant first, each byte but the last with its top bit set. 960 =
// 7·128 + 64 gives 0x87 0x40, and 0 gives the single byte 0x00.
void appendVariableLength(QByteArray& out, std::uint32_t value) {
    QByteArray groups;
    groups.prepend(static_cast<char>(value & 0x7Fu));
    while ((value >>= 7) != 0) {
        groups.prepend(static_cast<char>((value & 0x7Fu) | 0x80u));
    }
    out.append(groups);
}

QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

// Events can arrive in any tick order, because deltas are taken after the sort. An endTick before
// the last event gives an end delta of 0 rather than a negative one.
QByteArray trackChunk(std::vector<TimedEvent> events, int endTick) {
    // Stable: events of one tick keep the order they come in, note-offs before note-ons.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.tick < b.tick; });
    QByteArray data;
    int now = 0;
    for (const TimedEvent& event : events) {
        appendVariableLength(data, static_cast<std::uint32_t>(event.tick - now));
        data.append(event.bytes);
        now = event.tick;
    }
    appendVariableLength(data, static_cast<std::uint32_t>(std::max(endTick - now, 0)));
    data.append(bytesOf({0xFF, 0x2F, 0x00}));
    QByteArray chunk("MTrk");
    // The chunk length counts only the data, not the 8-byte name and length.
    appendBigEndian(chunk, static_cast<std::uint32_t>(data.size()), 4);
    return chunk + data;
}

} // namespace

QByteArray midiFile(const TestPiece& piece) {
    QByteArray file("MThd");
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 1, 2); // format 1
    appendBigEndian(file, 2, 2); // tracks
    appendBigEndian(file, kTicksPerQuarter, 2);

    // 500000 µs per quarter is 120 beats per minute. With 480 ticks per quarter, that gives the
    // 960 ticks a second the header promises.
    const int microsecondsPerQuarter = 500000;
    file += trackChunk(
        {{0, bytesOf({0xFF, 0x51, 0x03, (microsecondsPerQuarter >> 16) & 0xFF,
                      (microsecondsPerQuarter >> 8) & 0xFF, microsecondsPerQuarter & 0xFF})}},
        0);

    std::vector<TimedEvent> offs;
    std::vector<TimedEvent> ons;
    if (piece.program >= 0) {
        ons.push_back({0, bytesOf({0xC0, piece.program})});
    }
    for (const TestProgramChange& change : piece.programChanges) {
        ons.push_back({change.tick, bytesOf({0xC0, change.program})});
    }
    for (const TestNote& note : piece.notes) {
        // Every note-on uses channel 1 at velocity 96. A note with length 0 gets no note-off.
        ons.push_back({note.startTick, bytesOf({0x90, note.key, 96})});
        if (note.lengthTicks > 0) {
            offs.push_back({note.startTick + note.lengthTicks, bytesOf({0x80, note.key, 0})});
        }
    }
    // Note-offs go ahead of note-ons so that, after the stable sort, a release and a new note at
    // the same tick keep that order. In oneSecondPiece, key 72's release at tick 480 comes before
    // key 76's note-on.
    offs.insert(offs.end(), ons.begin(), ons.end());
    file += trackChunk(std::move(offs), piece.endTick);
    return file;
}

TestPiece oneSecondPiece() {
    // Key 76's release falls at tick 960, exactly on endTick, so the end-of-track delta is 0.
    return {
        0, {{72, 0, kTicksPerQuarter}, {76, kTicksPerQuarter, kTicksPerQuarter}}, kTicksPerSecond};
}

QByteArray riff(const QByteArray& form, const QList<QPair<QByteArray, QByteArray>>& chunks) {
    const auto littleEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        return bytes;
    };
    QByteArray body = form;
    for (const auto& [id, content] : chunks) {
        body += id + littleEndian(static_cast<quint32>(content.size())) + content;
        // The length field keeps the unpadded size, and the pad byte only follows the content. The
        // outer size counts the form and the chunks, not "RIFF" and the size itself.
        if (content.size() % 2 != 0) {
            body += '\0';
        }
    }
    return "RIFF" + littleEndian(static_cast<quint32>(body.size())) + body;
}

} // namespace quorndel::media::testing
