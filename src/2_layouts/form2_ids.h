#pragma once

// Form2, help launcher: the ids of its controls, in the order of its layout table.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_FORM2_CONTROLS(control) \
    control(Command1) control(Command2) control(Command4) control(Command3)
// clang-format on

namespace quorndel::layout::form2 {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_FORM2_CONTROLS)
using MenuItem = NoMenuItem;

} // namespace quorndel::layout::form2
