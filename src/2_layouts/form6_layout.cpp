// The note window: how to use the music settings, in a read-only box, and a button back to them.

#include "form6_ids.h"
#include "forms.h"
#include "texts.h"

namespace quorndel::layout {
namespace {

constexpr ControlRow kControls[] = {
    // The music settings' "说明" picture on a narrower face: its sides are cut off.
    {.name = "Command1",
     .kind = ControlKind::PictureButton,
     .place = {1920, 4320, 855, 375},
     .accessibleName = "说明",
     .picture = "Form5/Command3.jpg",
     .pointer = 2,
     .tabIndex = 0},
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .place = {120, 120, 4455, 4095},
     .text = kNoteText,
     .accessibleName = "说明",
     .pointer = 8,
     .tabIndex = 1,
     .locked = true,
     .foreground = rgb(64, 0, 0),
     .background = systemColour(5),
     .font = {"宋体", 10.5, false},
     .multiLine = true,
     .border = Border::Sunken},
};

constexpr FormLayout kForm6{
    .window = {.name = "Form6",
               .caption = "说明",
               .clientWidth = 4680,
               .clientHeight = 4755,
               .picture = "Form6/background.gif",
               .pointer = 9,
               .reshow = Reshow::Always},
    .controls = kControls,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, form6::kControlNames));

} // namespace

const FormLayout& form6Layout() {
    return kForm6;
}

} // namespace quorndel::layout
