// The main window's table against facts of the board that a slip in the table would break.

#include "2_layouts/forms.h"
#include "support/tab_stops.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quorndel::layout;

namespace {

// Looks a control up in the main window's table; a missing name throws, so callers get a reference
// only to a real row.
const ControlRow& control(std::string_view name) {
    const ControlRow* found = form1Layout().find(name);
    if (found == nullptr) {
        // Stops the test here, reported as a failure naming the control.
        throw std::runtime_error("no control " + std::string(name));
    }
    return *found;
}

} // namespace

TEST(Form1Layout, ClientAreaIsTheDesignedBoard) {
    const WindowSettings& window = form1Layout().window;
    // Sizes and places are kept in twips and compared here through twipsToPixels, so the
    // expectations read as pixels on the board.
    EXPECT_EQ(twipsToPixels(window.clientWidth), 363);
    EXPECT_EQ(twipsToPixels(window.clientHeight), 311);
    EXPECT_EQ(window.caption, "Quorndel V1.3 Tumbo版");
    EXPECT_EQ(window.border, WindowBorder::FixedSingle);
}

TEST(Form1Layout, DigitBoxesStandInARowOfOneCharacterLockedBoxes) {
    const char* boxes[] = {"Text2", "Text3", "Text4", "Text5"};
    // The boxes stand 56 pixels apart and are 41 wide, leaving a 15-pixel gap between neighbours.
    const int lefts[] = {136, 192, 248, 304};
    for (int i = 0; i < 4; ++i) {
        const ControlRow& box = control(boxes[i]);
        EXPECT_EQ(twipsToPixels(box.place.left), lefts[i]) << boxes[i];
        EXPECT_EQ(twipsToPixels(box.place.top), 152) << boxes[i];
        EXPECT_EQ(twipsToPixels(box.place.width), 41) << boxes[i];
        EXPECT_EQ(box.maxLength, 1) << boxes[i];
        EXPECT_TRUE(box.locked) << boxes[i];
        // The locked boxes share the background given by systemColour(17), the same colour that
        // 0x80000011 maps to in the colour test.
        EXPECT_EQ(box.background, systemColour(17)) << boxes[i];
    }
}

TEST(Form1Layout, TabOrderRunsFromStartThroughTheBoxesToTheMusicButtons) {
    const std::vector<std::string> expected = {
        "Command1", "Text2",    "Text3",    "Text4", "Text5",    "Command2", "Command3",
        "Command4", "Command5", "Command6", "Text1", "Command7", "Command8"};
    // The list must match as a whole, so adding, dropping or reordering a tab stop fails alike.
    EXPECT_EQ(quorndel::testing::tabStopNames(form1Layout()), expected);
}

TEST(Form1Layout, StackingPutsMessagesOverTheirPicturesAndThoseOverTheBox) {
    // Table order is the stacking order, with an earlier row drawn over a later one.
    std::vector<std::string_view> stacking;
    for (const ControlRow& row : form1Layout().controls) {
        stacking.push_back(row.name);
    }
    // A name missing from the table gets the position one past the last row, below everything
    // listed.
    const auto position = [&](std::string_view name) {
        return std::find(stacking.begin(), stacking.end(), name) - stacking.begin();
    };
    EXPECT_LT(position("gameover"), position("Image9"));
    EXPECT_LT(position("Image10"), position("Image9"));
    EXPECT_LT(position("Image9"), position("Label1"));
    EXPECT_LT(position("Image3"), position("Image1"));
    EXPECT_LT(position("Text1"), position("congming")); // windowed controls over windowless ones
}

TEST(Form1Layout, OnlyTheWelcomePictureAndTheTwoFirstFacesStartVisible) {
    for (const ControlRow& row : form1Layout().controls) {
        if (row.kind == ControlKind::Image) {
            // Every Image row is checked, so any picture not named here must start hidden.
            const bool shown = row.name == "Image1" || row.name == "Image3" || row.name == "Image9";
            EXPECT_EQ(row.visible, shown) << row.name;
        }
    }
    for (const char* message : {"congming", "jiushi", "biehuixin", "shuzi", "daanshi", "gameover",
                                "wocishu", "ci", "niyicaile", "Label1"}) {
        EXPECT_FALSE(control(message).visible) << message;
    }
}

TEST(Form1Layout, MenuHasHiddenMusicSlotsAndTheGameCommandsDisabled) {
    int hiddenSlots = 0;
    for (const MenuRow& item : form1Layout().menu) {
        if (item.name == "mymusic") {
            // Only index 0 of the mymusic array is visible; the rest are counted as hidden slots,
            // and there must be ten of them.
            EXPECT_EQ(item.visible, item.index == 0) << item.index;
            hiddenSlots += item.visible ? 0 : 1;
        }
        // Only these three items are checked for being disabled; the enabled state of other items
        // is not tested here.
        if (item.name == "key" || item.name == "ok" || item.name == "no") {
            EXPECT_FALSE(item.enabled) << item.name;
        }
    }
    EXPECT_EQ(hiddenSlots, 10);
}

TEST(Form1Layout, ShortcutsBelongToTheirItems) {
    const std::pair<const char*, const char*> expected[] = {
        {"newg", "Ctrl+N"},   {"key", "Ctrl+A"},      {"quit", "Ctrl+Q"},    {"ok", "Ctrl+Y"},
        {"no", "Ctrl+X"},     {"gametext", "Ctrl+Z"}, {"gengxin", "Ctrl+J"}, {"guanyu", "Ctrl+G"},
        {"mGreen", "Ctrl+C"}, {"mRedBlue", "Ctrl+H"},
    };
    for (const auto& [name, shortcut] : expected) {
        const auto& menu = form1Layout().menu;
        const std::string_view wanted = name;
        const auto item = std::find_if(menu.begin(), menu.end(),
                                       [wanted](const MenuRow& m) { return m.name == wanted; });
        // ASSERT ends this test at a missing item before the end iterator is dereferenced.
        ASSERT_NE(item, menu.end()) << name;
        EXPECT_EQ(item->shortcut, shortcut) << name;
    }
}

TEST(Colours, WindowColourNumbersReadBlueGreenRed) {
    // Colour numbers keep red in the low byte and blue in the high one, so 0x80FF gives red 255
    // and green 128. 0x80000011 is not read as bytes but as systemColour(17).
    EXPECT_EQ(colourFromNumber(0xFF0000), rgb(0, 0, 255));
    EXPECT_EQ(colourFromNumber(0xFF), rgb(255, 0, 0));
    EXPECT_EQ(colourFromNumber(0x80FF), rgb(255, 128, 0));
    EXPECT_EQ(colourFromNumber(0x80000011), systemColour(17));
}
