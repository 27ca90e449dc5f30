#pragma once

#include "2_layouts/form4_ids.h"
#include "4_framework/form.h"

class QLabel;

namespace quorndel::windows {

class GameWindows;

// About the game: its name, its makers and two links, the homepage and the e-mail address. A link
// underlines itself under the pointer and keeps the underline until the pointer passes over the
// frame's or the window's own background.
class Form4 : public framework::FormOf<layout::form4::Control> {
    Q_OBJECT
public:
    explicit Form4(GameWindows& game);

    void Form_MouseMove();
    void Fra_inform_MouseMove();
    void Txt_homepage_MouseMove();
    void Txt_email_MouseMove();
    void Txt_homepage_MouseDown();
    void Txt_email_MouseDown();
    void Txt_homepage_Click();
    void Txt_email_Click();
    void Command1_Click(); // close

    // Where the two links lead.
    static QString homepageTarget();
    static QString emailTarget();

protected:
    void connectHandlers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLinkCursor(QLabel* link);
    void setUnderlined(QLabel* link, bool underlined);

    GameWindows& game_;
    QLabel* pressedLink_ = nullptr;
};

} // namespace quorndel::windows
