#pragma once

// Which controls of a window the Tab key visits, and in which order.

#include "layout_types.h"

#include <vector>

namespace quorndel::layout {

// Buttons, text boxes and combo boxes can take the focus; labels, images and frames never do.
constexpr bool takesFocus(ControlKind kind) {
    return kind == ControlKind::PictureButton || kind == ControlKind::TextBox ||
           kind == ControlKind::ComboBox;
}

// The controls Tab stops at, in the order of their tab indexes. Whether a control is enabled at
// the moment is the window's business: Tab passes over a disabled one.
std::vector<const ControlRow*> tabOrder(const FormLayout& layout);

} // namespace quorndel::layout
