// The About window: the product name over a yellow panel with our studio's details, two link
// labels and the date, and a close button below.

#include "form4_ids.h"
#include "forms.h"
#include "texts.h"

namespace quorndel::layout {
namespace {

constexpr FontChoice kDetailFont{"宋体", 10.5, false};
constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

// A read-only value on the panel: selectable, never edited, skipped by Tab.
constexpr ControlRow valueBox(std::string_view name, Place place, std::string_view value,
                              std::string_view accessibleName, int tabIndex) {
    return {.name = name,
            .kind = ControlKind::TextBox,
            .place = place,
            .parent = "Fra_inform",
            .text = value,
            .accessibleName = accessibleName,
            .tabIndex = tabIndex,
            .tabStop = false,
            .locked = true,
            .background = kYellow,
            .font = kDetailFont,
            .border = Border::Flat};
}

// An address that opens when clicked; the label takes the width of its text.
constexpr ControlRow linkLabel(std::string_view name, Place place, std::string_view address,
                               int tabIndex) {
    return {.name = name,
            .kind = ControlKind::Label,
            .place = place,
            .parent = "Fra_inform",
            .text = address,
            .tabIndex = tabIndex,
            .foreground = kBlue,
            .background = kYellow,
            .font = kDetailFont,
            .autoSize = true};
}

// A caption on the panel; the yellow shows through it.
constexpr ControlRow caption(std::string_view name, Place place, std::string_view words,
                             int tabIndex, FontChoice font = kDetailFont) {
    return {.name = name,
            .kind = ControlKind::Label,
            .place = place,
            .parent = "Fra_inform",
            .text = words,
            .tabIndex = tabIndex,
            .transparent = true,
            .font = font};
}

// Like caption(), with the window-text and window-background system colours of its own.
constexpr ControlRow systemCaption(std::string_view name, Place place, std::string_view words,
                                   int tabIndex, FontChoice font = kDetailFont) {
    ControlRow row = caption(name, place, words, tabIndex, font);
    row.foreground = systemColour(8);
    row.background = systemColour(5);
    return row;
}

// Stacking order, topmost first. The panel comes before the controls it holds, which follow it
// in their own stacking order.
constexpr ControlRow kControls[] = {
    {.name = "Command1",
     .kind = ControlKind::PictureButton,
     .place = {2040, 2430, 1095, 375},
     .accessibleName = "关闭",
     .picture = "Form4/Command1.jpg",
     .pointer = 2,
     .tabIndex = 0},
    {.name = "Fra_inform",
     .kind = ControlKind::Frame,
     .place = {90, 330, 5055, 2055},
     .accessibleName = "作者信息",
     .tabIndex = 1,
     .background = kYellow,
     .border = Border::Single},
    valueBox("Txt_myname", {1140, 330, 675, 195}, kAuthorName, "作者", 4),
    valueBox("Txt_qq", {1140, 990, 1035, 195}, kQqNumber, "QQ号码", 3),
    valueBox("Txt_group", {1140, 690, 1515, 210}, kStudioName, "组织", 2),
    linkLabel("Txt_email", {1140, 1290, 1260, 210}, kEmailAddress, 13),
    linkLabel("Txt_homepage", {1140, 1620, 2730, 210}, kHomepageAddress, 12),
    systemCaption("Lab_any", {120, 1650, 915, 195}, "个人主页：", 11, FontChoice{}),
    caption("Lab_myname", {450, 330, 555, 195}, "作者:", 9),
    caption("Lab_qq", {660, 990, 315, 255}, "QQ:", 8),
    caption("Lab_email", {240, 1305, 855, 195}, "E-mail:", 7),
    systemCaption("Lab_group", {450, 675, 555, 195}, "组织:", 6),
    caption("Lab_date", {4080, 1830, 915, 195}, kReleaseDate, 5, FontChoice{}),
    {.name = "Lab_softname",
     .kind = ControlKind::Label,
     .place = {1380, 75, 2595, 315},
     .text = kProductName,
     .tabIndex = 10,
     .foreground = rgb(0, 64, 0),
     .transparent = true,
     .font = {"宋体", 12, true}},
};

constexpr FormLayout kForm4{
    .window = {.name = "Form4",
               .caption = "关于",
               .clientWidth = 5220,
               .clientHeight = 2820,
               .picture = "Form4/background.gif",
               .pointer = 11,
               .reshow = Reshow::Always},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, form4::kControlNames));

} // namespace

const FormLayout& form4Layout() {
    return kForm4;
}

} // namespace quorndel::layout
