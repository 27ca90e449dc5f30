/*
 * Shows the rules of the game in a window. Its only button, Command1, closes the window through
 * the game's window manager.
 */
#include "form3_rules.h"

#include "2_layouts/forms.h"
#include "4_framework/window_manager.h"
#include "game_windows.h"

namespace quorndel::windows {

Form3::Form3(GameWindows& game)
    : FormOf(game.manager().handlers(), layout::form3Layout()), game_(game) {}

void Form3::connectHandlers() {
    onClick(Control::Command1, [this] { Command1_Click(); });
}

void Form3::Command1_Click() {
    game_.manager().close(*this);
}

} // namespace quorndel::windows
