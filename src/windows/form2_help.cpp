/*
 * The help launcher window: four picture buttons open the rules or About window in its place,
 * close it, or open the download page through the program's link service.
 */
#include "form2_help.h"

#include "app/program.h"
#include "download_page.h"
#include "form3_rules.h"
#include "form4_about.h"
#include "layouts/forms.h"
#include "picture_button.h"

namespace quorndel::windows {

Form2::Form2(app::Program& program)
    : Form(program.windows(), layout::form2Layout()), program_(program) {}

void Form2::connectHandlers() {
    // Button names are paired with member handlers and connected in one loop; a connection is made
    // only when the named control exists as a PictureButton.
    const std::pair<const char16_t*, void (Form2::*)()> handlers[] = {
        {u"Command1", &Form2::Command1_Click},
        {u"Command2", &Form2::Command2_Click},
        {u"Command3", &Form2::Command3_Click},
        {u"Command4", &Form2::Command4_Click},
    };
    for (const auto& [name, handler] : handlers) {
        connect(control<PictureButton>(name), &QAbstractButton::clicked, this, handler);
    }
}

void Form2::Form_Deactivate() {
    windows().reshow(*this);
}

// Opens the next window before closing this one.
void Form2::Command1_Click() {
    windows().open(program_.form3());
    windows().close(*this);
}

void Form2::Command2_Click() {
    windows().open(program_.form4());
    windows().close(*this);
}

void Form2::Command3_Click() {
    windows().close(*this);
}

void Form2::Command4_Click() {
    openDownloadPage(program_.links());
}

} // namespace quorndel::windows
