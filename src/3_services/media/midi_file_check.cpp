#include "midi_file_check.h"

#include "midi_byte_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace quorndel::media {
namespace {

constexpr int kMaxTracks = 128;

// Data bytes that follow a channel status byte.
int channelDataBytes(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0u;
    return kind == 0xC0u || kind == 0xD0u ? 1 : 2;
}

bool isWellFormedTrack(MidiByteReader track) {
    constexpr std::uint8_t kNoRunningStatus = 0; // every status byte has its top bit set
    std::uint8_t runningStatus = kNoRunningStatus;
    while (!track.atEnd()) {
        if (!track.variableLength()) {
            return false;
        }
        auto status = track.byte();
        if (!status) {
            return false;
        }
        if (*status < 0xF0u) {
            // A data byte where the status belongs repeats the previous channel status (running
            // status) and is itself the first data byte.
            int dataBytes = 0;
            if (*status < 0x80u) {
                if (runningStatus == kNoRunningStatus) {
                    return false;
                }
                dataBytes = channelDataBytes(runningStatus) - 1;
            } else {
                runningStatus = *status;
                dataBytes = channelDataBytes(*status);
            }
            for (int i = 0; i < dataBytes; ++i) {
                const auto data = track.byte();
                if (!data || *data >= 0x80u) {
                    return false;
                }
            }
            continue;
        }
        runningStatus = kNoRunningStatus;
        if (*status == 0xFFu && !track.byte()) { // meta event: its type byte
            return false;
        }
        if (*status != 0xFFu && *status != 0xF0u && *status != 0xF7u) {
            return false; // real-time and system common messages do not belong in a file
        }
        const auto length = track.variableLength();
        if (!length || !track.skip(*length)) {
            return false;
        }
    }
    return true;
}

// RIFF numbers are little-endian, unlike MIDI's.
std::optional<std::uint32_t> littleEndian32(MidiByteReader& reader) {
    const std::optional<std::uint32_t> big = reader.bigEndian(4);
    if (!big) {
        return std::nullopt;
    }
    const std::uint32_t b = *big;
    return (b >> 24) | ((b >> 8) & 0xFF00u) | ((b << 8) & 0xFF0000u) | (b << 24);
}

} // namespace

bool isPlayableMidi(const QByteArray& bytes) {
    MidiByteReader file(bytes, 0, bytes.size());
    if (!bytes.startsWith("MThd") || !file.skip(4) || file.bigEndian(4) != 6u) {
        return false;
    }
    const auto format = file.bigEndian(2);
    const auto trackCount = file.bigEndian(2);
    const auto division = file.bigEndian(2);
    if (!format || *format > 2 || !trackCount || *trackCount == 0 || *trackCount > kMaxTracks ||
        !division || *division == 0 || (*division & 0x8000u) != 0) {
        return false; // the synthesizer plays no SMPTE time division
    }
    for (std::uint32_t found = 0; found < *trackCount;) {
        const qsizetype chunkStart = file.position();
        if (!file.skip(4)) {
            return false;
        }
        const auto length = file.bigEndian(4);
        const qsizetype dataStart = file.position();
        if (!length || !file.skip(*length)) {
            return false;
        }
        const QByteArray kind = bytes.mid(chunkStart, 4);
        for (const char c : kind) {
            if (static_cast<unsigned char>(c) >= 0x80u) {
                return false; // the synthesizer takes a chunk name that is not text as damage
            }
        }
        if (kind == "MTrk") {
            if (!isWellFormedTrack(MidiByteReader(bytes, dataStart, dataStart + *length))) {
                return false;
            }
            ++found;
        }
    }
    return true;
}

QByteArray standardMidiFileOf(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "RMID") {
        return bytes;
    }
    // The RIFF size counts what follows it; a wrapper that claims more than the file holds
    // is read as far as the file goes.
    MidiByteReader riff(bytes, 4, bytes.size());
    const std::uint32_t declared = littleEndian32(riff).value_or(0);
    const qsizetype end = std::min<qsizetype>(bytes.size(), 8 + qsizetype{declared});
    MidiByteReader chunks(bytes, 12, end);
    while (!chunks.atEnd()) {
        const qsizetype start = chunks.position();
        if (!chunks.skip(4)) {
            return {};
        }
        const std::optional<std::uint32_t> size = littleEndian32(chunks);
        if (!size || *size > static_cast<std::uint64_t>(end - chunks.position())) {
            return {};
        }
        if (bytes.mid(start, 4) == "data") {
            return bytes.mid(chunks.position(), *size);
        }
        // Chunks are padded to an even size; the pad byte of the last one may be missing.
        if (!chunks.skip(*size) || (*size % 2 != 0 && !chunks.atEnd() && !chunks.skip(1))) {
            return {};
        }
    }
    return {};
}

} // namespace quorndel::media
