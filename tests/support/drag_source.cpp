// A stand-in for a file manager: a small window in the top-left corner of the screen that drags
// the files named on its command line (as local file addresses, text/uri-list) when the mouse is
// pressed on it. It prints what the drop became, "copied" or "refused", and stays until it is
// ended, as a file manager does: the target asks it for the dropped files after the drop.

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> files) : files_(std::move(files)) {
        setWindowTitle(QStringLiteral("drag source"));
        setFixedSize(80, 80);
        move(0, 0);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setUrls(files_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::CopyAction ? "copied" : "refused");
        std::fflush(stdout);
    }

private:
    QList<QUrl> files_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QList<QUrl> files;
    for (const QString& path : QApplication::arguments().mid(1)) {
        files.append(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
    DragSource source(files);
    source.show();
    return QApplication::exec();
}
