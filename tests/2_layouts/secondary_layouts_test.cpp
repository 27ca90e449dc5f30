// The tables of the eight secondary windows against facts of the windows that a slip in a table
// would break.

#include "2_layouts/forms.h"
#include "2_layouts/texts.h"
#include "support/tab_stops.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quorndel::layout;

namespace {

// Names a secondary window beside the function that returns its table.
struct Window {
    const char* name;
    const FormLayout& (*layout)();
};

// The order Form2 to Form9 matters: the expected arrays in the caption and focus tests are indexed
// in step with it.
const Window kWindows[] = {
    {"Form2", form2Layout}, {"Form3", form3Layout}, {"Form4", form4Layout}, {"Form5", form5Layout},
    {"Form6", form6Layout}, {"Form7", form7Layout}, {"Form8", form8Layout}, {"Form9", form9Layout},
};

// A missing control throws instead of yielding a null row; unlike the main-window lookup, the
// table to search is passed in.
const ControlRow& control(const FormLayout& layout, std::string_view name) {
    const ControlRow* found = layout.find(name);
    if (found == nullptr) {
        // Stops the test here, reported as a failure naming the control.
        throw std::runtime_error("no control " + std::string(name));
    }
    return *found;
}

// Splits only on CR LF, so a lone CR or LF stays inside a line for the bare-break check to find. A
// trailing CR LF adds no empty line, so a CR LF b CR LF gives two lines, a and b.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            result.emplace_back(text); // a last line without its CR LF
            break;
        }
        result.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return result;
}

// The pictures live in the assets folder beside the sources.
const std::filesystem::path kAssets =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";

} // namespace

TEST(SecondaryLayouts, WindowsHaveTheirCaptionsAndClientSizes) {
    struct Expected {
        const char* caption;
        int width;
        int height;
    };
    // Rows follow kWindows order, and sizes are in pixels.
    const Expected expected[] = {
        {"帮助", 152, 200}, {"游戏规则", 396, 474}, {"关于", 348, 188},     {"音乐设定", 202, 189},
        {"说明", 312, 317}, {"绿色丛林", 400, 402}, {"红蓝密室", 688, 474}, {"错误", 370, 130},
    };
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        const WindowSettings& window = kWindows[i].layout().window;
        EXPECT_EQ(window.name, kWindows[i].name);
        EXPECT_EQ(window.caption, expected[i].caption) << kWindows[i].name;
        // A width that is a whole number of pixels in twips means the pixel check below hides no
        // rounding remainder.
        EXPECT_EQ(window.clientWidth % kTwipsPerPixel, 0) << kWindows[i].name;
        EXPECT_EQ(twipsToPixels(window.clientWidth), expected[i].width) << kWindows[i].name;
        EXPECT_EQ(twipsToPixels(window.clientHeight), expected[i].height) << kWindows[i].name;
        EXPECT_EQ(window.border, WindowBorder::FixedDialog) << kWindows[i].name;
        EXPECT_TRUE(kWindows[i].layout().menu.empty()) << kWindows[i].name;
    }
}

TEST(SecondaryLayouts, EveryPictureNamedIsAnAsset) {
    // ASSERT stops the test if the folder is missing, rather than failing every file check.
    ASSERT_TRUE(std::filesystem::is_directory(kAssets)) << kAssets;
    int pictures = 0;
    for (const Window& window : kWindows) {
        const FormLayout& layout = window.layout();
        if (!layout.window.picture.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / layout.window.picture))
                << layout.window.picture;
            ++pictures;
        }
        for (const ControlRow& row : layout.controls) {
            const bool needsPicture =
                row.kind == ControlKind::PictureButton || row.kind == ControlKind::Image;
            // Picture buttons and images must name a picture, and every other kind must leave it
            // empty.
            EXPECT_EQ(row.picture.empty(), !needsPicture) << window.name << " " << row.name;
            if (!row.picture.empty()) {
                EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / row.picture)) << row.picture;
                ++pictures;
            }
        }
    }
    // Twenty-five pictures in all; adding or dropping one in any table changes the count.
    EXPECT_EQ(pictures, 6 + 17 + 2); // backgrounds, buttons, mazes
}

TEST(SecondaryLayouts, ControlsWithoutCaptionHaveSpokenNames) {
    for (const Window& window : kWindows) {
        std::vector<std::string_view> names;
        for (const ControlRow& row : window.layout().controls) {
            // A control needs a caption or a spoken name; either one is enough.
            EXPECT_FALSE(row.text.empty() && row.accessibleName.empty())
                << window.name << " " << row.name;
            names.push_back(row.name);
        }
        // After sorting, equal names sit together, so adjacent_find returning end means no name
        // repeats within a window.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << window.name;
    }
}

