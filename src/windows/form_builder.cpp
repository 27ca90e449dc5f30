/*
 * Turns a form's layout table into a live window: the FormWindow with its client background, a
 * menu bar built from a flat item list, each control made by its kind and configured, timers
 * started, then stacking, tab order and the first focus. The result hands back the window with
 * name-keyed maps of the controls and menu items, which the form looks controls up in. Menu items
 * with an index are keyed as name(index), so items sharing one name stay apart.
 */
#include "form_builder.h"

#include "client_area.h"
#include "colours.h"
#include "fonts.h"
#include "form_window.h"
#include "image_control.h"
#include "picture_button.h"
#include "pointers.h"
#include "qt_text.h"
#include "text_boxes.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace quorndel::windows {
namespace {

using layout::ControlKind;
using layout::ControlSpec;

// An empty path gives a null pixmap, which later code checks to skip drawing or sizing; otherwise
// the path names a Qt resource under ":/".
QPixmap picture(std::string_view path) {
    return path.empty() ? QPixmap() : QPixmap(QStringLiteral(":/") + toQString(path));
}

// Layout places are in twips; each of the four values is converted on its own.
QRect pixelRect(const layout::Place& place) {
    return {layout::twipsToPixels(place.left), layout::twipsToPixels(place.top),
            layout::twipsToPixels(place.width), layout::twipsToPixels(place.height)};
}

// Inherit leaves the widget's palette untouched, so the control keeps what its parent or style
// gives it.
void setColour(QWidget* widget, QPalette::ColorRole role, const layout::Colour& colour) {
    if (colour.kind == layout::Colour::Kind::Inherit) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(colour));
    widget->setPalette(palette);
}

// Left and any unlisted value both fall to AlignLeft; callers add the vertical part.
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

// Single and Flat draw the same plain one-pixel box here; the single-line text box treats Flat on
// its own.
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

// The face colour goes through setFaceColour rather than the palette, and only when the layout
// gives one.
QWidget* makePictureButton(const ControlSpec& spec, QWidget* parent) {
    auto* button = new PictureButton(parent);
    button->setPicture(picture(spec.picture));
    button->setText(toQString(spec.text));
    setColour(button, QPalette::ButtonText, spec.foreground);
    if (spec.background.kind != layout::Colour::Kind::Inherit) {
        button->setFaceColour(toQColor(spec.background));
    }
    return button;
}

// Multi-line boxes get a vertical bar only when the layout asks, never a horizontal one;
// single-line boxes take alignment, an optional length limit and a frame.
QWidget* makeTextBox(const ControlSpec& spec, QWidget* parent) {
    QWidget* box = nullptr;
    if (spec.multiLine) {
        auto* multi = new MultiLineBox(parent);
        multi->setLocked(spec.locked);
        multi->setText(toQString(spec.text));
        const Qt::ScrollBarPolicy vertical = spec.scrollBars == layout::ScrollBars::Vertical
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff;
        multi->setVerticalScrollBarPolicy(vertical);
        multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        applyBorder(multi, spec.border);
        box = multi;
    } else {
        auto* line = new LineBox(parent);
        line->setLocked(spec.locked);
        line->setText(toQString(spec.text));
        line->setAlignment(alignmentOf(spec.alignment) | Qt::AlignVCenter);
        // Zero or less means no limit, so the box keeps Qt's default.
        if (spec.maxLength > 0) {
            line->setMaxLength(spec.maxLength);
        }
        line->setFrame(spec.border != layout::Border::None);
        // Flat swaps the native frame for a one-pixel dark border drawn by a style sheet.
        if (spec.border == layout::Border::Flat) {
            line->setFrame(false);
            line->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(dark); }"));
        }
        box = line;
    }
    setColour(box, QPalette::Text, spec.foreground);
    setColour(box, QPalette::Base, spec.background);
    return box;
}

