#include "pictures.h"

#include <QGuiApplication>
#include <QImageReader>

namespace quorndel::framework {
namespace {

QString twiceAsLarge(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? path + u"@2x"_qs : path.left(dot) + u"@2x"_qs + path.mid(dot);
}

bool denseScreen() {
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0;
}

} // namespace

QPixmap loadPicture(const QString& path) {
    const QString resource = u":/"_qs + path;
    if (denseScreen()) {
        QPixmap sharp(twiceAsLarge(resource));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(resource);
}

QSize pictureRoom(const QString& path) {
    const QString resource = u":/"_qs + path;
    if (denseScreen()) {
        const QSize sharp = QImageReader(twiceAsLarge(resource)).size();
        if (sharp.isValid()) {
            return (QSizeF(sharp) / 2.0).toSize();
        }
    }
    return QImageReader(resource).size();
}

} // namespace quorndel::framework
