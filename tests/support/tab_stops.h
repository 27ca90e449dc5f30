#pragma once

#include "2_layouts/tab_order.h"

#include <string>
#include <vector>

namespace quorndel::testing {

// The names of the controls Tab visits in a window, in order.
inline std::vector<std::string> tabStopNames(const layout::FormLayout& layout) {
    std::vector<std::string> names;
    for (const layout::ControlRow* row : layout::tabOrder(layout)) {
        names.emplace_back(row->name);
    }
    return names;
}

} // namespace quorndel::testing
