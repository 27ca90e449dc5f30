#include "midi_file_check.h"

#include <cstdint>
#include <optional>

namespace quorndel::media {
namespace {

constexpr int kMaxTracks = 128;

// Reads big-endian numbers and variable-length quantities, never past its end.
class ByteReader {
public:
    ByteReader(const QByteArray& bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes), position_(begin), end_(end) {}

    bool atEnd() const { return position_ >= end_; }
    qsizetype position() const { return position_; }

    std::optional<std::uint8_t> byte() {
        if (atEnd()) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    std::optional<std::uint32_t> bigEndian(int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const auto b = byte();
            if (!b) {
                return std::nullopt;
            }
            value = (value << 8) | *b;
        }
        return value;
    }

    // At most four bytes, as the standard allows.
    std::optional<std::uint32_t> variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b) {
                return std::nullopt;
            }
            value = (value << 7) | (*b & 0x7Fu);
            if ((*b & 0x80u) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    bool skip(std::uint32_t count) {
        if (count > static_cast<std::uint64_t>(end_ - position_)) {
            return false;
        }
        position_ += count;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype position_;
    qsizetype end_;
};

// Data bytes that follow a channel status byte.
int channelDataBytes(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0u;
    return kind == 0xC0u || kind == 0xD0u ? 1 : 2;
}

bool isWellFormedTrack(ByteReader track) {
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

} // namespace

bool isPlayableMidi(const QByteArray& bytes) {
    ByteReader file(bytes, 0, bytes.size());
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
            if (!isWellFormedTrack(ByteReader(bytes, dataStart, dataStart + *length))) {
                return false;
            }
            ++found;
        }
    }
    return true;
}

} // namespace quorndel::media
