#pragma once

// Form9, error after repairing the settings: the ids of its controls, in the order of its
// layout table.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_FORM9_CONTROLS(control) \
    control(Command2) control(Command1) control(Label1)
// clang-format on

namespace quorndel::layout::form9 {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_FORM9_CONTROLS)
using MenuItem = NoMenuItem;

} // namespace quorndel::layout::form9
