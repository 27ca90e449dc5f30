#include "link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace quorndel::desktop {

void DesktopLinkOpener::open(const QString& target) {
    // Only the game's own fixed addresses come here; a browser decides how large its window is.
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
         url.scheme() == QLatin1String("mailto"))) {
        QDesktopServices::openUrl(url);
    }
}

} // namespace quorndel::desktop
