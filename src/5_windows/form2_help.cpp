/*
 * Shows a help launcher with four buttons. Three of them work through the game's window manager:
 * two replace this window with the rules or the About window, and one closes it. The fourth opens
 * the download page and leaves the launcher open.
 */
#include "form2_help.h"

#include "2_layouts/forms.h"
#include "3_services/desktop/download_page.h"
#include "4_framework/window_manager.h"
#include "form3_rules.h"
#include "form4_about.h"
#include "game_windows.h"

namespace quorndel::windows {

Form2::Form2(GameWindows& game)
    : FormOf(game.manager().handlers(), layout::form2Layout()), game_(game) {}

void Form2::connectHandlers() {
    onClick(Control::Command1, [this] { Command1_Click(); });
    onClick(Control::Command2, [this] { Command2_Click(); });
    onClick(Control::Command3, [this] { Command3_Click(); });
    onClick(Control::Command4, [this] { Command4_Click(); });
}

void Form2::Command1_Click() {
    // The rules window is opened before this launcher closes. Closing the rules window does not
    // reopen the launcher.
    game_.manager().open(game_.form3());
    game_.manager().close(*this);
}

void Form2::Command2_Click() {
    game_.manager().open(game_.form4());
    game_.manager().close(*this);
}

void Form2::Command3_Click() {
    game_.manager().close(*this);
}

// The launcher stays open while the desktop service opens the download page with the game's links.
void Form2::Command4_Click() {
    desktop::openDownloadPage(game_.links());
}

} // namespace quorndel::windows
