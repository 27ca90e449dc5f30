#pragma once

// Putting the game's windows where the placement rule says (placement.h), frame and title bar
// included. A desktop that frames its windows tells the frame's size only once a window is shown,
// and sometimes only once it is active: a window is placed on load for the frame that windows of
// its kind had so far, and put right once its own frame is known, unless the player has moved it
// meanwhile.

#include "2_layouts/layout_types.h"

#include <QMargins>
#include <QPoint>
#include <unordered_map>

class QWidget;

namespace quorndel::framework {

class WindowPlacement {
public:
    // Places a window just built, before it shows. `border` is its table's border style.
    void placeOnLoad(QWidget& window, layout::WindowBorder border);
    // Puts the window right once the desktop has told its frame (on a move, a show, an
    // activation), unless the player has moved it.
    void completePlacement(QWidget& window, layout::WindowBorder border);
    // Remembers the frame the desktop gives windows of this border style.
    void learnFrameMargins(const QWidget& window, layout::WindowBorder border);
    // The window is gone: it is placed no more.
    void forget(const QWidget* window) { placedOnLoad_.erase(window); }
    void forgetAll() { placedOnLoad_.clear(); }

private:
    QMargins frameMargins_[2]; // as the desktop decorates main and secondary windows
    // Windows placed on load whose own frame the desktop has not told yet: where the game last put
    // them, and how often it had to put them right once their frame was known.
    struct Placement {
        QPoint position;
        int corrections = 0;
    };
    static constexpr int kMostCorrections = 3;
    std::unordered_map<const QWidget*, Placement> placedOnLoad_;
};

} // namespace quorndel::framework
