#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace quorndel::framework {

// The icon of every window of the game: app.ico, with the larger drawings of app@2x.ico for dense
// screens, as the toolkit makes an icon (QIcon) of the two files.
//
// On a screen of one device pixel to the point its drawings are the copies decoded when the game
// was built (see decoded_picture.h), held in the order and at the sizes the toolkit's icon (QIcon)
// of the files holds them, so the window manager is given the very same drawings. Any other size or
// mode is left to that icon itself, read from the files when first asked for; a dense screen takes
// it from the start.
QIcon windowIcon();

// The drawings decoded when the game was built, in their order; empty where there are none.
QList<QImage> decodedWindowIconDrawings();

} // namespace quorndel::framework
