#pragma once

#include <QCursor>

namespace quorndel::framework {

// Pointer picture 1..14 as a mouse cursor, its hot spot at the centre of the picture.
QCursor pointerCursor(int number);

} // namespace quorndel::framework
