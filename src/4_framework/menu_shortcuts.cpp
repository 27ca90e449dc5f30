/*
 * Watches each menu of a window for Ctrl key presses and carries out the first item whose shortcut
 * matches exactly. Before an item is triggered, every menu is hidden.
 */
#include "menu_shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace quorndel::framework {

OpenMenuShortcuts::OpenMenuShortcuts(QList<QAction*> items, QList<QMenu*> menus, QObject* parent)
    : QObject(parent), items_(std::move(items)), menus_(std::move(menus)) {
    for (QMenu* menu : menus_) {
        menu->installEventFilter(this);
    }
}

bool OpenMenuShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Ctrl combinations are looked at; other keys reach the menu's own handling.
    if ((key->modifiers() & Qt::ControlModifier) == 0) {
        return QObject::eventFilter(watched, event);
    }
    const QKeySequence pressed(key->keyCombination());
    for (QAction* item : items_) {
        if (item->shortcut().isEmpty() ||
            item->shortcut().matches(pressed) != QKeySequence::ExactMatch) {
            continue;
        }
        if (item->isEnabled() && item->isVisible()) {
            for (QMenu* menu : menus_) {
                menu->hide();
            }
            // Hiding the menus runs toolkit code before the trigger; the guard skips the trigger
            // if the item is gone by then.
            const QPointer<QAction> chosen(item);
            if (!chosen.isNull()) {
                chosen->trigger();
            }
        }
        // A matching item takes the key even when disabled or hidden, so no later item with the
        // same shortcut gets it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorndel::framework
