#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace quorndel::framework {

// Keeps a window's menu shortcuts working while one of its menus is open. An open drop-down takes
// the keyboard, and the toolkit (QMenuBar) then offers the keys to nothing but the menu's access
// keys; here a Ctrl key that is the shortcut of one of the window's items closes the open menus and
// chooses the item, as it does with the menus closed. The shortcut of a disabled or hidden item
// does nothing.
class OpenMenuShortcuts : public QObject {
    Q_OBJECT
public:
    OpenMenuShortcuts(QList<QAction*> items, QList<QMenu*> menus, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> items_;
    QList<QMenu*> menus_;
};

} // namespace quorndel::framework
