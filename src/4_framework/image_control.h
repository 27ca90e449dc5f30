#pragma once

#include <QLabel>
#include <QString>

namespace quorndel::framework {

// A picture at its natural size, without a window or a pointer of its own; where the picture is
// transparent the window shows through. It reports clicks.
//
// The picture is decoded when the control first shows (or is drawn): the faces and messages that
// wait hidden for their turn cost nothing until then. Until that moment the control holds an
// undrawn stand-in of the picture's size, so that it is a picture of that size all along (to a
// screen reader too).
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // One of the game's pictures, by its path (see loadPicture()).
    void setPicture(const QString& path);
    // The room the picture takes, known before it is decoded.
    QSize room() const { return room_; }

signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void decodeWaitingPicture();

    QString waitingPicture_; // the path of the picture still to decode
    QSize room_;
    bool pressed_ = false;
};

} // namespace quorndel::framework
