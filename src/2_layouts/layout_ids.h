#pragma once

// Compile-time identities of a window's controls and menu items. Each window lists the names of
// its table's rows once, in the table's order; that list makes an enum, whose values are the rows'
// places in the table, and the names themselves. The window code and the tests name a control by
// its enum value, so a misspelt control does not compile; the control keeps its name from the
// table as its object name and in its handlers' names.

#include "layout_types.h"

#include <span>
#include <string_view>

// The enum `Type` and its names `k<Type>Names`, from a list `LIST(entry)` that calls
// `entry(name)` for each name in order; `nameOf(id)` gives an id's name back.
#define QUORNDEL_LAYOUT_ID(name) name,
#define QUORNDEL_LAYOUT_ID_NAME(name) #name,
#define QUORNDEL_LAYOUT_IDS(Type, LIST)                                                            \
    enum Type : int { LIST(QUORNDEL_LAYOUT_ID) };                                                  \
    inline constexpr std::string_view k##Type##Names[] = {LIST(QUORNDEL_LAYOUT_ID_NAME)};          \
    constexpr std::string_view nameOf(Type id) {                                                   \
        return k##Type##Names[id];                                                                 \
    }

namespace quorndel::layout {

// A window without a menu bar.
enum NoMenuItem : int {};

// True when the table's rows are named as the ids, one row per id, in order.
constexpr bool controlsFollow(std::span<const ControlRow> rows,
                              std::span<const std::string_view> names) {
    if (rows.size() != names.size()) {
        return false;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].name != names[row]) {
            return false;
        }
    }
    return true;
}

// True when the menu's items are named as the ids, in order; the items of a control array share
// one id and stand together.
constexpr bool menuFollows(std::span<const MenuRow> rows, std::span<const std::string_view> names) {
    std::size_t id = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row > 0 && rows[row].name == rows[row - 1].name && rows[row].index > 0) {
            continue; // the next item of the same array
        }
        if (id == names.size() || rows[row].name != names[id]) {
            return false;
        }
        ++id;
    }
    return id == names.size();
}

} // namespace quorndel::layout
