// The game's GBK against the toolkit's own converter, which the settings files were always read
// and written with: every byte alone and every pair of bytes, in every place of a text, strings of
// random bytes, and every character of the Basic Multilingual Plane.
#include "3_services/store/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <random>

namespace quorndel::store {
namespace {

// The converter's reading; a lead byte at the very end reads as U+FFFD, as the game always read it.
QString convertersReading(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    QString text = decoder.decode(bytes + '\n');
    text.chop(1);
    return text;
}

QByteArray convertersWriting(const QString& text) {
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

bool convertersFit(const QString& text) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && convertersReading(bytes) == text;
}

std::string hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

std::string units(const QString& text) {
    std::string out;
    for (const QChar unit : text) {
        out += QString::number(unit.unicode(), 16).toStdString() + ' ';
    }
    return out;
}

TEST(GbkText, ReadsEveryByteAndPairAsTheConverterDoes) {
    ASSERT_TRUE(QStringDecoder("GBK").isValid());
    int differences = 0;
    for (int first = 0; first <= 0xFF && differences < 10; ++first) {
        for (int second = -1; second <= 0xFF && differences < 10; ++second) {
            QByteArray bytes(1, char(first));
            if (second >= 0) {
                bytes += char(second);
            }
            // Alone, between letters, and before a lead byte.
            for (const QByteArray& text :
                 {bytes, "a" + bytes + "b", bytes + "\x81", bytes + "\xb0\xa1"}) {
                if (decodeGbk(text) != convertersReading(text)) {
                    ++differences;
                    ADD_FAILURE() << hex(text) << " reads as " << units(decodeGbk(text))
                                  << "instead of " << units(convertersReading(text));
                }
            }
        }
    }
}

TEST(GbkText, ReadsRandomBytesAsTheConverterDoes) {
    std::mt19937 random(936);
    // Mostly bytes above 0x7F, where a lead byte meets every kind of byte after it.
    std::uniform_int_distribution<int> length(1, 16);
    std::uniform_int_distribution<int> byte(0, 0x17F);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        for (int n = length(random); n > 0; --n) {
            const int drawn = byte(random);
            bytes += char(drawn > 0xFF ? 0x80 + drawn % 0x80 : drawn);
        }
        ASSERT_EQ(decodeGbk(bytes), convertersReading(bytes)) << hex(bytes);
    }
}

TEST(GbkText, WritesEveryCharacterAsTheConverterDoes) {
    ASSERT_TRUE(QStringEncoder("GBK").isValid());
    int differences = 0;
    for (int character = 0; character <= 0xFFFF && differences < 10; ++character) {
        const QChar unit{char16_t(character)};
        if (unit.isHighSurrogate()) {
            continue; // below, with what follows it
        }
        for (const QString& text : {QString(unit), "a" + QString(unit) + "b"}) {
            if (encodeGbk(text) != convertersWriting(text) ||
                fitsGbk(text) != convertersFit(text)) {
                ++differences;
                ADD_FAILURE() << "U+" << std::hex << character << " is written as "
                              << hex(encodeGbk(text)) << " (fits: " << fitsGbk(text)
                              << ") instead of " << hex(convertersWriting(text))
                              << " (fits: " << convertersFit(text) << ")";
            }
        }
    }
}

TEST(GbkText, WritesWhatGbkCannotHoldAsOneQuestionMarkEach) {
    const struct {
        const char* what;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"a character beyond U+FFFF", QString::fromUtf8("a\xF0\x9F\x98\x80z"), "a?z"},
        {"a high surrogate alone", QString(u'a') + QChar(0xD83D) + u'z', "a?z"},
        {"a low surrogate alone", QString(u'a') + QChar(0xDE00) + u'z', "a?z"},
        {"a Thai letter", QString::fromUtf8("\xE0\xB8\x81"), "?"},
        {"a Chinese text", QString::fromUtf8("你好"), "\xC4\xE3\xBA\xC3"},
        {"the euro sign", QString::fromUtf8("€"), "\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeGbk(c.text), c.bytes) << c.what;
        EXPECT_EQ(fitsGbk(c.text), !c.bytes.contains('?')) << c.what;
    }
    // The converter keeps a high surrogate at the very end back for the half that would follow,
    // and so writes nothing for it; the game writes '?', as for any character GBK cannot hold.
    const QString endsHalfway = QString(u'a') + QChar(0xD83D);
    EXPECT_EQ(encodeGbk(endsHalfway), "a?");
    EXPECT_FALSE(fitsGbk(endsHalfway));
}

} // namespace
} // namespace quorndel::store
