#include "fonts.h"
#include "gbk_text.h"
#include "platform_choice.h"
#include "program.h"
#include "program_folder_choice.h"

#include <QApplication>
#include <QMessageBox>
#include <optional>

int main(int argc, char* argv[]) {
    // Screen readers find the game's controls even where the desktop does not announce them.
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    std::optional<quorndel::app::X11FirstUnlessChosen> platform(std::in_place);
    QApplication application(argc, argv);
    platform.reset();
    QApplication::setQuitOnLastWindowClosed(false); // the game ends when its last window unloads
    if (!quorndel::store::gbkCodecAvailable()) {
        // The settings files are Chinese text in GBK; without the codec none could be read.
        QMessageBox::critical(
            nullptr, QStringLiteral("错误"),
            QStringLiteral("这台电脑的 Qt 缺少 GBK 编码，游戏无法读取它的设置文件。"
                           "请安装带有 ICU 支持的 Qt 后再启动游戏。"));
        return 1;
    }
    quorndel::framework::installFontSubstitutes();
    quorndel::app::Program program({.programFolder = quorndel::app::chooseProgramFolder()});
    if (!program.start()) {
        return 1; // the player has been told why
    }
    return QApplication::exec();
}
