#include "link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace quorndel::desktop {

bool isOpenableLink(const QString& target) {
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid()) {
        return false;
    }
    if (url.scheme() == QLatin1String("mailto")) {
        return !url.path().isEmpty();
    }
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void DesktopLinkOpener::open(const QString& target) {
    // Only the game's own fixed addresses come here; a browser decides how large its window is.
    if (isOpenableLink(target)) {
        QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
    }
}

} // namespace quorndel::desktop
