// Decodes one of the game's pictures when the game is built, into the form the game reads without
// decoding (see src/4_framework/decoded_picture.h).
//
// Usage: decode_picture PICTURE OUTPUT
//
// The picture is read by the image readers the game itself would read it with, so the pixels the
// game copies from OUTPUT are the ones it would decode from PICTURE. Exits 1 when the picture
// cannot be read or OUTPUT cannot be written.
#include "decoded_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv); // the image readers are plugins, found through it
    if (argc != 3) {
        std::fprintf(stderr, "usage: decode_picture PICTURE OUTPUT\n");
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QImageReader reader(picture);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "decode_picture: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QSaveFile file(output);
    if (!QDir().mkpath(QFileInfo(output).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(quorndel::framework::encodeDecodedPicture(image)) < 0 || !file.commit()) {
        std::fprintf(stderr, "decode_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
