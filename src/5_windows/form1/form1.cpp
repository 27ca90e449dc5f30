#include "form1.h"

#include "2_layouts/forms.h"
#include "3_services/desktop/download_page.h"
#include "3_services/media/tune_import.h"
#include "4_framework/window_manager.h"
#include "5_windows/form2_help.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form4_about.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form7_form8_scenes.h"
#include "5_windows/game_windows.h"

#include <QAction>

namespace quorndel::windows {

Form1::Form1(GameWindows& game)
    : FormOf(game.manager().handlers(), layout::form1Layout()), game_(game),
      playFlow_(*this, game.random()), music_(*this, game.store(), game.media()) {}

void Form1::connectHandlers() {
    playFlow_.connectHandlers();
    music_.connectHandlers();
    onCommand(Control::Command6, MenuItem::quit, [this] { quit_Click(); });
    onClick(Control::Command5, [this] { Command5_Click(); });
    onMenuClick(MenuItem::gametext, [this] { gametext_Click(); });
    onMenuClick(MenuItem::guanyu, [this] { guanyu_Click(); });
    onMenuClick(MenuItem::gengxin, [this] { gengxin_Click(); });
    onMenuClick(MenuItem::sheding, [this] { sheding_Click(); });
    onMenuClick(MenuItem::mGreen, [this] { mGreen_Click(); });
    onMenuClick(MenuItem::mRedBlue, [this] { mRedBlue_Click(); });
    onFilesDropped(&media::hasMidiFileName,
                   [this](const QStringList& files) { Form_OLEDragDrop(files); });
}

void Form1::Form_OLEDragDrop(const QStringList& files) {
    game_.manager().open(game_.form5());
    game_.form5().Form_OLEDragDrop(files);
}

void Form1::Form_Load() {
    // The window is already placed. A settings file that cannot be read stops the load here, and
    // the store reset takes over.
    music_.restoreMusic();
    // Of the eight faces only the first shows before the first game.
    for (const Control face :
         {Control::Image2, Control::Image3, Control::Image4, Control::Image5, Control::Image6}) {
        control(face)->hide();
    }
}

void Form1::Form_Activate() {
    music_.refreshMusicMenu();
}

void Form1::Form_Unload() {
    music_.closeMusic();
    // Every secondary window closes with the main window; the error window is not one of them.
    for (int number = 2; number <= 8; ++number) {
        game_.manager().close(game_.form(number));
    }
}

void Form1::quit_Click() {
    // At once: no window runs its unload handling, nothing is written.
    music_.closeMusic();
    game_.manager().endProgramNow();
}

void Form1::Command5_Click() {
    game_.manager().open(game_.form2());
}

void Form1::gametext_Click() {
    game_.manager().open(game_.form3());
}

void Form1::guanyu_Click() {
    game_.manager().open(game_.form4());
}

void Form1::gengxin_Click() {
    desktop::openDownloadPage(game_.links());
}

void Form1::sheding_Click() {
    game_.manager().open(game_.form5());
}

void Form1::mGreen_Click() {
    game_.manager().open(game_.form7());
    menuItem(MenuItem::mGreen)->setEnabled(false);
}

void Form1::mRedBlue_Click() {
    game_.manager().open(game_.form8());
    menuItem(MenuItem::mRedBlue)->setEnabled(false);
}

} // namespace quorndel::windows
