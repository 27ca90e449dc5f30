#pragma once

#include "layout_types.h"

#include <QHash>
#include <QString>

class QAction;
class QWidget;

namespace quorndel::framework {

class FormWindow;

// What building a window from its layout table produced: the window, its controls by name and
// its menu items by name ("mymusic(3)" for the fourth item of the control array "mymusic").
struct BuiltForm {
    FormWindow* window = nullptr;
    QHash<QString, QWidget*> controls;
    QHash<QString, QAction*> menuItems;
};

QString menuItemKey(QStringView name, int index);

// Builds the window in the initial state its table gives. The window is not shown.
BuiltForm buildForm(const layout::FormLayout& layout);

} // namespace quorndel::framework