TEST(SecondaryLayouts, ControlsFitTheirWindowOrPanelExceptTheWideMaze) {
    for (const Window& window : kWindows) {
        const FormLayout& layout = window.layout();
        for (const ControlRow& row : layout.controls) {
            // Controls inside a frame are measured against the frame's width and height, so their
            // places count from the frame and not the window.
            int width = layout.window.clientWidth;
            int height = layout.window.clientHeight;
            if (!row.parent.empty()) {
                const ControlRow& frame = control(layout, row.parent);
                width = frame.place.width;
                height = frame.place.height;
            }
            const bool fits = row.place.left >= 0 && row.place.top >= 0 &&
                              row.place.left + row.place.width <= width &&
                              row.place.top + row.place.height <= height;
            // Form8's Image1 is the one control that must not fit; the check after the loop pins
            // its overhang at 2 pixels.
            const bool wideMaze = window.name == std::string_view("Form8") && row.name == "Image1";
            EXPECT_EQ(fits, !wideMaze) << window.name << " " << row.name;
        }
    }
    EXPECT_EQ(twipsToPixels(control(form8Layout(), "Image1").place.width) -
                  twipsToPixels(form8Layout().window.clientWidth),
              2);
}

TEST(SecondaryLayouts, FocusStartsOnTheFirstEnabledControlInTabOrder) {
    const char* expected[] = {"Command1", "Command1", "Command1", "Combo1",
                              "Command1", "Command1", "Command1", "Command1"};
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        const FormLayout& layout = kWindows[i].layout();
        // If no tab stop is enabled, first stays empty and the comparison fails.
        std::string first;
        for (const std::string& name : quorndel::testing::tabStopNames(layout)) {
            if (control(layout, name).enabled) {
                first = name;
                break;
            }
        }
        EXPECT_EQ(first, expected[i]) << kWindows[i].name;
    }
}

TEST(SecondaryLayouts, HelpButtonsTabTopToBottom) {
    const std::vector<std::string> expected = {"Command1", "Command2", "Command4", "Command3"};
    EXPECT_EQ(quorndel::testing::tabStopNames(form2Layout()), expected);
    // Starting below zero lets the first button pass with any top of 0 or more; each next top must
    // be strictly greater, that is, lower on screen.
    int previousTop = -1;
    for (const std::string& name : expected) {
        const int top = control(form2Layout(), name).place.top;
        EXPECT_GT(top, previousTop) << name;
        previousTop = top;
    }
}

TEST(SecondaryLayouts, MusicSettingsStartWithAddAndDeleteDisabled) {
    for (const ControlRow& row : form5Layout().controls) {
        // Every other control of the music window must start enabled.
        const bool disabled = row.name == "Command1" || row.name == "Command2";
        EXPECT_EQ(row.enabled, !disabled) << row.name;
    }
    const ControlRow& combo = control(form5Layout(), "Combo1");
    EXPECT_EQ(combo.kind, ControlKind::ComboBox);
    EXPECT_TRUE(combo.text.empty());
}

TEST(SecondaryLayouts, EveryParentIsAPanelListedBeforeItsControls) {
    for (const auto& window : kWindows) {
        const auto& controls = window.layout().controls;
        for (auto it = controls.begin(); it != controls.end(); ++it) {
            if (it->parent.empty()) {
                continue;
            }
            // The search stops at the control itself, so a parent listed later counts as missing.
            const auto parent = std::find_if(
                controls.begin(), it, [&](const ControlRow& c) { return c.name == it->parent; });
            ASSERT_NE(parent, it) << window.name << " " << it->name << " names no earlier parent";
            EXPECT_EQ(parent->kind, ControlKind::Frame) << window.name << " " << it->name;
        }
    }
}

TEST(SecondaryLayouts, AboutPanelHoldsTheDetailsAfterItself) {
    const auto& controls = form4Layout().controls;
    const auto frame = std::find_if(controls.begin(), controls.end(),
                                    [](const ControlRow& c) { return c.name == "Fra_inform"; });
    ASSERT_NE(frame, controls.end());
    EXPECT_EQ(frame->kind, ControlKind::Frame);
    int children = 0;
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        if (it->parent == "Fra_inform") {
            // Iterators into one vector compare by position, so each child must come after the
            // frame.
            EXPECT_GT(it, frame) << it->name;
            ++children;
        }
    }
    EXPECT_EQ(children, 11);
    // The children follow the panel without a gap, and the product name is the last control.
    EXPECT_TRUE(std::all_of(frame + 1, frame + 1 + children,
                            [](const ControlRow& c) { return c.parent == "Fra_inform"; }));
    EXPECT_EQ(controls.back().name, "Lab_softname");
    EXPECT_TRUE(controls.back().parent.empty());
}

