#pragma once

// The menu bar of a window, built from its table's menu rows.

#include "2_layouts/layout_types.h"

#include <vector>

class QAction;

namespace quorndel::framework {

class FormWindow;

// Builds the menus of `layout` on the window's menu bar, with their captions, access keys,
// shortcuts, check marks and states, and keeps their shortcuts working while a menu is open.
// Returns the items by their rows in the menu table; none for a window without a menu.
std::vector<QAction*> buildMenu(const layout::FormLayout& layout, FormWindow& window);

} // namespace quorndel::framework
