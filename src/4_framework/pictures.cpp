/*
 * Loads the compiled-in pictures, taking the "@2x" drawing on a dense screen where one exists.
 * loadPicture() and pictureRoom() make the same choice, so a picture's measured room matches the
 * pixmap it loads as. Each lookup reads the copy decoded at build time first, and only then the
 * resource file itself.
 */
#include "pictures.h"

#include "decoded_picture.h"

#include <QGuiApplication>
#include <QImageReader>

namespace quorndel::framework {
namespace {

QString twiceAsLarge(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? path + u"@2x"_qs : path.left(dot) + u"@2x"_qs + path.mid(dot);
}

// The picture `path` (":/Form1/background.gif") as the build decoded it, where it did: empty
// otherwise.
QByteArrayView decodedAtBuild(const QString& path) {
    return unpackedResource(u":/decoded/"_qs + path.mid(2));
}

QPixmap readPicture(const QString& path) {
    const QImage decoded = readDecodedPicture(decodedAtBuild(path));
    // The same conversion the file's own loading would make of the same image.
    return decoded.isNull() ? QPixmap(path) : QPixmap::fromImage(decoded);
}

QSize pictureSize(const QString& path) {
    const QSize decoded = decodedPictureSize(decodedAtBuild(path));
    return decoded.isValid() ? decoded : QImageReader(path).size();
}

} // namespace

bool denseScreen() {
    // This is false before the application exists, so only the plain pictures are taken then.
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0;
}

QPixmap loadPicture(const QString& path) {
    const QString resource = u":/"_qs + path;
    if (denseScreen()) {
        QPixmap sharp = readPicture(twiceAsLarge(resource));
        if (!sharp.isNull()) {
            // A ratio of 2 makes roomOf() give half the pixel size, the same room as the plain
            // drawing.
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return readPicture(resource);
}

QSize pictureRoom(const QString& path) {
    const QString resource = u":/"_qs + path;
    if (denseScreen()) {
        const QSize sharp = pictureSize(twiceAsLarge(resource));
        if (sharp.isValid()) {
            // A 64x40 "@2x" drawing reports 32x20, the room roomOf() gives the pixmap loaded for
            // it.
            return (QSizeF(sharp) / 2.0).toSize();
        }
    }
    return pictureSize(resource);
}

} // namespace quorndel::framework