TEST(SecondaryLayouts, AboutValuesAreReadOnlyAndOutOfTabOrder) {
    const std::pair<const char*, std::string_view> boxes[] = {
        {"Txt_myname", kAuthorName}, {"Txt_group", kStudioName}, {"Txt_qq", kQqNumber}};
    for (const auto& [name, value] : boxes) {
        // Each box must show its value as a locked, flat text box that tabbing skips.
        const ControlRow& box = control(form4Layout(), name);
        EXPECT_EQ(box.kind, ControlKind::TextBox) << name;
        EXPECT_EQ(box.text, value) << name;
        EXPECT_TRUE(box.locked) << name;
        EXPECT_FALSE(box.tabStop) << name;
        EXPECT_EQ(box.border, Border::Flat) << name;
    }
    // Only Command1 may be a tab stop in this window.
    EXPECT_EQ(quorndel::testing::tabStopNames(form4Layout()), std::vector<std::string>{"Command1"});
}

TEST(SecondaryLayouts, AboutLinksShowTheirAddressesAndSizeThemselves) {
    const std::pair<const char*, std::string_view> links[] = {{"Txt_email", kEmailAddress},
                                                              {"Txt_homepage", kHomepageAddress}};
    for (const auto& [name, address] : links) {
        const ControlRow& link = control(form4Layout(), name);
        EXPECT_EQ(link.kind, ControlKind::Label) << name;
        EXPECT_EQ(link.text, address) << name;
        EXPECT_TRUE(link.autoSize) << name;
        EXPECT_FALSE(link.transparent) << name;
        EXPECT_EQ(link.foreground, rgb(0, 0, 255)) << name;
        EXPECT_EQ(link.background, rgb(255, 255, 0)) << name;
    }
}

TEST(WindowTexts, RulesHaveThirtyLinesEndingInCrLf) {
    const std::vector<std::string> rules = lines(kRulesText);
    // Because lines() drops the final CR LF rather than adding an empty line, 30 is the exact line
    // count.
    ASSERT_EQ(rules.size(), 30u);
    EXPECT_TRUE(kRulesText.ends_with("\r\n"));
    EXPECT_EQ(rules[14], std::string(10, ' ') + "“9364 1A2B”");
    EXPECT_EQ(rules[0], "① 按“开始”键开始游戏（电脑将随机产生");
    EXPECT_EQ(rules[29], "⑧按“退出”键退出游戏。");
    // Indices are zero-based, while the messages print the one-based line number.
    for (const std::size_t blank : {3u, 5u, 9u, 16u, 21u, 25u, 28u}) {
        EXPECT_TRUE(rules[blank].empty()) << blank + 1;
    }
    EXPECT_EQ(control(form3Layout(), "Text1").text, kRulesText);
}

TEST(WindowTexts, NoteHasThirteenLinesUnderAnIndentedTitle) {
    const std::vector<std::string> note = lines(kNoteText);
    ASSERT_EQ(note.size(), 13u);
    EXPECT_TRUE(kNoteText.ends_with("\r\n"));
    EXPECT_EQ(note[0], std::string(14, ' ') + "音乐设定说明");
    for (std::size_t i = 1; i < note.size(); i += 2) {
        EXPECT_TRUE(note[i].empty()) << i + 1;
        EXPECT_FALSE(note[i + 1].empty()) << i + 2;
    }
    EXPECT_EQ(control(form6Layout(), "Text1").text, kNoteText);
}

TEST(WindowTexts, TextsUseNoBareLineBreaksAndTheErrorIsOneParagraph) {
    // Joining the lines removes every CR LF pair; any CR or LF left over is a bare break.
    for (const std::string_view text : {kRulesText, kNoteText, kErrorMessage}) {
        std::string stripped;
        for (const std::string& line : lines(text)) {
            stripped += line;
        }
        EXPECT_EQ(stripped.find_first_of("\r\n"), std::string::npos) << text;
    }
    // One line means the message holds no CR LF, or only a trailing one.
    EXPECT_EQ(lines(kErrorMessage).size(), 1u);
    EXPECT_TRUE(kErrorMessage.starts_with("对您产生的不便，"));
    EXPECT_TRUE(kErrorMessage.ends_with("手动重启游戏。谢谢！"));
    EXPECT_EQ(control(form9Layout(), "Label1").text, kErrorMessage);
}
