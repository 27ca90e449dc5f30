#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace quorndel::framework {

// A button whose face is a picture that carries its label. The picture is centred on the face and
// clipped by the border; a disabled button shows it greyed. A caption, where the button has one,
// stands under the picture, and what fits of the two is what shows.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setFaceColour(const QColor& colour);

    QSize sizeHint() const override;

signals:
    // Every key that goes down while the button has the focus, as a classic key code, before the
    // button's own keyboard handling.
    void keyDown(int keyCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    QColor faceColour_;
};

} // namespace quorndel::framework
