/*
 * Two scene windows share one class; each scene names its layout, the main window's menu item for
 * itself and the one for its partner. Command1 swaps to the partner scene and adjusts both items,
 * Command2 closes, and unloading re-enables the scene's own item.
 */
#include "form7_form8_scenes.h"

#include "app/form1.h"
#include "app/program.h"
#include "layouts/forms.h"
#include "picture_button.h"

#include <QAction>

namespace quorndel::windows {

SceneForm::SceneForm(app::Program& program, const Scene& scene)
    : Form(program.windows(), scene.layout), program_(program), scene_(scene) {}

void SceneForm::connectHandlers() {
    connect(control<PictureButton>(u"Command1"), &QAbstractButton::clicked, this,
            &SceneForm::Command1_Click);
    connect(control<PictureButton>(u"Command2"), &QAbstractButton::clicked, this,
            &SceneForm::Command2_Click);
}

void SceneForm::Form_Deactivate() {
    windows().reshow(*this);
}

void SceneForm::Form_Unload() {
    setMenuItemEnabled(scene_.menuItem, true);
}

// Re-enables this scene's item and disables the partner's, since the partner is about to be open,
// then opens it before closing this one.
void SceneForm::Command1_Click() {
    setMenuItemEnabled(scene_.menuItem, true);
    setMenuItemEnabled(scene_.otherMenuItem, false);
    windows().open(*other_);
    windows().close(*this);
}

void SceneForm::Command2_Click() {
    windows().close(*this);
}

void SceneForm::setMenuItemEnabled(const char16_t* item, bool enabled) {
    // When the main window is being closed with the scenes, its menu is already on its way out.
    if (QAction* action = program_.form1().menuItem(item)) {
        action->setEnabled(enabled);
    }
}

// Form7 and Form8 mirror each other: each one's own item is the other's partner item.
Form7::Form7(app::Program& program)
    : SceneForm(program, {layout::form7Layout(), u"mGreen", u"mRedBlue"}) {}

Form8::Form8(app::Program& program)
    : SceneForm(program, {layout::form8Layout(), u"mRedBlue", u"mGreen"}) {}

} // namespace quorndel::windows