// Labels are plain text, so a caption holding markup shows as written; a label without its own
// foreground takes system colour 18.
QWidget* makeLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label = new QLabel(toQString(spec.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(spec.wordWrap);
    // The text sits at the top whatever the horizontal alignment.
    label->setAlignment(alignmentOf(spec.alignment) | Qt::AlignTop);
    // A transparent label leaves its background unfilled, so whatever lies under it shows through.
    label->setAutoFillBackground(!spec.transparent);
    applyBorder(label, spec.border);
    setColour(label, QPalette::WindowText,
              spec.foreground.kind == layout::Colour::Kind::Inherit ? layout::systemColour(18)
                                                                    : spec.foreground);
    setColour(label, QPalette::Window, spec.background);
    return label;
}

// The image's size is settled later in place(), from its picture.
QWidget* makeImage(const ControlSpec& spec, QWidget* parent) {
    auto* image = new ImageControl(parent);
    image->setPixmap(picture(spec.picture));
    return image;
}

// A frame fills its background only when it has its own colour, and tracks the mouse so moves
// reach it without a pressed button.
QWidget* makeFrame(const ControlSpec& spec, QWidget* parent) {
    auto* frame = new QFrame(parent);
    applyBorder(frame, spec.border);
    frame->setAutoFillBackground(spec.background.kind != layout::Colour::Kind::Inherit);
    setColour(frame, QPalette::Window, spec.background);
    frame->setMouseTracking(true);
    return frame;
}

// Editable so it shows the layout text, while NoInsert keeps Enter from adding that text to the
// list.
QWidget* makeComboBox(const ControlSpec& spec, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setEditText(toQString(spec.text));
    setColour(combo, QPalette::Text, spec.foreground);
    return combo;
}

// Timers have no widget and are made in buildForm instead; they and any unlisted kind return null.
QWidget* makeControl(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
    case ControlKind::PictureButton:
        return makePictureButton(spec, parent);
    case ControlKind::TextBox:
        return makeTextBox(spec, parent);
    case ControlKind::Label:
        return makeLabel(spec, parent);
    case ControlKind::Image:
        return makeImage(spec, parent);
    case ControlKind::Frame:
        return makeFrame(spec, parent);
    case ControlKind::ComboBox:
        return makeComboBox(spec, parent);
    case ControlKind::Timer:
        break;
    }
    return nullptr;
}

// Only buttons, text boxes and combo boxes can ever hold the keyboard focus.
bool takesFocus(const ControlSpec& spec) {
    switch (spec.kind) {
    case ControlKind::PictureButton:
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
        return true;
    default:
        return false;
    }
}

// Three cases: an image with a picture keeps the layout's top-left but takes the picture's size;
// an auto-sized control moves there and sizes itself to its content; every other control takes the
// layout rectangle.
void place(QWidget* widget, const ControlSpec& spec) {
    const QRect rect = pixelRect(spec.place);
    if (spec.kind == ControlKind::Image && !static_cast<QLabel*>(widget)->pixmap().isNull()) {
        // An image takes exactly the size of its picture.
        widget->setGeometry(QRect(rect.topLeft(), static_cast<QLabel*>(widget)->pixmap().size()));
    } else if (spec.autoSize) {
        widget->move(rect.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(rect);
    }
}

// The font is set before place(), so an auto-sized control measures its text in its final font;
// visibility is set last.
void setUpControl(QWidget* widget, const ControlSpec& spec, const QFont& windowFont) {
    widget->setObjectName(toQString(spec.name));
    widget->setFont(toQFont(spec.font, windowFont));
    const QString spoken =
        spec.accessibleName.empty() ? toQString(spec.text) : toQString(spec.accessibleName);
    // A label without a name of its own speaks its caption as it stands, not the designed one.
    if (spec.kind != ControlKind::Label || !spec.accessibleName.empty()) {
        widget->setAccessibleName(spoken);
    }
    // A pointer of zero or less leaves the default cursor.
    if (spec.pointer > 0) {
        widget->setCursor(pointerCursor(spec.pointer));
    }
    // Kinds that cannot take focus never do; a focus kind without a tab stop takes it only by
    // click; the rest take it by tab and click.
    if (!takesFocus(spec)) {
        widget->setFocusPolicy(Qt::NoFocus);
    } else if (!spec.tabStop) {
        widget->setFocusPolicy(Qt::ClickFocus);
    } else {
        widget->setFocusPolicy(Qt::StrongFocus);
    }
    widget->setEnabled(spec.enabled);
    place(widget, spec);
    widget->setVisible(spec.visible);
}

// The layout lists menu items flat, each with a level; an item followed by a deeper one opens a
// submenu, and menus[level] remembers the latest menu opened at that level so later items attach
// to it. For levels 1, 2, 2, 1 the first item becomes a top menu holding the next two, and the
// last becomes a plain action on the bar.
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
        const layout::MenuItemSpec& item = items[i];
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
        // The layout index travels with the action as a property and also forms its map key below.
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
        built.menuItems.insert(menuItemKey(toQString(item.name), item.index), action);
    }
}

} // namespace

