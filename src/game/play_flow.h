#pragma once

#include "game/engine.h"

#include <QObject>

namespace quorndel::windows {
class Form;
}

namespace quorndel::game {

// The game on the main window's board: the four game commands, the digit boxes and the pictures
// that answer clicks. It keeps the state of the game across the window's unloading.
class PlayFlow : public QObject {
    Q_OBJECT
public:
    PlayFlow(windows::Form& board, RandomSource& random);

    // Attaches the game's handlers to the controls of the freshly built board.
    void connectHandlers();

private:
    windows::Form& board_;
    RandomSource& random_;
};

} // namespace quorndel::game
