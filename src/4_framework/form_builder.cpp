#include "form_builder.h"

#include "client_area.h"
#include "colours.h"
#include "combo_box.h"
#include "fonts.h"
#include "form_window.h"
#include "image_control.h"
#include "menu_shortcuts.h"
#include "picture_button.h"
#include "pictures.h"
#include "pointers.h"
#include "qt_text.h"
#include "tab_order.h"
#include "text_boxes.h"
#include "window_icon.h"

#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace quorndel::framework {
namespace {

using layout::ControlKind;
using layout::ControlRow;

QPixmap picture(std::string_view path) {
    return path.empty() ? QPixmap() : loadPicture(toQString(path));
}

QRect pixelRect(const layout::Place& place) {
    return {layout::twipsToPixels(place.left), layout::twipsToPixels(place.top),
            layout::twipsToPixels(place.width), layout::twipsToPixels(place.height)};
}

Qt::Alignment alignmentOf(layout::Alignment alignment) {
    switch (alignment) {
    case layout::Alignment::Centre:
        return Qt::AlignHCenter;
    case layout::Alignment::Right:
        return Qt::AlignRight;
    case layout::Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

void applyBorder(QFrame* frame, layout::Border border) {
    switch (border) {
    case layout::Border::None:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    case layout::Border::Single:
    case layout::Border::Flat:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        break;
    case layout::Border::Sunken:
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    }
}

QWidget* makePictureButton(const ControlRow& row, QWidget* parent) {
    auto* button = new PictureButton(parent);
    button->setPicture(picture(row.picture));
    button->setText(toQString(row.text));
    setColour(*button, QPalette::ButtonText, row.foreground);
    if (row.background.kind != layout::Colour::Kind::Inherit) {
        button->setFaceColour(toQColor(row.background));
    }
    return button;
}

// A box with a style sheet takes its colours, and the colours its style sheet names from a
// palette, from the desktop's palette instead of the window's: its sheet gives every colour it
// shows by value, the classic ones where the table names none.
QString flatBoxStyle(const ControlRow& row) {
    const QPalette classic = classicPalette();
    const auto shown = [&](const layout::Colour& colour, QPalette::ColorRole role) {
        return (colour.kind == layout::Colour::Kind::Inherit ? classic.color(role)
                                                             : toQColor(colour))
            .name();
    };
    return QStringLiteral("QLineEdit { border: 1px solid %1; color: %2; background: %3; "
                          "selection-color: %4; selection-background-color: %5; }")
        .arg(classic.color(QPalette::Dark).name(), shown(row.foreground, QPalette::Text),
             shown(row.background, QPalette::Base), classic.color(QPalette::HighlightedText).name(),
             classic.color(QPalette::Highlight).name());
}

QWidget* makeTextBox(const ControlRow& row, QWidget* parent) {
    QWidget* box = nullptr;
    if (row.multiLine) {
        auto* multi = new MultiLineBox(parent);
        multi->setLocked(row.locked);
        multi->setText(toQString(row.text));
        const Qt::ScrollBarPolicy vertical = row.scrollBars == layout::ScrollBars::Vertical
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff;
        multi->setVerticalScrollBarPolicy(vertical);
        multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        applyBorder(multi, row.border);
        box = multi;
    } else {
        auto* line = new LineBox(parent);
        line->setLocked(row.locked);
        line->setText(toQString(row.text));
        line->setAlignment(alignmentOf(row.alignment) | Qt::AlignVCenter);
        if (row.maxLength > 0) {
            line->setMaxLength(row.maxLength);
        }
        line->setFrame(row.border != layout::Border::None);
        if (row.border == layout::Border::Flat) {
            line->setFrame(false);
            line->setStyleSheet(flatBoxStyle(row));
        }
        box = line;
    }
    setColour(*box, QPalette::Text, row.foreground);
    setColour(*box, QPalette::Base, row.background);
    return box;
}

QWidget* makeLabel(const ControlRow& row, QWidget* parent) {
    auto* label = new QLabel(toQString(row.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(row.wordWrap);
    label->setAlignment(alignmentOf(row.alignment) | Qt::AlignTop);
    label->setAutoFillBackground(!row.transparent);
    applyBorder(label, row.border);
    setColour(*label, QPalette::WindowText,
              row.foreground.kind == layout::Colour::Kind::Inherit ? layout::systemColour(18)
                                                                   : row.foreground);
    setColour(*label, QPalette::Window, row.background);
    return label;
}

QWidget* makeImage(const ControlRow& row, QWidget* parent) {
    auto* image = new ImageControl(parent);
    if (!row.picture.empty()) {
        image->setPicture(toQString(row.picture));
    }
    return image;
}

QWidget* makeFrame(const ControlRow& row, QWidget* parent) {
    auto* frame = new QFrame(parent);
    applyBorder(frame, row.border);
    frame->setAutoFillBackground(row.background.kind != layout::Colour::Kind::Inherit);
    setColour(*frame, QPalette::Window, row.background);
    frame->setMouseTracking(true);
    return frame;
}

QWidget* makeComboBox(const ControlRow& row, QWidget* parent) {
    auto* combo = new ComboBox(parent);
    combo->setText(toQString(row.text));
    setColour(*combo, QPalette::Text, row.foreground);
    return combo;
}

QWidget* makeControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::PictureButton:
        return makePictureButton(row, parent);
    case ControlKind::TextBox:
        return makeTextBox(row, parent);
    case ControlKind::Label:
        return makeLabel(row, parent);
    case ControlKind::Image:
        return makeImage(row, parent);
    case ControlKind::Frame:
        return makeFrame(row, parent);
    case ControlKind::ComboBox:
        return makeComboBox(row, parent);
    case ControlKind::Timer:
        break;
    }
    return nullptr;
}

void place(QWidget* widget, const ControlRow& row) {
    const QRect rect = pixelRect(row.place);
    if (row.kind == ControlKind::Image && !static_cast<ImageControl*>(widget)->room().isEmpty()) {
        // An image takes exactly the size of its picture.
        widget->setGeometry(QRect(rect.topLeft(), static_cast<ImageControl*>(widget)->room()));
    } else if (row.autoSize) {
        widget->move(rect.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(rect);
    }
}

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
    place(widget, row);
    widget->setVisible(row.visible);
}

void buildMenu(const layout::FormLayout& layout, FormWindow* window, BuiltForm& built) {
    if (layout.menu.empty()) {
        return;
    }
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Menus speak in the desktop's menu font, not in the board's large one.
    const QFont menuFont = toQFont(layout::kDefaultWindowFont, bar->font());
    bar->setFont(menuFont);
    QMenu* menus[3] = {nullptr, nullptr, nullptr}; // the open menu at each level
    const auto& items = layout.menu;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const layout::MenuRow& item = items[i];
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
        built.menuItems.push_back(action);
    }
    new OpenMenuShortcuts(QList<QAction*>(built.menuItems.begin(), built.menuItems.end()),
                          window->findChildren<QMenu*>(), window);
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

} // namespace

BuiltForm buildForm(const layout::FormLayout& layout) {
    BuiltForm built;
    const layout::WindowSettings& settings = layout.window;
    auto* window = new FormWindow(settings);
    built.window = window;
    window->setWindowTitle(toQString(settings.caption));
    window->setAccessibleName(toQString(settings.caption));
    window->setWindowIcon(windowIcon());
    const layout::FontChoice windowFontChoice =
        settings.font.inherits() ? layout::kDefaultWindowFont : settings.font;
    const QFont windowFont = toQFont(windowFontChoice, window->font());
    window->setFont(windowFont);
    ClientArea* client = window->clientArea();
    // Everything on the client area is drawn in the classic colours, whatever the desktop's
    // scheme; the menu bar above it, readable in any scheme, follows the desktop as its menus do.
    client->setPalette(classicPalette());
    client->setBackground(toQColor(settings.background), picture(settings.picture));
    WindowPointers pointers;
    if (settings.pointer > 0) {
        client->setCursor(pointers.cursor(settings.pointer));
    }
    buildMenu(layout, window, built);

    std::vector<QWidget*> made;
    for (const ControlRow& control : layout.controls) {
        if (control.kind == ControlKind::Timer) {
            auto* timer = new QTimer(window);
            timer->setObjectName(toQString(control.name));
            timer->setInterval(control.interval);
            timer->start();
            built.controls.push_back(timer);
            continue;
        }
        QWidget* parent = client;
        if (!control.parent.empty()) {
            parent = earlierWidgetNamed(layout, built.controls, control.parent);
            if (parent == nullptr) {
                // A typing error in the table, not a reason to put the control somewhere else.
                qFatal("%s: the parent \"%s\" of %s is not an earlier control of the table",
                       settings.name.data(), control.parent.data(), control.name.data());
            }
        }
        QWidget* widget = makeControl(control, parent);
        setUpControl(widget, control, windowFont, pointers);
        built.controls.push_back(widget);
        made.push_back(widget);
    }
    // The table lists the controls topmost first: raise them from the bottom up.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        (*it)->raise();
    }
    // Tab order, in the order of the tab indexes.
    std::vector<QWidget*> stops;
    for (const ControlRow* row : layout::tabOrder(layout)) {
        stops.push_back(qobject_cast<QWidget*>(
            built.controls[static_cast<std::size_t>(row - layout.controls.data())]));
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
    // The focus starts on the first control in the tab order that can take it.
    for (QWidget* widget : stops) {
        if (widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return built;
}

} // namespace quorndel::framework
