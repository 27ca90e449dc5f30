/*
 * Shows the About window, whose two labels act as hyperlinks. An event filter on the two labels
 * and their frame turns raw mouse events into handlers named like classic control events, each run
 * through run(). Moving over a link shows a hand cursor and underlines the link. Moving over the
 * frame's bare background or the window's background removes both underlines. A click needs a left
 * press and a left release inside the same label, tracked in pressedLink_. The click then opens
 * the homepage or a mailto: address through the game's link opener.
 */
#include "form4_about.h"

#include "2_layouts/forms.h"
#include "2_layouts/texts.h"
#include "3_services/desktop/link_opener.h"
#include "4_framework/client_area.h"
#include "4_framework/qt_text.h"
#include "4_framework/window_manager.h"
#include "game_windows.h"

#include <QLabel>
#include <QMouseEvent>

namespace quorndel::windows {

using framework::toQString;

Form4::Form4(GameWindows& game)
    : FormOf(game.manager().handlers(), layout::form4Layout()), game_(game) {}

QString Form4::homepageTarget() {
    return toQString(layout::kHomepageAddress);
}

// The mailto: scheme makes the link opener treat the address as e-mail rather than as a web page.
QString Form4::emailTarget() {
    return QStringLiteral("mailto:") + toQString(layout::kEmailAddress);
}

void Form4::connectHandlers() {
    // Clearing pressedLink_ here means no press recorded before the handlers were attached can
    // complete a click.
    pressedLink_ = nullptr;
    onClick(Control::Command1, [this] { Command1_Click(); });
    // Form_MouseMove: the pointer moves over the window's own background.
    connect(window()->clientArea(), &framework::ClientArea::mouseMovedOverBackground, this,
            [this] { run([this] { Form_MouseMove(); }); });
    for (const Control name : {Control::Txt_homepage, Control::Txt_email, Control::Fra_inform}) {
        QWidget* watched = control(name);
        // With mouse tracking on, the labels and frame get move events with no button held, so
        // hovering alone can underline a link.
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    auto* homepage = control<QLabel>(Control::Txt_homepage);
    auto* email = control<QLabel>(Control::Txt_email);
    const bool overHomepage = watched == homepage;
    const bool overLink = overHomepage || watched == email;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (overLink) {
            run([&] { overHomepage ? Txt_homepage_MouseMove() : Txt_email_MouseMove(); });
        } else if (watched == control(Control::Fra_inform)) {
            // A move only counts as the frame's own move when no child control lies under the
            // pointer. A move over a label inside the frame leaves the underlines alone.
            const auto* move = static_cast<QMouseEvent*>(event);
            auto* frame = static_cast<QWidget*>(watched);
            if (frame->childAt(move->position().toPoint()) == nullptr) {
                run([this] { Fra_inform_MouseMove(); });
            }
            return true; // moves over the frame's contents end here
        }
        break;
    case QEvent::MouseButtonPress:
        if (overLink) {
            // Any button shows the link pointer; only the ordinary button makes a click.
            const auto* press = static_cast<QMouseEvent*>(event);
            // A right or middle press clears any recorded press, so that label cannot be clicked
            // by a later left release.
            pressedLink_ =
                press->button() == Qt::LeftButton ? static_cast<QLabel*>(watched) : nullptr;
            run([&] { overHomepage ? Txt_homepage_MouseDown() : Txt_email_MouseDown(); });
        }
        break;
    case QEvent::MouseButtonRelease:
        if (overLink) {
            const auto* release = static_cast<QMouseEvent*>(event);
            // Example: a left press on the homepage label, then a release after dragging outside
            // the label's rect, fails the contains check, so nothing opens.
            const bool click =
                release->button() == Qt::LeftButton && pressedLink_ == watched &&
                static_cast<QWidget*>(watched)->rect().contains(release->position().toPoint());
            // Only a left release forgets the press. A right release during a held left press
            // keeps the press, so the left release can still click.
            if (release->button() == Qt::LeftButton) {
                pressedLink_ = nullptr;
            }
            if (click) {
                run([&] { overHomepage ? Txt_homepage_Click() : Txt_email_Click(); });
            }
        }
        break;
    default:
        break;
    }
    // Every event except frame moves still reaches the base filter.
    return Form::eventFilter(watched, event);
}

void Form4::Form_MouseMove() {
    setUnderlined(control<QLabel>(Control::Txt_homepage), false);
    setUnderlined(control<QLabel>(Control::Txt_email), false);
}

void Form4::Fra_inform_MouseMove() {
    Form_MouseMove();
}

void Form4::Txt_homepage_MouseMove() {
    auto* link = control<QLabel>(Control::Txt_homepage);
    showLinkCursor(link);
    setUnderlined(link, true);
}

void Form4::Txt_email_MouseMove() {
    auto* link = control<QLabel>(Control::Txt_email);
    showLinkCursor(link);
    setUnderlined(link, true);
}

void Form4::Txt_homepage_MouseDown() {
    showLinkCursor(control<QLabel>(Control::Txt_homepage));
}

void Form4::Txt_email_MouseDown() {
    showLinkCursor(control<QLabel>(Control::Txt_email));
}

void Form4::Txt_homepage_Click() {
    game_.links().open(homepageTarget());
}

void Form4::Txt_email_Click() {
    game_.links().open(emailTarget());
}

void Form4::Command1_Click() {
    game_.manager().close(*this);
}

void Form4::showLinkCursor(QLabel* link) {
    link->setCursor(Qt::PointingHandCursor);
}

void Form4::setUnderlined(QLabel* link, bool underlined) {
    QFont font = link->font();
    // The font is only reassigned when the underline really changes, since move events arrive
    // continuously while the pointer is over a link.
    if (font.underline() != underlined) {
        font.setUnderline(underlined);
        link->setFont(font);
    }
}

} // namespace quorndel::windows
