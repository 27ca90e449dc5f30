#pragma once

#include <QString>

namespace quorndel::desktop {

// Opens a web address in the player's browser, or a "mailto:" target in the mail program. The
// game never looks at the outcome: without a browser or mail program, nothing happens.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QString& target) = 0;
};

// Whether a target is one the game lets the desktop open: a well-formed web address (http, https)
// or mail target (mailto). Anything else, a local file or a program among them, is refused.
bool isOpenableLink(const QString& target);

// Hands the target to the desktop, which picks the program that opens it.
class DesktopLinkOpener : public LinkOpener {
public:
    void open(const QString& target) override;
};

} // namespace quorndel::desktop
