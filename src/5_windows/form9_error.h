#pragma once

#include "2_layouts/form9_ids.h"
#include "4_framework/form.h"

namespace quorndel::windows {

class GameWindows;

// The error window, the last step of the store reset: it stands alone, says that the settings
// were missing or changed and have been repaired, and offers to restart the game or to close it.
class Form9 : public framework::FormOf<layout::form9::Control> {
    Q_OBJECT
public:
    explicit Form9(GameWindows& game);

    void Command1_Click(); // restart
    void Command2_Click(); // close

protected:
    void connectHandlers() override;

private:
    GameWindows& game_;
};

} // namespace quorndel::windows
