#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace quorndel::framework {

// The client area of a window: its background colour, with the background picture drawn once at
// its natural size from the top-left corner and clipped at the edges.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent = nullptr);

    void setBackground(const QColor& colour, const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    // The pointer moves over the area's own background, not over one of its controls.
    void mouseMovedOverBackground();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor colour_;
    QPixmap picture_;
};

} // namespace quorndel::framework
