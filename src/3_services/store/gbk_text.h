// Conversion between the game's texts and GBK (code page 936), the encoding of every settings
// file. Qt reaches GBK through its ICU-backed converters.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorndel::store {

// Whether GBK can be encoded and decoded here; without it no settings file can be read or written.
bool gbkCodecAvailable();

// Bytes that are not valid GBK (a lead byte without a fitting trail byte, also at the very end)
// become U+FFFD replacement characters, without an error, as the game always did with damaged
// files. Requires gbkCodecAvailable().
QString decodeGbk(const QByteArray& bytes);

// A character GBK cannot hold (an emoji, say) is written as '?': the file stays one valid record
// whose other characters are kept, and '?' is no delimiter of the record format, so the damage
// stays inside that one character. Requires gbkCodecAvailable().
QByteArray encodeGbk(const QString& text);

// Whether GBK holds every character of the text, so it comes back from a settings file as it
// went in. Requires gbkCodecAvailable().
bool fitsGbk(const QString& text);

} // namespace quorndel::store
