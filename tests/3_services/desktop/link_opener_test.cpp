/*
 * Checks the link filter: the game's download page, homepage and mailto address pass, while other
 * schemes, bare paths, an empty target, scheme-only links and a host containing a space are
 * refused.
 */
#include "2_layouts/texts.h"
#include "3_services/desktop/download_page.h"
#include "3_services/desktop/link_opener.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using quorndel::desktop::isOpenableLink;

// Passes the length explicitly because a string_view need not end in a null character.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(LinkFilter, TheGamesThreeAddressesPass) {
    EXPECT_TRUE(isOpenableLink(QString::fromLatin1(quorndel::desktop::kDownloadPage)));
    EXPECT_TRUE(isOpenableLink(fromView(quorndel::layout::kHomepageAddress)));
    EXPECT_TRUE(
        isOpenableLink(QStringLiteral("mailto:") + fromView(quorndel::layout::kEmailAddress)));
}

TEST(LinkFilter, OtherSchemesAndMalformedTargetsAreRefused) {
    const char* const refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org/x",
        "/usr/bin/xterm",
        "xterm",
        "",
        "http://",
        "mailto:",
        "smb://example.org/share",
        "data:text/html,<b>x</b>",
        "http://exa mple.org/",
    };
    for (const char* target : refused) {
        // Streaming the target names the failing entry in the test report.
        EXPECT_FALSE(isOpenableLink(QString::fromLatin1(target))) << target;
    }
}

} // namespace
