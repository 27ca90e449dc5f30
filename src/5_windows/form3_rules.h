#pragma once

#include "2_layouts/form3_ids.h"
#include "4_framework/form.h"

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
