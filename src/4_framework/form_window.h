#pragma once

#include "2_layouts/layout_types.h"

#include <QWidget>

class QMenuBar;

namespace quorndel::framework {

class ClientArea;

// The top-level window of a form: an optional menu bar over a client area of fixed size. Closing
// it from its title bar asks the form to close; the form decides what that means.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(const layout::WindowSettings& settings);

    ClientArea* clientArea() const { return clientArea_; }
    QMenuBar* menuBar(); // created on first use

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ClientArea* clientArea_;
    QMenuBar* menuBar_ = nullptr;
};

} // namespace quorndel::framework
