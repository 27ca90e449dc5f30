#include "form3_rules.h"

#include "forms.h"
#include "game_windows.h"
#include "window_manager.h"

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
