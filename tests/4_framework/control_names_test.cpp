// A menu item of a control array asked for by an index the menu does not hold, or a table whose
// control names a parent it does not hold, is a mistake in the code or the table: it stops the
// program at once, naming the window and the item, never a null pointer that crashes later. (A
// control or menu item is named by its id, so a misspelt name does not compile at all.)

#include "2_layouts/form1_ids.h"
#include "2_layouts/form2_ids.h"
#include "2_layouts/forms.h"
#include "4_framework/form.h"
#include "4_framework/window_manager.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace quorndel;

namespace {

using Board = framework::FormOf<layout::form1::Control, layout::form1::MenuItem>;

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

TEST(ControlNamesDeathTest, AnUnknownMenuItemStopsAtOnce) {
    EXPECT_DEATH(withToolkit([](framework::WindowManager& windows) {
                     Board board(windows.handlers(), layout::form1Layout());
                     board.menuItem(layout::form1::mymusic, 11);
                 }),
                 "Form1: the menu item \"mymusic\\(11\\)\" is not in the window's menu");
}

TEST(ControlNamesDeathTest, AParentMissingFromTheTableStopsTheBuild) {
    EXPECT_DEATH(withToolkit([](framework::WindowManager& windows) {
                     framework::FormOf<layout::NoMenuItem> orphan(windows.handlers(),
                                                                  kOrphanWindow);
                     windows.open(orphan);
                 }),
                 "FormX: the parent \"Fra_missing\" of Label1 is not an earlier control");
}

TEST(ControlNamesTest, KnownNamesOfAnUnloadedWindowAreNull) {
    withToolkit([](framework::WindowManager& windows) {
        framework::FormOf<layout::form2::Control> help(windows.handlers(), layout::form2Layout());
        EXPECT_EQ(help.control(layout::form2::Command1), nullptr);
    });
}

} // namespace
