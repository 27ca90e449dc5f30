// The yardstick for the game's start: a bare Qt window holding one label of Chinese text, built
// with the same compiler and flags. It shows and then waits, as the game does.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("猜数字：四个不同的数字，九次机会。"));
    label.setWindowTitle(QStringLiteral("基准窗口"));
    label.resize(480, 360);
    label.show();
    return QApplication::exec();
}
