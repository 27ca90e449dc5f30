// Conversion between the game's texts and GBK (code page 936), the encoding of every settings
// file. The tables are the toolkit's GBK converter's (QStringDecoder, QStringEncoder), read off it
// when the game is built: the game reads and writes every byte as that converter does, without
// loading it (and the large library behind it) as it starts, and on a toolkit built without one.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorndel::store {

// Bytes that are not valid GBK (a lead byte without a fitting trail byte, also at the very end)
// become U+FFFD replacement characters, without an error, as the game always did with damaged
// files.
QString decodeGbk(const QByteArray& bytes);

// A character GBK cannot hold (an emoji, say, or half of one) is written as '?': the file stays
// one valid record whose other characters are kept, and '?' is no delimiter of the record format,
// so the damage stays inside that one character.
QByteArray encodeGbk(const QString& text);

// Whether GBK holds every character of the text, so it comes back from a settings file as it
// went in.
bool fitsGbk(const QString& text);

} // namespace quorndel::store
