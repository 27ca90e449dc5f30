#include "form9_error.h"

#include "2_layouts/forms.h"
#include "4_framework/window_manager.h"
#include "5_windows/form1/form1.h"
#include "game_windows.h"

namespace quorndel::windows {

Form9::Form9(GameWindows& game)
    : FormOf(game.manager().handlers(), layout::form9Layout()), game_(game) {}

void Form9::connectHandlers() {
    onClick(Control::Command1, [this] { Command1_Click(); });
    onClick(Control::Command2, [this] { Command2_Click(); });
}

void Form9::Command1_Click() {
    // The main window loads afresh and reads the repaired settings. Should its start fail again,
    // the store reset abandons this handler right there: the error window stays, and the player
    // can try once more or close.
    game_.manager().open(game_.form1());
    game_.manager().close(*this);
}

void Form9::Command2_Click() {
    game_.manager().close(*this); // no window is left, so the program ends
}

} // namespace quorndel::windows
