/*
 * The rules window, whose one button closes it; losing activation asks the window manager to
 * reshow it.
 */
#include "form3_rules.h"

#include "app/program.h"
#include "layouts/forms.h"
#include "picture_button.h"

namespace quorndel::windows {

Form3::Form3(app::Program& program) : Form(program.windows(), layout::form3Layout()) {}

void Form3::connectHandlers() {
    // Connected on every build, since each load makes fresh controls.
    connect(control<PictureButton>(u"Command1"), &QAbstractButton::clicked, this,
            &Form3::Command1_Click);
}

void Form3::Form_Deactivate() {
    windows().reshow(*this);
}

void Form3::Command1_Click() {
    windows().close(*this);
}

} // namespace quorndel::windows
