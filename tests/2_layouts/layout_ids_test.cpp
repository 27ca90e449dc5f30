// Each window's ids name the rows of its table, one id per row, in order; and the check the
// tables are built with refuses a table that has drifted from its ids.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form2_ids.h"
#include "2_layouts/form3_ids.h"
#include "2_layouts/form4_ids.h"
#include "2_layouts/form5_ids.h"
#include "2_layouts/form6_ids.h"
#include "2_layouts/form9_ids.h"
#include "2_layouts/forms.h"
#include "2_layouts/scene_ids.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

using namespace quorndel::layout;

namespace {

// Pairs a window's table with its id lists; an empty menu span stands for a window with no menu
// ids.
struct WindowIds {
    const FormLayout& layout;
    std::span<const std::string_view> controls;
    std::span<const std::string_view> menu;
};

TEST(LayoutIdsTest, EveryWindowsIdsNameItsRowsInOrder) {
    // Form7 and Form8 both use the scene ids, so their two tables must list the same control names
    // in the same order.
    const WindowIds windows[] = {
        {form1Layout(), form1::kControlNames, form1::kMenuItemNames},
        {form2Layout(), form2::kControlNames, {}},
        {form3Layout(), form3::kControlNames, {}},
        {form4Layout(), form4::kControlNames, {}},
        {form5Layout(), form5::kControlNames, {}},
        {form6Layout(), form6::kControlNames, {}},
        {form7Layout(), scene::kControlNames, {}},
        {form8Layout(), scene::kControlNames, {}},
        {form9Layout(), form9::kControlNames, {}},
    };
    for (const WindowIds& window : windows) {
        SCOPED_TRACE(std::string(window.layout.window.name));
        // ASSERT stops on a size mismatch, so the row loop never indexes past the table.
        ASSERT_EQ(window.layout.controls.size(), window.controls.size());
        for (std::size_t row = 0; row < window.controls.size(); ++row) {
            EXPECT_EQ(window.layout.controls[row].name, window.controls[row]) << "row " << row;
        }
        // controlsFollow and menuFollows must also accept each real table, not only the sample
        // tables in the next test.
        EXPECT_TRUE(controlsFollow(window.layout.controls, window.controls));
        EXPECT_TRUE(menuFollows(window.layout.menu, window.menu));
    }
    // An id names the same row both ways.
    EXPECT_EQ(nameOf(form1::Timer1), "Timer1");
    // Timer1 used as an index picks the row named Timer1, so an id serves both as a name through
    // nameOf and as a row position.
    EXPECT_EQ(form1Layout().controls[form1::Timer1].name, "Timer1");
    EXPECT_EQ(nameOf(form1::mymusic), "mymusic");
}

TEST(LayoutIdsTest, ATableThatDriftedFromItsIdsIsRefused) {
    // Only names are set; every other field keeps its default.
    constexpr ControlRow kRows[] = {{.name = "Command1"}, {.name = "Text1"}};
    constexpr std::string_view kRight[] = {"Command1", "Text1"};
    constexpr std::string_view kSwapped[] = {"Text1", "Command1"};
    constexpr std::string_view kMisspelt[] = {"Command1", "Txet1"};
    constexpr std::string_view kOneMore[] = {"Command1", "Text1", "Label1"};
    EXPECT_TRUE(controlsFollow(kRows, kRight));
    EXPECT_FALSE(controlsFollow(kRows, kSwapped));
    EXPECT_FALSE(controlsFollow(kRows, kMisspelt));
    // One id too many fails as well, so a missing row is caught besides a wrong order or spelling.
    EXPECT_FALSE(controlsFollow(kRows, kOneMore));

    // The items of a control array share one id.
    constexpr MenuRow kMenu[] = {{.name = "tool"},
                                 {.name = "song", .index = 0},
                                 {.name = "song", .index = 1},
                                 {.name = "set"}};
    // Rows that share a name and differ only in index take one id; naming such an array once per
    // row, or leaving it out, is refused.
    constexpr std::string_view kItems[] = {"tool", "song", "set"};
    constexpr std::string_view kItemMissing[] = {"tool", "song"};
    constexpr std::string_view kItemPerRow[] = {"tool", "song", "song", "set"};
    EXPECT_TRUE(menuFollows(kMenu, kItems));
    EXPECT_FALSE(menuFollows(kMenu, kItemMissing));
    EXPECT_FALSE(menuFollows(kMenu, kItemPerRow));
}

} // namespace
