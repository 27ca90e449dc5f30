#pragma once

#include "2_layouts/form6_ids.h"
#include "4_framework/form.h"

namespace quorndel::windows {

class GameWindows;

// The note on the music settings: how to add and delete tunes. However it is closed, it leads
// back to the music settings window, except when the main window is closing everything.
class Form6 : public framework::FormOf<layout::form6::Control> {
    Q_OBJECT
public:
    explicit Form6(GameWindows& game);

    void Form_Unload() override;
    void Command1_Click(); // back to the music settings

protected:
    void connectHandlers() override;

private:
    GameWindows& game_;
};

} // namespace quorndel::windows
