#include "form1.h"

#include "layouts/forms.h"
#include "program.h"
#include "windows/picture_button.h"

#include <QAction>

namespace quorndel::app {

Form1::Form1(Program& program)
    : Form(program.windows(), layout::form1Layout()), program_(program),
      playFlow_(*this, program.random()) {}

void Form1::connectHandlers() {
    playFlow_.connectHandlers();
    connect(control<windows::PictureButton>(u"Command6"), &QAbstractButton::clicked, this,
            &Form1::Command6_Click);
    connect(menuItem(u"quit"), &QAction::triggered, this, &Form1::quit_Click);
}

void Form1::Form_Load() {
    // Of the eight faces only the first shows before the first game.
    for (const char16_t* name : {u"Image2", u"Image3", u"Image4", u"Image5", u"Image6"}) {
        control(name)->hide();
    }
}

void Form1::Form_Unload() {}

void Form1::quit_Click() {
    windows().endProgramNow();
}

void Form1::Command6_Click() {
    windows().endProgramNow();
}

} // namespace quorndel::app
