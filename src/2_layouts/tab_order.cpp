/*
 * Picks the rows of a window's table that Tab can stop at, then orders them by their tab index.
 */
#include "tab_order.h"

#include <algorithm>

namespace quorndel::layout {

std::vector<const ControlRow*> tabOrder(const FormLayout& layout) {
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : layout.controls) {
        if (takesFocus(row.kind) && row.tabIndex >= 0 && row.tabStop) {
            stops.push_back(&row);
        }
    }
    // Stable, so equal tab indexes keep table order.
    std::stable_sort(stops.begin(), stops.end(), [](const ControlRow* a, const ControlRow* b) {
        return a->tabIndex < b->tabIndex;
    });
    return stops;
}

} // namespace quorndel::layout
