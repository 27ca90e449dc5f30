#include "test_program.h"

#include "fonts.h"
#include "form1.h"
#include "form_window.h"

#include <QTest>

namespace quorndel::testing {

TestProgram::TestProgram(game::RandomSource* random) {
    framework::installFontSubstitutes();
    program_ =
        std::make_unique<app::Program>(app::ProgramServices{.links = &links, .random = random});
    program_->windows().setProgramEndAction([this] { ended = true; });
}

TestProgram::~TestProgram() = default;

void TestProgram::start() {
    program_->start();
    QWidget* window = program_->form1().window();
    if (window != nullptr) {
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
}

} // namespace quorndel::testing
