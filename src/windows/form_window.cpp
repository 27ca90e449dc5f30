/*
 * The top-level window of a form: fixed in size, with a client area sized from the layout and a
 * menu bar made on first request. A close from the title bar is refused and turned into a signal,
 * so the form's owner decides how closing goes.
 */
#include "form_window.h"

#include "client_area.h"
#include "qt_text.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace quorndel::windows {
namespace {

// FixedSingle gets a normal window with system menu and minimise button; any other border becomes
// a tool window.
Qt::WindowFlags flagsFor(layout::WindowBorder border) {
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border == layout::WindowBorder::FixedSingle) {
        return Qt::Window | common | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    }
    // A tool window keeps the dialog out of the task bar.
    return Qt::Tool | common | Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace

FormWindow::FormWindow(const layout::WindowSpec& spec)
    : QWidget(nullptr, flagsFor(spec.border)), clientArea_(new ClientArea(this)) {
    setObjectName(toQString(spec.name));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize holds the window to exactly the client area plus any menu bar, so it cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setFixedSize(layout::twipsToPixels(spec.clientWidth),
                              layout::twipsToPixels(spec.clientHeight));
    layout->addWidget(clientArea_);
}

QMenuBar* FormWindow::menuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        // Non-native, so the bar stays inside the window on every platform.
        menuBar_->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

} // namespace quorndel::windows
