/*
 * Draws a button face from a pixmap, with an optional text caption under it, and reports each key
 * pressed on it. The setters store the picture or face colour and schedule a repaint. sizeHint()
 * and paintEvent() both measure the picture with roomOf(), so the space a layout gives the button
 * matches what gets drawn. Painting layers the style's bevel, then the picture and caption centred
 * as one block and clipped to the face, then the focus frame. keyPressEvent() emits keyDown first
 * and stops there if a connected handler moved the focus away.
 */
#include "picture_button.h"

#include "key_codes.h"
#include "pictures.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace quorndel::framework {
namespace {
constexpr int kBorder = 2; // the bevel that clips the picture's rim
} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureButton::setFaceColour(const QColor& colour) {
    faceColour_ = colour;
    update();
}

QSize PictureButton::sizeHint() const {
    // Only the picture and the border count here, not the caption: a 32x20 picture asks for 36x24.
    return roomOf(picture_) + QSize(2 * kBorder, 2 * kBorder);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    // A checked button is drawn sunken like a held one, so a toggled button stays pressed.
    option.state |= (isDown() || isChecked()) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (faceColour_.isValid()) {
        option.palette.setColor(QPalette::Button, faceColour_);
    }
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const QRect face = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    painter.setClipRect(face);
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
    const QSize room = roomOf(picture_);
    const int blockHeight = room.height() + captionHeight;
    // The picture and caption are centred as one block. For example, a 40x30 button with a 32x20
    // picture and a 10-pixel caption gives a block 30 high and an origin of (4, 0).
    QPoint origin((width() - room.width()) / 2, (height() - blockHeight) / 2);
    if (isDown()) {
        // While held down, the content shifts by one pixel, following the sunken bevel.
        origin += QPoint(1, 1);
    }
    if (!picture_.isNull()) {
        const QPixmap shown =
            isEnabled() ? picture_
                        : style()->generatedIconPixmap(QIcon::Disabled, picture_, &option);
        painter.drawPixmap(origin, shown);
    }
    if (captionHeight > 0) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        const QRect captionBox(0, origin.y() + room.height(), width(), captionHeight);
        painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop, text());
    }
    if (hasFocus()) {
        painter.setClipping(false);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // This is emitted before any focus or Enter handling, so handlers see every key, including the
    // auto-repeats.
    emit keyDown(virtualKeyCode(*event));
    if (!hasFocus()) {
        return; // the handler moved the focus; the key has done its work
    }
    // Auto-repeats are ignored, so holding Enter clicks only once.
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick(); // Enter presses the focused button, as on the classic desktop
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace quorndel::framework
