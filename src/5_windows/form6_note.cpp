#include "form6_note.h"

#include "2_layouts/forms.h"
#include "4_framework/window_manager.h"
#include "5_windows/form1/form1.h"
#include "form5_music_settings.h"
#include "game_windows.h"

namespace quorndel::windows {

Form6::Form6(GameWindows& game)
    : FormOf(game.manager().handlers(), layout::form6Layout()), game_(game) {}

void Form6::connectHandlers() {
    onClick(Control::Command1, [this] { Command1_Click(); });
}

void Form6::Form_Unload() {
    // When the main window closes, it closes the music settings before this window; opening them
    // again then would leave a window behind after the game has ended.
    if (game_.form1().isLoaded() && !game_.form1().isUnloading()) {
        game_.manager().open(game_.form5());
    }
}

void Form6::Command1_Click() {
    game_.manager().open(game_.form5());
    game_.manager().close(*this);
}

} // namespace quorndel::windows
