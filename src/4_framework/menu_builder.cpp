/*
 * Builds a window's menu bar from the flat menu table, where each row's level gives its depth. A
 * row followed by a deeper one opens a submenu, a "-" caption makes a separator, and any other row
 * is an item. Every row yields one action, so the result lines up with the table's rows. The
 * finished list drives an OpenMenuShortcuts filter on the window's menus.
 */
#include "menu_builder.h"

#include "fonts.h"
#include "form_window.h"
#include "menu_shortcuts.h"
#include "qt_text.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quorndel::framework {

std::vector<QAction*> buildMenu(const layout::FormLayout& layout, FormWindow& window) {
    std::vector<QAction*> built;
    if (layout.menu.empty()) {
        return built;
    }
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Menus speak in the desktop's menu font, not in the board's large one.
    const QFont menuFont = toQFont(layout::kDefaultWindowFont, bar->font());
    bar->setFont(menuFont);
    // Indexed by level, and slot 0 is never set: level 1 rows go on the bar itself, and a row at
    // level n goes into menus[n - 1].
    QMenu* menus[3] = {nullptr, nullptr, nullptr}; // the open menu at each level
    const auto& items = layout.menu;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const layout::MenuRow& item = items[i];
        // Rows at levels 1, 2, 2, 1: the first opens a submenu, the two level 2 rows become its
        // items, and the last row is a plain item on the bar.
        const bool opensSubmenu = i + 1 < items.size() && items[i + 1].level > item.level;
        QAction* action = nullptr;
        if (opensSubmenu) {
            QMenu* menu = item.level == 1 ? bar->addMenu(toQString(item.caption))
                                          : menus[item.level - 1]->addMenu(toQString(item.caption));
            menu->setObjectName(toQString(item.name));
            menu->setFont(menuFont);
            menus[item.level] = menu;
            action = menu->menuAction();
        } else if (item.caption == "-") {
            action = menus[item.level - 1]->addSeparator();
        } else {
            action = item.level == 1 ? bar->addAction(toQString(item.caption))
                                     : menus[item.level - 1]->addAction(toQString(item.caption));
        }
        action->setObjectName(toQString(item.name));
        // The row's index travels with the action as a dynamic property.
        action->setProperty("index", item.index);
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(toQString(item.shortcut)));
        }
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        if (item.checkable) {
            action->setCheckable(true);
            action->setChecked(item.checked);
            // Check marks are the game's to set: undo the toggle a click makes before any
            // handler sees the item.
            QObject::connect(action, &QAction::triggered, action,
                             [action](bool checked) { action->setChecked(!checked); });
        }
        built.push_back(action);
    }
    // Parented to the window, so it lives as long as the window does. It gets every QMenu found
    // under the window, not only those made here.
    new OpenMenuShortcuts(QList<QAction*>(built.begin(), built.end()),
                          window.findChildren<QMenu*>(), &window);
    return built;
}

} // namespace quorndel::framework