// A negative index keys by the name alone; otherwise "mItem" with index 2 gives "mItem(2)".
// Form::menuItem looks items up through this same function, so both sides agree.
QString menuItemKey(QStringView name, int index) {
    return index < 0 ? name.toString() : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// The window is made without a parent and every control, timer and menu hangs below it, so
// deleting the window frees them all.
BuiltForm buildForm(const layout::FormLayout& layout) {
    BuiltForm built;
    const layout::WindowSpec& spec = layout.window;
    auto* window = new FormWindow(spec);
    built.window = window;
    window->setWindowTitle(toQString(spec.caption));
    window->setAccessibleName(toQString(spec.caption));
    window->setWindowIcon(QIcon(QStringLiteral(":/app.ico")));
    // A window font that inherits falls back to the default window font; the result is the base
    // each control's font is resolved against.
    const layout::FontSpec windowFontSpec =
        spec.font.inherits() ? layout::kDefaultWindowFont : spec.font;
    const QFont windowFont = toQFont(windowFontSpec, window->font());
    window->setFont(windowFont);
    ClientArea* client = window->clientArea();
    // ClientArea paints this colour, or the palette's window colour if it is invalid, with the
    // picture over it.
    client->setBackground(toQColor(spec.background), picture(spec.picture));
    if (spec.pointer > 0) {
        client->setCursor(pointerCursor(spec.pointer));
    }
    buildMenu(layout, window, built);

    std::vector<std::pair<const ControlSpec*, QWidget*>> made;
    for (const ControlSpec& control : layout.controls) {
        // Timers become window children, named so Form::timer can find them, and start at once
        // with the layout interval.
        if (control.kind == ControlKind::Timer) {
            auto* timer = new QTimer(window);
            timer->setObjectName(toQString(control.name));
            timer->setInterval(control.interval);
            timer->start();
            continue;
        }
        // A control's parent is an earlier control named in the table, so a container must come
        // before its contents; an empty or unknown parent falls back to the client area.
        QWidget* parent =
            control.parent.empty() ? client : built.controls.value(toQString(control.parent));
        QWidget* widget = makeControl(control, parent != nullptr ? parent : client);
        setUpControl(widget, control, windowFont);
        // Keyed by the name set in setUpControl; a repeated name replaces the earlier entry.
        built.controls.insert(widget->objectName(), widget);
        made.emplace_back(&control, widget);
    }
    // The table lists the controls topmost first: raise them from the bottom up.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        it->second->raise();
    }
    // Tab order, in the order of the tab indexes.
    std::vector<std::pair<int, QWidget*>> focusable;
    // Controls with a negative tab index stay out of the chain.
    for (const auto& [control, widget] : made) {
        if (takesFocus(*control) && control->tabIndex >= 0) {
            focusable.emplace_back(control->tabIndex, widget);
        }
    }
    // std::sort is not stable, so controls with equal tab indexes have no fixed order between
    // them.
    std::sort(focusable.begin(), focusable.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    }
    // The focus starts on the first control in the tab order that can take it.
    for (const auto& [index, widget] : focusable) {
        // isHidden rather than isVisible, since the window itself is not shown yet; click-only
        // controls lack TabFocus and are passed over, and the focus takes effect once the window
        // becomes active.
        if (widget->isEnabled() && !widget->isHidden() && widget->focusPolicy() & Qt::TabFocus) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return built;
}

} // namespace quorndel::windows
