#include "pointers.h"

#include <QPixmap>
#include <QString>

namespace quorndel::framework {

QCursor pointerCursor(int number) {
    const QPixmap picture(
        QStringLiteral(":/pointers/pointer%1.ico").arg(number, 2, 10, QChar('0')));
    if (picture.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

} // namespace quorndel::framework
