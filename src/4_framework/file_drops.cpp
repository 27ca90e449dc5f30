#include "file_drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>

namespace quorndel::framework {
namespace {

QStringList localFilesOf(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    return paths;
}

} // namespace

FileDrops::FileDrops(QWidget* window, std::function<bool(const QString&)> wanted,
                     std::function<void(const QStringList&)> dropped)
    : QObject(window), wanted_(std::move(wanted)), dropped_(std::move(dropped)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // A box takes drops of its own (a text dragged into it): files dropped on it are the window's.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->acceptDrops()) {
            control->installEventFilter(this);
        }
    }
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return QObject::eventFilter(watched, event);
    }
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls()) {
        return QObject::eventFilter(watched, event); // not files: the control's own business
    }
    const QStringList paths = localFilesOf(drop->mimeData());
    const bool taken = std::any_of(paths.begin(), paths.end(), wanted_);
    if (!taken) {
        drop->ignore(); // the pointer shows the drop would not be taken
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        QTimer::singleShot(0, this, [this, paths] { dropped_(paths); });
    }
    return true;
}

} // namespace quorndel::framework
