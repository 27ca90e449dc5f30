#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace quorndel::framework {

// Whether the screen has more than one device pixel to the point: the drawings made at twice the
// size are taken then.
bool denseScreen();

// A picture of the game, by its path among the compiled-in pictures ("Form1/Command1.jpg"). On a
// screen of more than one device pixel to the point, the drawing made at twice the size
// ("Form1/Command1@2x.jpg") is taken where there is one: it takes the same room as the plain
// one, with twice the detail. The game's layout is the same at every ratio. A picture the build
// decoded beforehand (see decoded_picture.h) is copied instead of decoded.
QPixmap loadPicture(const QString& path);

// The room the picture loadPicture() gives for `path` takes, known without decoding it (from the
// header of its file, or of its copy decoded when the game was built); invalid where there is no
// such picture.
QSize pictureRoom(const QString& path);

// The room a picture takes on the window, in the window's own units.
inline QSize roomOf(const QPixmap& picture) {
    return picture.deviceIndependentSize().toSize();
}

} // namespace quorndel::framework
