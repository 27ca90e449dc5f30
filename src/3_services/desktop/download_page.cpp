/*
 * Hands the fixed download address to a link opener.
 */
#include "download_page.h"

#include "link_opener.h"

namespace quorndel::desktop {

void openDownloadPage(LinkOpener& links) {
    links.open(QString::fromLatin1(kDownloadPage));
}

} // namespace quorndel::desktop
