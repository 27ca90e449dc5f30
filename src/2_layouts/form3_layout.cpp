// The rules window: the rules text in a read-only box that scrolls, and a close button.

#include "form3_ids.h"
#include "forms.h"
#include "texts.h"

namespace quorndel::layout {
namespace {

constexpr ControlRow kControls[] = {
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .place = {360, 840, 5175, 5760},
     .text = kRulesText,
     .accessibleName = "游戏规则",
     .pointer = 8,
     .tabIndex = 1,
     .locked = true,
     .foreground = rgb(128, 64, 0),
     .background = systemColour(5),
     .multiLine = true,
     .scrollBars = ScrollBars::Vertical,
     .border = Border::Sunken},
    {.name = "Command1",
     .kind = ControlKind::PictureButton,
     .place = {2280, 6720, 1215, 375},
     .accessibleName = "关闭",
     .picture = "Form3/Command1.jpg",
     .pointer = 2,
     .tabIndex = 0},
};

constexpr FormLayout kForm3{
    .window = {.name = "Form3",
               .caption = "游戏规则",
               .clientWidth = 5940,
               .clientHeight = 7110,
               .background = rgb(0, 255, 255),
               .picture = "Form3/background.gif",
               .pointer = 10,
               .font = {"宋体", 12, false},
               .reshow = Reshow::Always},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, form3::kControlNames));

} // namespace

const FormLayout& form3Layout() {
    return kForm3;
}

} // namespace quorndel::layout
