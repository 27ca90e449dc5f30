// The green jungle scene: the maze picture on top, the next and close buttons in the strip below.

#include "forms.h"
#include "scene_ids.h"

namespace quorndel::layout {
namespace {

constexpr ControlRow kControls[] = {
    {.name = "Command2",
     .kind = ControlKind::PictureButton,
     .place = {3240, 5640, 1215, 375},
     .accessibleName = "关闭",
     .picture = "Form7/Command2.jpg",
     .pointer = 2,
     .tabIndex = 1},
    {.name = "Command1",
     .kind = ControlKind::PictureButton,
     .place = {1560, 5640, 1215, 375},
     .accessibleName = "下一张",
     .picture = "Form7/Command1.jpg",
     .pointer = 7,
     .tabIndex = 0},
    {.name = "Image1",
     .kind = ControlKind::Image,
     .place = {0, 0, 6000, 5550},
     .accessibleName = "绿色丛林迷宫图",
     .picture = "Form7/Image1.gif"},
};

constexpr FormLayout kForm7{
    .window = {.name = "Form7",
               .caption = "绿色丛林",
               .clientWidth = 6000,
               .clientHeight = 6030,
               .background = rgb(0, 255, 255),
               .pointer = 8,
               .reshow = Reshow::Always},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, scene::kControlNames));

} // namespace

const FormLayout& form7Layout() {
    return kForm7;
}

} // namespace quorndel::layout
