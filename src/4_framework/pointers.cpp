#include "pointers.h"

#include "pictures.h"

#include <QPixmap>
#include <QString>

namespace quorndel::framework {

QCursor pointerCursor(int number) {
    const QPixmap picture =
        loadPicture(QStringLiteral("pointers/pointer%1.ico").arg(number, 2, 10, QChar('0')));
    if (picture.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    // The hot spot is the centre of every pointer picture, whatever its pixel ratio.
    return QCursor(picture);
}

const QCursor& WindowPointers::cursor(int number) {
    auto made = made_.find(number);
    if (made == made_.end()) {
        made = made_.emplace(number, pointerCursor(number)).first;
    }
    return made->second;
}

} // namespace quorndel::framework
