// The error window after the settings were repaired: the apology and the restart and close
// buttons.

#include "form9_ids.h"
#include "forms.h"
#include "texts.h"

namespace quorndel::layout {
namespace {

constexpr ControlRow kControls[] = {
    {.name = "Command2",
     .kind = ControlKind::PictureButton,
     .place = {3000, 1560, 1335, 375},
     .accessibleName = "关闭",
     .picture = "Form9/Command2.jpg",
     .pointer = 2,
     .tabIndex = 2},
    {.name = "Command1",
     .kind = ControlKind::PictureButton,
     .place = {1200, 1560, 1335, 375},
     .accessibleName = "重启游戏",
     .picture = "Form9/Command1.jpg",
     .pointer = 7,
     .tabIndex = 1},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .place = {240, 120, 5175, 1215},
     .text = kErrorMessage,
     .tabIndex = 0,
     .foreground = rgb(255, 255, 255),
     .transparent = true,
     .font = {"宋体", 12, true},
     .wordWrap = true},
};

constexpr FormLayout kForm9{
    .window = {.name = "Form9",
               .caption = "错误",
               .clientWidth = 5550,
               .clientHeight = 1950,
               .picture = "Form9/background.gif",
               .pointer = 14},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, form9::kControlNames));

} // namespace

const FormLayout& form9Layout() {
    return kForm9;
}

} // namespace quorndel::layout
