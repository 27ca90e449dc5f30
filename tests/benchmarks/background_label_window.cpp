// The stricter yardstick for the game's start: a bare Qt window that does what the least of the
// main window's first frame needs, built with the same compiler and flags. It decodes the main
// window's background picture (compiled in from assets/Form1/background.gif, as the game has its
// pictures) and draws it from the top-left corner, with one label of Chinese text in the Song
// face the game asks for ("宋体", standing for the installed AR PL UMing as in the game). It shows
// and then waits, as the game does.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class BackgroundWindow : public QWidget {
public:
    BackgroundWindow() : picture_(QStringLiteral(":/Form1/background.gif")) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 255, 255));
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("AR PL UMing CN"),
                                                        QStringLiteral("AR PL UMing TW")});
    BackgroundWindow window;
    window.setWindowTitle(QStringLiteral("基准窗口（背景）"));
    window.resize(363, 311); // the main window's board
    QLabel label(QStringLiteral("猜数字：四个不同的数字，九次机会。"), &window);
    QFont song(QStringLiteral("宋体"));
    song.setPixelSize(19); // the board's own 14.25 points
    label.setFont(song);
    label.move(12, 12);
    label.adjustSize();
    window.show();
    return QApplication::exec();
}
