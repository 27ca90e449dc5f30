#pragma once

#include "2_layouts/layout_types.h"

#include <vector>

class QAction;
class QObject;

namespace quorndel::framework {

class FormWindow;

// What building a window from its layout table produced: the window, its controls by their rows
// in the table (a widget, or a timer), and its menu items by their rows in the menu table.
struct BuiltForm {
    FormWindow* window = nullptr;
    std::vector<QObject*> controls;
    std::vector<QAction*> menuItems;
};

// Builds the window in the initial state its table gives. The window is not shown.
BuiltForm buildForm(const layout::FormLayout& layout);

} // namespace quorndel::framework
