// Decodes one of the game's pictures when the game is built, into the form the game reads without
// decoding (see src/4_framework/decoded_picture.h).
//
// Usage: decode_picture PICTURE OUTPUT
//        decode_picture --icon ICON OUTPUT
//
// The picture is read by the image readers the game itself would read it with, so the pixels the
// game copies from OUTPUT are the ones it would decode from PICTURE. With --icon, every drawing
// the toolkit's icon (QIcon) of the file holds is kept, in its order: of several drawings of one
// size, the one of the most colours, where the file first has that size. Exits 1 when the picture
// cannot be read or OUTPUT cannot be written.
#include "4_framework/decoded_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

// The colour depth an icon file gave a drawing before it was read into 32 bits.
int originalDepth(const QImage& drawing) {
    const QString depth = drawing.text(QStringLiteral("_q_icoOrigDepth"));
    return depth.isEmpty() ? 32 : depth.toInt();
}

QList<QImage> iconDrawings(QImageReader& reader) {
    QList<QImage> drawings;
    for (bool more = true; more;) {
        const QImage drawing = reader.read();
        if (!drawing.size().isValid()) {
            break;
        }
        more = reader.jumpToNextImage();
        const auto same = std::find_if(drawings.begin(), drawings.end(), [&](const QImage& kept) {
            return kept.size() == drawing.size();
        });
        if (same == drawings.end()) {
            drawings.append(drawing);
        } else if (originalDepth(drawing) > originalDepth(*same)) {
            *same = drawing;
        }
    }
    return drawings;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv); // the image readers are plugins, found through it
    QStringList arguments = application.arguments().mid(1);
    const bool icon = !arguments.isEmpty() && arguments.first() == QLatin1String("--icon");
    if (icon) {
        arguments.removeFirst();
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: decode_picture [--icon] PICTURE OUTPUT\n");
        return 2;
    }
    const QString& picture = arguments[0];
    const QString& output = arguments[1];
    QImageReader reader(picture);
    const QList<QImage> images = icon ? iconDrawings(reader) : QList<QImage>{reader.read()};
    if (images.isEmpty() || images.first().isNull()) {
        std::fprintf(stderr, "decode_picture: %s: %s\n", qPrintable(picture),
                     qPrintable(reader.errorString()));
        return 1;
    }
    QSaveFile file(output);
    if (!QDir().mkpath(QFileInfo(output).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(quorndel::framework::encodeDecodedPictures(images)) < 0 || !file.commit()) {
        std::fprintf(stderr, "decode_picture: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
