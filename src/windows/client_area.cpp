/*
 * Paints a window's client background, a fill colour and then an optional picture at the top-left,
 * and signals each mouse move over it.
 */
#include "client_area.h"

#include <QPainter>

namespace quorndel::windows {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    // The paint event fills every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking makes move events arrive without a pressed button.
    setMouseTracking(true);
}

void ClientArea::setBackground(const QColor& colour, const QPixmap& picture) {
    colour_ = colour;
    picture_ = picture;
    update();
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_.isValid() ? colour_ : palette().color(QPalette::Window));
    if (!picture_.isNull()) {
        painter.drawPixmap(0, 0, picture_);
    }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMovedOverBackground();
    QWidget::mouseMoveEvent(event);
}

} // namespace quorndel::windows
