#include "fonts.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Screen readers find the game's controls even where the desktop does not announce them.
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the game ends when its last window unloads
    quorndel::framework::installFontSubstitutes();
    quorndel::app::Program program;
    program.start();
    return QApplication::exec();
}
