#include "app/program.h"
#include "windows/fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the game ends when its last window unloads
    quorndel::windows::installFontSubstitutes();
    quorndel::app::Program program;
    program.start();
    return QApplication::exec();
}
