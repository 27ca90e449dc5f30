// The music settings window: a combo box for the name of a piece of music and four picture
// buttons to add, delete, read the note and finish.

#include "form5_ids.h"
#include "forms.h"

namespace quorndel::layout {
namespace {

// Their font draws nothing: the words are on the pictures.
constexpr FontChoice kButtonFont{"宋体", 10.5, false};

constexpr ControlRow musicButton(std::string_view name, int left, int top, std::string_view words,
                                 std::string_view picture, bool enabled, int tabIndex,
                                 int pointer) {
    return {.name = name,
            .kind = ControlKind::PictureButton,
            .place = {left, top, 1095, 375},
            .accessibleName = words,
            .picture = picture,
            .pointer = pointer,
            .tabIndex = tabIndex,
            .enabled = enabled,
            .font = kButtonFont};
}

// Stacking order, topmost first. Adding and deleting wait for a name to work with.
constexpr ControlRow kControls[] = {
    musicButton("Command4", 1680, 2160, "完成", "Form5/Command4.jpg", true, 4, 3),
    musicButton("Command3", 240, 2160, "说明", "Form5/Command3.jpg", true, 3, 13),
    musicButton("Command2", 1680, 1560, "删除", "Form5/Command2.jpg", false, 2, 2),
    musicButton("Command1", 240, 1560, "添加", "Form5/Command1.jpg", false, 0, 7),
    {.name = "Combo1",
     .kind = ControlKind::ComboBox,
     .place = {240, 960, 2535, 300},
     .accessibleName = "音乐名字",
     .pointer = 8,
     .tabIndex = 1,
     .foreground = rgb(255, 128, 0)},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .place = {240, 240, 2535, 615},
     .text = "请选择或输入一首音乐的名字：",
     .tabIndex = 5,
     .foreground = rgb(255, 255, 255),
     .transparent = true,
     .font = {"楷体_GB2312", 14.25, true},
     .wordWrap = true},
};

constexpr FormLayout kForm5{
    .window = {.name = "Form5",
               .caption = "音乐设定",
               .clientWidth = 3030,
               .clientHeight = 2835,
               .picture = "Form5/background.gif",
               .pointer = 12,
               .reshow = Reshow::AsItDecides},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, form5::kControlNames));

} // namespace

const FormLayout& form5Layout() {
    return kForm5;
}

} // namespace quorndel::layout
