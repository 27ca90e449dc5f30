#pragma once

// Form4, About: the ids of its controls, in the order of its layout table.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_FORM4_CONTROLS(control) \
    control(Command1) control(Fra_inform) control(Txt_myname) control(Txt_qq) \
    control(Txt_group) control(Txt_email) control(Txt_homepage) control(Lab_any) \
    control(Lab_myname) control(Lab_qq) control(Lab_email) control(Lab_group) control(Lab_date) \
    control(Lab_softname)
// clang-format on

namespace quorndel::layout::form4 {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_FORM4_CONTROLS)
using MenuItem = NoMenuItem;

} // namespace quorndel::layout::form4
