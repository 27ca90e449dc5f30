#include "gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quorndel::store {
namespace {

constexpr const char* kGbk = "GBK";

} // namespace

bool gbkCodecAvailable() {
    return QStringEncoder(kGbk).isValid() && QStringDecoder(kGbk).isValid();
}

QString decodeGbk(const QByteArray& bytes) {
    // A lead byte at the very end would wait inside the decoder for a trail byte that never comes
    // and be lost. An LF after the bytes can never be a trail byte, so it turns such a lead byte
    // into U+FFFD; the LF itself comes out last and is dropped again.
    QStringDecoder decoder(kGbk);
    QString text = decoder.decode(bytes + '\n');
    Q_ASSERT(text.endsWith(u'\n'));
    text.chop(1);
    return text;
}

QByteArray encodeGbk(const QString& text) {
    QStringEncoder encoder(kGbk);
    return encoder.encode(text);
}

bool fitsGbk(const QString& text) {
    QStringEncoder encoder(kGbk, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && decodeGbk(bytes) == text;
}

} // namespace quorndel::store
