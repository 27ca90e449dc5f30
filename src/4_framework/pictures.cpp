#include "pictures.h"

#include <QGuiApplication>

namespace quorndel::framework {
namespace {

QString twiceAsLarge(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? path + u"@2x"_qs : path.left(dot) + u"@2x"_qs + path.mid(dot);
}

} // namespace

QPixmap loadPicture(const QString& path) {
    const QString resource = u":/"_qs + path;
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(twiceAsLarge(resource));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(resource);
}

} // namespace quorndel::framework
