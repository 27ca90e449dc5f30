// Writes the game's GBK tables when the game is built (see src/3_services/store/gbk_text.h), read
// off the toolkit's own GBK converter (QStringDecoder, QStringEncoder), so that the game reads and
// writes every byte as that converter did, without loading it as it starts.
//
// Usage: gbk_tables OUTPUT
//
// Checks as it goes that the converter reads GBK as the game's reader does: a byte above 0x7F
// that is no lead byte stands for one character, and a lead byte with the byte after it either
// for one character, or, alone, for U+FFFD, the byte after it then read anew. Exits 1 when the
// converter is missing, reads any byte otherwise, or OUTPUT cannot be written.
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* kGbk = "GBK";
constexpr int kFirstLead = 0x81;
constexpr int kLastLead = 0xFE;

// The converter's reading of the bytes followed by a line feed, which ends any character a lead
// byte at the very end would begin; the line feed itself is taken off again. Bytes that are not
// GBK read as U+FFFD.
std::optional<QString> read(const QByteArray& bytes) {
    QStringDecoder decoder(kGbk);
    QString text = decoder.decode(bytes + '\n');
    if (!text.endsWith(u'\n')) {
        return std::nullopt;
    }
    text.chop(1);
    return text;
}

bool fail(const QString& what) {
    std::fprintf(stderr, "gbk_tables: %s\n", qPrintable(what));
    return false;
}

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' '));
}

// Bytes 0x80..0xFF read alone: a character, or U+FFFD for a lead byte with nothing after it.
bool writeAlone(QByteArray& out) {
    out += "inline constexpr char16_t kAlone[128] = {";
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QByteArray bytes(1, char(byte));
        const std::optional<QString> text = read(bytes);
        if (!text || text->size() != 1) {
            return fail("byte " + hex(bytes) + " does not read as one character");
        }
        out += QByteArray::number(text->at(0).unicode()) + ',';
    }
    out += "};\n";
    return true;
}

// Each lead byte with each byte after it: the character the pair stands for, or 0 where the lead
// byte reads alone as U+FFFD and the byte after it is read anew.
bool writePairs(QByteArray& out) {
    out += "inline constexpr char16_t kPairs[" + QByteArray::number(kLastLead - kFirstLead + 1) +
           "][256] = {\n";
    for (int lead = kFirstLead; lead <= kLastLead; ++lead) {
        out += '{';
        for (int second = 0; second <= 0xFF; ++second) {
            const QByteArray bytes = QByteArray(1, char(lead)) + char(second);
            const std::optional<QString> pair = read(bytes);
            const std::optional<QString> secondAlone = read(QByteArray(1, char(second)));
            if (!pair || !secondAlone) {
                return fail("bytes " + hex(bytes) + " do not read");
            }
            if (pair->size() == 1 && !pair->at(0).isSurrogate()) {
                out += QByteArray::number(pair->at(0).unicode()) + ',';
            } else if (*pair == QChar(QChar::ReplacementCharacter) + *secondAlone) {
                out += "0,";
            } else {
                return fail("bytes " + hex(bytes) + " read neither as one character nor as a " +
                            "lone lead byte");
            }
        }
        out += "},\n";
    }
    out += "};\n";
    return true;
}

// Every character above U+007F the converter does not write as '?', in order, with its bytes:
// two bytes as one number, lead byte first, one byte below 0x100, or 0 for an invisible character
// left out of the text. Surrogates are not listed: a character beyond U+FFFF is one GBK cannot
// hold.
bool writeEncodings(QByteArray& out) {
    out += "inline constexpr Encoding kEncodings[] = {\n";
    int count = 0;
    for (int character = 0x80; character <= 0xFFFF; ++character) {
        const QChar unit{char16_t(character)};
        if (unit.isSurrogate()) {
            continue;
        }
        QStringEncoder encoder(kGbk);
        const QByteArray bytes = encoder.encode(QString(unit));
        int value = 0;
        if (encoder.hasError()) {
            if (bytes == "?") {
                continue; // GBK cannot hold it
            }
            if (!bytes.isEmpty()) {
                return fail(QStringLiteral("U+%1 fails as %2, not as '?' or nothing")
                                .arg(character, 4, 16, QChar(u'0'))
                                .arg(hex(bytes)));
            }
            // An invisible character GBK cannot hold, such as the soft hyphen, is left out.
        } else if (bytes.size() == 1 && uchar(bytes[0]) >= 0x80) {
            value = uchar(bytes[0]);
        } else if (bytes.size() == 2 && uchar(bytes[0]) >= kFirstLead &&
                   uchar(bytes[0]) <= kLastLead) {
            value = uchar(bytes[0]) << 8 | uchar(bytes[1]);
        } else {
            return fail(QStringLiteral("U+%1 is written as %2")
                            .arg(character, 4, 16, QChar(u'0'))
                            .arg(hex(bytes)));
        }
        out += '{' + QByteArray::number(character) + ',' + QByteArray::number(value) + "},";
        if (++count % 8 == 0) {
            out += '\n';
        }
    }
    out += "};\n";
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gbk_tables OUTPUT\n");
        return 2;
    }
    if (!QStringDecoder(kGbk).isValid() || !QStringEncoder(kGbk).isValid()) {
        fail("the toolkit has no GBK converter");
        return 1;
    }
    QByteArray out =
        "// Written by the build from the toolkit's GBK converter (tools/gbk_tables.cpp).\n";
    if (!writeAlone(out) || !writePairs(out) || !writeEncodings(out)) {
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        fail("cannot write " + file.fileName());
        return 1;
    }
    return 0;
}
