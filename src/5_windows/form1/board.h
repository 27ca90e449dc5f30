#pragma once

#include "2_layouts/form1_ids.h"
#include "4_framework/form.h"

namespace quorndel::windows {

// The main window as its controllers (the play flow, the digit boxes, the music) see it: a form
// whose controls and menu items are named by the ids of its table.
using Board = framework::FormOf<layout::form1::Control, layout::form1::MenuItem>;

} // namespace quorndel::windows
