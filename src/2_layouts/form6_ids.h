#pragma once

// Form6, note on the music settings: the ids of its controls, in the order of its layout table.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_FORM6_CONTROLS(control) \
    control(Command1) control(Text1)
// clang-format on

namespace quorndel::layout::form6 {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_FORM6_CONTROLS)
using MenuItem = NoMenuItem;

} // namespace quorndel::layout::form6
