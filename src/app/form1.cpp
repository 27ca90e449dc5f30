/*
 * Wires and runs the main window's handlers: its buttons and menu items open windows 2, 3, 4, 5, 7
 * and 8, hand the download page to the link opener, or end the program at once. Loading hides five
 * face images, and unloading closes the seven secondary windows. The other windows and the
 * services are reached through the Program the window is given.
 */
#include "form1.h"

#include "layouts/forms.h"
#include "program.h"
#include "windows/download_page.h"
#include "windows/form2_help.h"
#include "windows/form3_rules.h"
#include "windows/form4_about.h"
#include "windows/form7_form8_scenes.h"
#include "windows/picture_button.h"

#include <QAction>

namespace quorndel::app {

Form1::Form1(Program& program)
    : Form(program.windows(), layout::form1Layout()), program_(program),
      playFlow_(*this, program.random()) {}

void Form1::connectHandlers() {
    // The play flow connects its own controls first.
    playFlow_.connectHandlers();
    connect(control<windows::PictureButton>(u"Command5"), &QAbstractButton::clicked, this,
            &Form1::Command5_Click);
    connect(control<windows::PictureButton>(u"Command6"), &QAbstractButton::clicked, this,
            &Form1::Command6_Click);
    // Each pair names a menu item and the member its triggered signal calls, so a new menu handler
    // needs only a new pair here.
    const std::pair<const char16_t*, void (Form1::*)()> menuHandlers[] = {
        {u"quit", &Form1::quit_Click},         {u"gametext", &Form1::gametext_Click},
        {u"guanyu", &Form1::guanyu_Click},     {u"gengxin", &Form1::gengxin_Click},
        {u"sheding", &Form1::sheding_Click},   {u"mGreen", &Form1::mGreen_Click},
        {u"mRedBlue", &Form1::mRedBlue_Click},
    };
    for (const auto& [item, handler] : menuHandlers) {
        connect(menuItem(item), &QAction::triggered, this, handler);
    }
}

void Form1::Form_Load() {
    // Of the eight faces only the first shows before the first game.
    for (const char16_t* name : {u"Image2", u"Image3", u"Image4", u"Image5", u"Image6"}) {
        control(name)->hide();
    }
}

void Form1::Form_Unload() {
    // Every secondary window closes with the main window; the error window is not one of them.
    windows::Form* secondary[] = {&program_.form2(), &program_.form3(), &program_.form4(),
                                  &program_.form5(), &program_.form6(), &program_.form7(),
                                  &program_.form8()};
    for (windows::Form* form : secondary) {
        windows().close(*form);
    }
}

void Form1::quit_Click() {
    windows().endProgramNow();
}

void Form1::Command6_Click() {
    windows().endProgramNow();
}

void Form1::Command5_Click() {
    windows().open(program_.form2());
}

void Form1::gametext_Click() {
    windows().open(program_.form3());
}

void Form1::guanyu_Click() {
    windows().open(program_.form4());
}

// The update item opens no window of the game; it passes the program's link opener to the download
// page.
void Form1::gengxin_Click() {
    windows::openDownloadPage(program_.links());
}

void Form1::sheding_Click() {
    windows().open(program_.form5());
}

void Form1::mGreen_Click() {
    // The item is disabled only after the open, so a second click cannot reopen the scene while it
    // is shown.
    windows().open(program_.form7());
    menuItem(u"mGreen")->setEnabled(false);
}

void Form1::mRedBlue_Click() {
    // Same as mGreen_Click, for the red-blue scene and its item.
    windows().open(program_.form8());
    menuItem(u"mRedBlue")->setEnabled(false);
}

} // namespace quorndel::app
