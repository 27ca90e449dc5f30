#include "client_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorndel::framework {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // Moves over a control that ignores them arrive here too; only the bare background counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        emit mouseMovedOverBackground();
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace quorndel::framework
