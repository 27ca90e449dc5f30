#pragma once

#include "form.h"
#include "form3_ids.h"

namespace quorndel::windows {

class GameWindows;

// The rules of the game, to read and scroll.
class Form3 : public framework::FormOf<layout::form3::Control> {
    Q_OBJECT
public:
    explicit Form3(GameWindows& game);

    void Command1_Click(); // close

protected:
    void connectHandlers() override;

private:
    GameWindows& game_;
};

} // namespace quorndel::windows
