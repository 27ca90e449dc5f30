/*
 * Builds the game's widgets from layout control rows: makeControl() picks a maker by the row's
 * kind, which creates the widget under parent with the row's text, picture, border and colours,
 * and placeControl() then sizes and positions it from the row's place in twips. placeControl()
 * expects the widget makeControl() returned for the same row.
 */
#include "control_factory.h"

#include "colours.h"
#include "combo_box.h"
#include "image_control.h"
#include "picture_button.h"
#include "pictures.h"
#include "qt_text.h"
#include "text_boxes.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace quorndel::framework {
namespace {

using layout::ControlKind;
using layout::ControlRow;

// An empty path gives a null QPixmap without calling loadPicture().
QPixmap picture(std::string_view path) {
    return path.empty() ? QPixmap() : loadPicture(toQString(path));
}

QRect pixelRect(const layout::Place& place) {
    return {layout::twipsToPixels(place.left), layout::twipsToPixels(place.top),
            layout::twipsToPixels(place.width), layout::twipsToPixels(place.height)};
}

// Left, and any value outside the enumeration, fall through to left alignment; callers add the
// vertical part themselves.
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

// Single and Flat both draw a one-pixel plain box here; a flat line box is given its look
// separately by makeTextBox().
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
    // The face colour is set only for a colour the layout gives, so an inherited background keeps
    // whatever face PictureButton starts with.
    if (row.background.kind != layout::Colour::Kind::Inherit) {
        button->setFaceColour(toQColor(row.background));
    }
    return button;
}

// A box with a style sheet takes its colours, and the colours its style sheet names from a
// palette, from the desktop's palette instead of the window's: its sheet gives every colour it
// shows by value, the classic ones where the table names none.
QString flatBoxStyle(const ControlRow& row) {
    // For example, with both colours inherited the sheet reads border #a0a0a0, color #000000 and
    // background #ffffff: the button shadow, window text and window background of the classic
    // scheme.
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
    // A multi-line box gets a vertical bar only when the row asks for one, and never a horizontal
    // one; its border goes through applyBorder().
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
        // The frame set just above for any border but None is turned off again for Flat, whose
        // one-pixel border comes from the style sheet instead.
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
    // A transparent label does not fill its background, so what its parent paints shows through.
    label->setAutoFillBackground(!row.transparent);
    applyBorder(label, row.border);
    // An inherited foreground becomes system colour 18 instead of the window's text colour.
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
    // Set before the box is returned, so the changed signal this emits reaches no handler of the
    // caller yet.
    combo->setText(toQString(row.text));
    setColour(*combo, QPalette::Text, row.foreground);
    return combo;
}

} // namespace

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
    // A timer has no widget: the caller receives null for it, as for any kind not named here.
    case ControlKind::Timer:
        break;
    }
    return nullptr;
}

void placeControl(QWidget* widget, const ControlRow& row) {
    const QRect rect = pixelRect(row.place);
    // The static casts rely on the widget being the ImageControl that makeControl() made for this
    // same row; an empty room falls back to the row's own rectangle.
    if (row.kind == ControlKind::Image && !static_cast<ImageControl*>(widget)->room().isEmpty()) {
        // An image takes exactly the size of its picture.
        widget->setGeometry(QRect(rect.topLeft(), static_cast<ImageControl*>(widget)->room()));
    } else if (row.autoSize) {
        // An auto-sized control keeps only the row's corner and takes the size its content asks
        // for.
        widget->move(rect.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(rect);
    }
}

} // namespace quorndel::framework
