// The red-blue room scene: the maze picture on top, the previous and close buttons below it.

#include "forms.h"
#include "scene_ids.h"

namespace quorndel::layout {
namespace {

constexpr ControlRow kControls[] = {
    // The same close picture as the green jungle's.
    {.name = "Command2",
     .kind = ControlKind::PictureButton,
     .place = {5400, 6720, 1215, 375},
     .accessibleName = "关闭",
     .picture = "Form7/Command2.jpg",
     .pointer = 2,
     .tabIndex = 1},
    {.name = "Command1",
     .kind = ControlKind::PictureButton,
     .place = {3720, 6720, 1215, 375},
     .accessibleName = "上一张",
     .picture = "Form8/Command1.jpg",
     .pointer = 7,
     .tabIndex = 0},
    // Two pixels wider than the window: its right edge is cut off.
    {.name = "Image1",
     .kind = ControlKind::Image,
     .place = {0, 0, 10350, 6630},
     .accessibleName = "红蓝密室迷宫图",
     .picture = "Form8/Image1.gif"},
};

constexpr FormLayout kForm8{
    .window = {.name = "Form8",
               .caption = "红蓝密室",
               .clientWidth = 10320,
               .clientHeight = 7110,
               .background = rgb(128, 255, 255),
               .pointer = 8,
               .reshow = Reshow::Always},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, scene::kControlNames));

} // namespace

const FormLayout& form8Layout() {
    return kForm8;
}

} // namespace quorndel::layout
