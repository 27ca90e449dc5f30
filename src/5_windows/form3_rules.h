#pragma once

#include "form.h"

namespace quorndel::windows {

class GameWindows;

// The rules of the game, to read and scroll.
class Form3 : public framework::Form {
    Q_OBJECT
public:
    explicit Form3(GameWindows& game);

    void Command1_Click(); // close

protected:
    void connectHandlers() override;
};

} // namespace quorndel::windows
