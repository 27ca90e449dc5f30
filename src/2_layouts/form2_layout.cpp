// The help window: a column of four picture buttons that open the rules, the About window and the
// download page, or close the window.

#include "form2_ids.h"
#include "forms.h"

namespace quorndel::layout {
namespace {

constexpr ControlRow helpButton(std::string_view name, int top, std::string_view words,
                                std::string_view picture, int tabIndex, int pointer) {
    return {.name = name,
            .kind = ControlKind::PictureButton,
            .place = {180, top, 1935, 495},
            .accessibleName = words,
            .picture = picture,
            .pointer = pointer,
            .tabIndex = tabIndex};
}

// Top to bottom; the buttons do not overlap.
constexpr ControlRow kControls[] = {
    helpButton("Command1", 180, "游戏规则", "Form2/Command1.jpg", 0, 2),
    helpButton("Command2", 900, "关于", "Form2/Command2.jpg", 1, 5),
    helpButton("Command4", 1620, "检查更新", "Form2/Command4.jpg", 2, 3),
    helpButton("Command3", 2340, "关闭", "Form2/Command3.jpg", 3, 2),
};

constexpr FormLayout kForm2{
    .window = {.name = "Form2",
               .caption = "帮助",
               .clientWidth = 2280,
               .clientHeight = 3000,
               .picture = "Form2/background.gif",
               .pointer = 9,
               .font = {"宋体", 14.25, true},
               .reshow = Reshow::Always},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, form2::kControlNames));

} // namespace

const FormLayout& form2Layout() {
    return kForm2;
}

} // namespace quorndel::layout
