#include "form_builder.h"

#include "2_layouts/tab_order.h"
#include "client_area.h"
#include "colours.h"
#include "control_factory.h"
#include "fonts.h"
#include "form_window.h"
#include "menu_builder.h"
#include "pictures.h"
#include "pointers.h"
#include "qt_text.h"
#include "window_icon.h"

#include <QPixmap>
#include <QTimer>
#include <vector>

namespace quorndel::framework {
namespace {

using layout::ControlKind;
using layout::ControlRow;

void setUpControl(QWidget* widget, const ControlRow& row, const QFont& windowFont,
                  WindowPointers& pointers) {
    widget->setObjectName(toQString(row.name));
    widget->setFont(toQFont(row.font, windowFont));
    const QString spoken =
        row.accessibleName.empty() ? toQString(row.text) : toQString(row.accessibleName);
    // A label without a name of its own speaks its caption as it stands, not the designed one.
    if (row.kind != ControlKind::Label || !row.accessibleName.empty()) {
        widget->setAccessibleName(spoken);
    }
    if (row.pointer > 0) {
        widget->setCursor(pointers.cursor(row.pointer));
    }
    if (!layout::takesFocus(row.kind)) {
        widget->setFocusPolicy(Qt::NoFocus);
    } else if (!row.tabStop) {
        widget->setFocusPolicy(Qt::ClickFocus);
    } else {
        widget->setFocusPolicy(Qt::StrongFocus);
    }
    widget->setEnabled(row.enabled);
    placeControl(widget, row);
    widget->setVisible(row.visible);
}

// The widget built for the row named `name`, among the rows built so far.
QWidget* earlierWidgetNamed(const layout::FormLayout& layout, const std::vector<QObject*>& built,
                            std::string_view name) {
    for (std::size_t row = 0; row < built.size(); ++row) {
        if (layout.controls[row].name == name) {
            return qobject_cast<QWidget*>(built[row]);
        }
    }
    return nullptr;
}

// The window itself, without its controls: caption, icon, font, colours, background picture
// and pointer.
FormWindow* makeWindow(const layout::WindowSettings& settings) {
    auto* window = new FormWindow(settings);
    window->setWindowTitle(toQString(settings.caption));
    window->setAccessibleName(toQString(settings.caption));
    window->setWindowIcon(windowIcon());
    const layout::FontChoice windowFontChoice =
        settings.font.inherits() ? layout::kDefaultWindowFont : settings.font;
    window->setFont(toQFont(windowFontChoice, window->font()));
    ClientArea* client = window->clientArea();
    // Everything on the client area is drawn in the classic colours, whatever the desktop's
    // scheme; the menu bar above it, readable in any scheme, follows the desktop as its menus do.
    client->setPalette(classicPalette());
    client->setBackground(toQColor(settings.background),
                          settings.picture.empty() ? QPixmap()
                                                   : loadPicture(toQString(settings.picture)));
    if (settings.pointer > 0) {
        client->setCursor(WindowPointers().cursor(settings.pointer));
    }
    return window;
}

// Every control of the table, by its row: a timer, or a widget on the client area or on the
// earlier control the row names as its parent.
std::vector<QObject*> makeControls(const layout::FormLayout& layout, FormWindow& window) {
    std::vector<QObject*> controls;
    std::vector<QWidget*> made;
    WindowPointers pointers;
    for (const ControlRow& control : layout.controls) {
        if (control.kind == ControlKind::Timer) {
            auto* timer = new QTimer(&window);
            timer->setObjectName(toQString(control.name));
            timer->setInterval(control.interval);
            timer->start();
            controls.push_back(timer);
            continue;
        }
        QWidget* parent = window.clientArea();
        if (!control.parent.empty()) {
            parent = earlierWidgetNamed(layout, controls, control.parent);
            if (parent == nullptr) {
                // A typing error in the table, not a reason to put the control somewhere else.
                qFatal("%s: the parent \"%s\" of %s is not an earlier control of the table",
                       layout.window.name.data(), control.parent.data(), control.name.data());
            }
        }
        QWidget* widget = makeControl(control, parent);
        setUpControl(widget, control, window.font(), pointers);
        controls.push_back(widget);
        made.push_back(widget);
    }
    // The table lists the controls topmost first: raise them from the bottom up.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        (*it)->raise();
    }
    return controls;
}

// The tab order, in the order of the tab indexes; the focus starts on the first control in it
// that can take it.
void setTabOrder(const layout::FormLayout& layout, const std::vector<QObject*>& controls) {
    std::vector<QWidget*> stops;
    for (const ControlRow* row : layout::tabOrder(layout)) {
        stops.push_back(qobject_cast<QWidget*>(
            controls[static_cast<std::size_t>(row - layout.controls.data())]));
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
    for (QWidget* widget : stops) {
        if (widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

} // namespace

BuiltForm buildForm(const layout::FormLayout& layout) {
    BuiltForm built;
    built.window = makeWindow(layout.window);
    built.menuItems = buildMenu(layout, *built.window);
    built.controls = makeControls(layout, *built.window);
    setTabOrder(layout, built.controls);
    return built;
}

} // namespace quorndel::framework
