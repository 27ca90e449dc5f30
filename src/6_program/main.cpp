#include "4_framework/deferred_icon_style.h"
#include "4_framework/fonts.h"
#include "4_framework/toolkit_words.h"
#include "platform_choice.h"
#include "program.h"
#include "program_folder_choice.h"

#include <QApplication>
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
    // The toolkit set up for the game's windows before the first is built: the classic fonts'
    // stand-ins, no icon theme read for a button nobody has seen yet, and the toolkit's own words
    // (a message's button, a text box's menu) in Chinese.
    quorndel::framework::installFontSubstitutes();
    quorndel::framework::deferExtensionButtonIcons();
    quorndel::framework::installToolkitWords();
    quorndel::app::Program program({.programFolder = quorndel::app::chooseProgramFolder()});
    if (!program.start()) {
        return 1; // the player has been told why
    }
    return QApplication::exec();
}
