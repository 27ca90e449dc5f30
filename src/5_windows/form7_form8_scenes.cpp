/*
 * Runs two scene windows from one class, SceneForm. Each scene holds its own main-menu item and
 * the other scene's item. Command1 swaps to the other scene held in other_, and Command2 just
 * closes. Form7 and Form8 differ only in their layout and in the mirrored pair of menu items.
 */
#include "form7_form8_scenes.h"

#include "2_layouts/forms.h"
#include "4_framework/window_manager.h"
#include "5_windows/form1/form1.h"
#include "game_windows.h"

#include <QAction>

namespace quorndel::windows {

SceneForm::SceneForm(GameWindows& game, const Scene& scene)
    : FormOf(game.manager().handlers(), scene.layout), game_(game), scene_(scene) {}

void SceneForm::connectHandlers() {
    onClick(Control::Command1, [this] { Command1_Click(); });
    onClick(Control::Command2, [this] { Command2_Click(); });
}

void SceneForm::Form_Unload() {
    setMenuItemEnabled(scene_.menuItem, true);
}

void SceneForm::Command1_Click() {
    // The item of the scene being left becomes usable again. The other scene's item is disabled
    // because that scene is now about to open.
    setMenuItemEnabled(scene_.menuItem, true);
    setMenuItemEnabled(scene_.otherMenuItem, false);
    game_.manager().open(*other_);
    game_.manager().close(*this);
}

void SceneForm::Command2_Click() {
    game_.manager().close(*this);
}

void SceneForm::setMenuItemEnabled(layout::form1::MenuItem item, bool enabled) {
    // When the main window is being closed with the scenes, its menu is already on its way out.
    if (QAction* action = game_.form1().menuItem(item)) {
        action->setEnabled(enabled);
    }
}

// Form7 owns the mGreen item and disables mRedBlue when it swaps; Form8 is the mirror of this.
Form7::Form7(GameWindows& game)
    : SceneForm(game, {layout::form7Layout(), Form1::MenuItem::mGreen, Form1::MenuItem::mRedBlue}) {
}

Form8::Form8(GameWindows& game)
    : SceneForm(game, {layout::form8Layout(), Form1::MenuItem::mRedBlue, Form1::MenuItem::mGreen}) {
}

} // namespace quorndel::windows
