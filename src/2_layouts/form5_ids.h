#pragma once

// Form5, music settings: the ids of its controls, in the order of its layout table.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_FORM5_CONTROLS(control) \
    control(Command4) control(Command3) control(Command2) control(Command1) control(Combo1) \
    control(Label1)
// clang-format on

namespace quorndel::layout::form5 {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_FORM5_CONTROLS)
using MenuItem = NoMenuItem;

} // namespace quorndel::layout::form5
