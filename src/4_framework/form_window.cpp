#include "form_window.h"

#include "client_area.h"
#include "qt_text.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace quorndel::framework {
namespace {

Qt::WindowFlags flagsFor(layout::WindowBorder border) {
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border == layout::WindowBorder::FixedSingle) {
        return Qt::Window | common | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    }
    // A tool window keeps the dialog out of the task bar.
    return Qt::Tool | common | Qt::MSWindowsFixedSizeDialogHint;
}

// A screen reader sees a form's window as a window (a frame), not as a plain pane: that is how it
// finds the window and reads its title.
QAccessibleInterface* accessibleFormWindow(const QString& className, QObject* object) {
    if (className == QLatin1String(FormWindow::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

FormWindow::FormWindow(const layout::WindowSettings& settings)
    : QWidget(nullptr, flagsFor(settings.border)), clientArea_(new ClientArea(this)) {
    setObjectName(toQString(settings.name));
    setAttribute(Qt::WA_DeleteOnClose, false);
    [[maybe_unused]] static const bool accessibleAsWindow =
        (QAccessible::installFactory(&accessibleFormWindow), true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setFixedSize(layout::twipsToPixels(settings.clientWidth),
                              layout::twipsToPixels(settings.clientHeight));
    layout->addWidget(clientArea_);
}

QMenuBar* FormWindow::menuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

} // namespace quorndel::framework
