// A name that no row of a window's table holds is a mistake in the code or the table: it stops
// the program at once, naming the window and the name, never a null pointer that crashes later.

#include "form.h"
#include "forms.h"
#include "window_manager.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace quorndel;

namespace {

// Each case runs in a child process of its own, with a toolkit of its own.
template <class Steps> void withToolkit(Steps steps) {
    int argc = 1;
    char name[] = "control_names_test";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    framework::WindowManager windows;
    steps(windows);
}

constexpr layout::ControlRow kOrphan[] = {
    {.name = "Label1", .kind = layout::ControlKind::Label, .parent = "Fra_missing"},
};
constexpr layout::FormLayout kOrphanWindow{
    .window = {.name = "FormX", .caption = "x", .clientWidth = 1500, .clientHeight = 1500},
    .controls = kOrphan,
};

TEST(ControlNamesDeathTest, AnUnknownControlStopsAtOnce) {
    EXPECT_DEATH(withToolkit([](framework::WindowManager& windows) {
                     framework::Form help(windows, layout::form2Layout());
                     help.control(u"Comand1");
                 }),
                 "Form2: the control or menu item \"Comand1\" is not in the window's table");
}

TEST(ControlNamesDeathTest, AnUnknownMenuItemStopsAtOnce) {
    EXPECT_DEATH(withToolkit([](framework::WindowManager& windows) {
                     framework::Form board(windows, layout::form1Layout());
                     board.menuItem(u"mymusic", 11);
                 }),
                 "Form1: the control or menu item \"mymusic\\(11\\)\" is not in the window's menu");
}

TEST(ControlNamesDeathTest, AParentMissingFromTheTableStopsTheBuild) {
    EXPECT_DEATH(withToolkit([](framework::WindowManager& windows) {
                     framework::Form orphan(windows, kOrphanWindow);
                     windows.open(orphan);
                 }),
                 "FormX: the parent \"Fra_missing\" of Label1 is not an earlier control");
}

TEST(ControlNamesTest, KnownNamesOfAnUnloadedWindowAreNull) {
    withToolkit([](framework::WindowManager& windows) {
        framework::Form help(windows, layout::form2Layout());
        EXPECT_EQ(help.control(u"Command1"), nullptr);
    });
}

} // namespace
