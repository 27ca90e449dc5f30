#pragma once

// Reading the bytes of a MIDI file: big-endian numbers and variable-length quantities, between
// two positions of the file's bytes and never past the second (nor past the bytes' end).

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace quorndel::media {

class MidiByteReader {
public:
    MidiByteReader(const QByteArray& bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes), position_(begin), end_(std::min(end, bytes.size())) {}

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

    // The next `count` bytes, or as many as are left.
    QByteArray take(std::uint32_t count) {
        const qsizetype size = std::min<qsizetype>(count, end_ - position_);
        const QByteArray taken = bytes_.mid(position_, size);
        position_ += size;
        return taken;
    }

private:
    const QByteArray& bytes_;
    qsizetype position_;
    qsizetype end_;
};

} // namespace quorndel::media
