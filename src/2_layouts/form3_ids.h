#pragma once

// Form3, rules: the ids of its controls, in the order of its layout table.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_FORM3_CONTROLS(control) \
    control(Text1) control(Command1)
// clang-format on

namespace quorndel::layout::form3 {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_FORM3_CONTROLS)
using MenuItem = NoMenuItem;

} // namespace quorndel::layout::form3
