#pragma once

namespace quorndel::app {

// The game's windows place themselves by the rule and take the front back when they must; on
// Wayland the compositor places every window and may refuse to activate one. So, unless the player
// has chosen a platform (QT_QPA_PLATFORM), the game asks the toolkit for X11 first, which a Wayland
// session offers through Xwayland, and for Wayland only where no X display can be reached.
//
// Made before the application object and ended right after it: the choice reaches the toolkit,
// and the programs the game starts (a browser, a mail program) see the player's own environment.
class X11FirstUnlessChosen {
public:
    X11FirstUnlessChosen();
    ~X11FirstUnlessChosen();

    X11FirstUnlessChosen(const X11FirstUnlessChosen&) = delete;
    X11FirstUnlessChosen& operator=(const X11FirstUnlessChosen&) = delete;

private:
    bool asked_ = false;
};

} // namespace quorndel::app
