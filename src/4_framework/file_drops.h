#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorndel::framework {

// Files dropped on a window from a file manager (local file addresses, text/uri-list). While
// something is dragged over the window or any of its controls, the window shows whether it would
// take the drop: it does when at least one of the files is one `wanted` takes. A drop hands every
// dropped file to `dropped`, once the drop itself is over, so a handler may show a message
// without keeping the file manager waiting. Drags of anything else go on to the controls as
// before (a text dragged into a box).
class FileDrops : public QObject {
    Q_OBJECT
public:
    FileDrops(QWidget* window, std::function<bool(const QString& path)> wanted,
              std::function<void(const QStringList& paths)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QString&)> wanted_;
    std::function<void(const QStringList&)> dropped_;
};

} // namespace quorndel::framework
