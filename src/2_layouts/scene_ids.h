#pragma once

// Form7 and Form8, the two maze scenes, have one table shape: the ids of their controls, in the
// order of their layout tables.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_SCENE_CONTROLS(control) \
    control(Command2) control(Command1) control(Image1)
// clang-format on

namespace quorndel::layout::scene {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_SCENE_CONTROLS)
using MenuItem = NoMenuItem;

} // namespace quorndel::layout::scene
