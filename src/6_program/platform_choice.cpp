#include "platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace quorndel::app {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

// The toolkit tries the platforms of the list in turn and takes the first that starts: X11 needs
// a display it can connect to.
constexpr const char* kX11ThenWayland = "xcb;wayland";

} // namespace

X11FirstUnlessChosen::X11FirstUnlessChosen() {
    if (qEnvironmentVariableIsEmpty(kPlatformVariable)) {
        asked_ = qputenv(kPlatformVariable, QByteArray(kX11ThenWayland));
    }
}

X11FirstUnlessChosen::~X11FirstUnlessChosen() {
    if (asked_) {
        qunsetenv(kPlatformVariable);
    }
}

} // namespace quorndel::app
