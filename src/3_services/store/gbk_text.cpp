#include "gbk_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace quorndel::store {
namespace {

// A character above U+007F and its bytes: two as one number, lead byte first, one below 0x100,
// or 0 for an invisible character GBK cannot hold, which is left out instead of written as '?'.
struct Encoding {
    char16_t character;
    std::uint16_t bytes;
};

#include "gbk_tables.inc" // kAlone, kPairs, kEncodings

constexpr unsigned char kFirstLead = 0x81;
constexpr unsigned char kLastLead = 0xFE;
constexpr char kUnheld = '?';

bool isLead(unsigned char byte) {
    return byte >= kFirstLead && byte <= kLastLead;
}

// The bytes of one character not written as '?', or nothing.
const Encoding* encodingOf(char16_t character) {
    const auto found = std::lower_bound(
        std::begin(kEncodings), std::end(kEncodings), character,
        [](const Encoding& encoding, char16_t wanted) { return encoding.character < wanted; });
    return found != std::end(kEncodings) && found->character == character ? found : nullptr;
}

// The text in GBK; `held` is cleared when a character had to be written as '?'.
QByteArray encode(const QString& text, bool& held) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    held = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            bytes += char(unit);
            continue;
        }
        const Encoding* encoding = QChar::isSurrogate(unit) ? nullptr : encodingOf(unit);
        if (encoding == nullptr) {
            // A character beyond U+FFFF is one '?', not one for each half.
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                text[i + 1].isLowSurrogate()) {
                ++i;
            }
            bytes += kUnheld;
            held = false;
        } else if (encoding->bytes == 0) {
            held = false;
        } else if (encoding->bytes < 0x100) {
            bytes += char(encoding->bytes);
        } else {
            bytes += char(encoding->bytes >> 8);
            bytes += char(encoding->bytes & 0xFF);
        }
    }
    return bytes;
}

} // namespace

QString decodeGbk(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text += QChar(byte);
        } else if (isLead(byte) && i + 1 < bytes.size()) {
            const char16_t pair =
                kPairs[byte - kFirstLead][static_cast<unsigned char>(bytes[i + 1])];
            if (pair != 0) {
                text += QChar(pair);
                ++i;
            } else {
                text += QChar(QChar::ReplacementCharacter); // the next byte is read anew
            }
        } else {
            text += QChar(kAlone[byte - 0x80]);
        }
    }
    return text;
}

QByteArray encodeGbk(const QString& text) {
    bool held = true;
    return encode(text, held);
}

bool fitsGbk(const QString& text) {
    bool held = true;
    const QByteArray bytes = encode(text, held);
    // Some characters are written as the bytes of a look-alike, which reads back as that one.
    return held && decodeGbk(bytes) == text;
}

} // namespace quorndel::store
