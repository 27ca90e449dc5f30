#pragma once

#include <QCursor>
#include <map>

namespace quorndel::framework {

// Pointer picture 1..14 as a mouse cursor, its hot spot at the centre of the picture.
QCursor pointerCursor(int number);

// The pointers of one window while it is built: each picture is decoded once, however many of
// the window's controls show it.
class WindowPointers {
public:
    const QCursor& cursor(int number);

private:
    std::map<int, QCursor> made_;
};

} // namespace quorndel::framework
