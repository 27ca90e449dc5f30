#pragma once

#include <QLabel>

namespace quorndel::framework {

// A picture at its natural size, without a window or a pointer of its own; where the picture is
// transparent the window shows through. It reports clicks.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace quorndel::framework
