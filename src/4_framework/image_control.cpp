#include "image_control.h"

#include "pictures.h"

#include <QMouseEvent>
#include <utility>

namespace quorndel::framework {

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::setPicture(const QString& path) {
    room_ = pictureRoom(path);
    if (room_.isEmpty()) {
        waitingPicture_.clear();
        setPixmap(QPixmap());
        return;
    }
    waitingPicture_ = path;
    if (isVisible()) {
        decodeWaitingPicture();
    } else {
        setPixmap(QPixmap(room_)); // never drawn: the picture replaces it before any paint
    }
}

void ImageControl::decodeWaitingPicture() {
    if (!waitingPicture_.isEmpty()) {
        setPixmap(loadPicture(std::exchange(waitingPicture_, QString())));
    }
}

void ImageControl::showEvent(QShowEvent* event) {
    decodeWaitingPicture();
    QLabel::showEvent(event);
}

void ImageControl::paintEvent(QPaintEvent* event) {
    decodeWaitingPicture();
    QLabel::paintEvent(event);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a double click, which a picture ignores: the release
    // after it makes no second click.
    pressed_ = false;
    event->accept();
}

} // namespace quorndel::framework
