#include "play_flow.h"

#include "2_layouts/layout_types.h"
#include "4_framework/announcement.h"
#include "4_framework/colours.h"
#include "4_framework/form.h"
#include "4_framework/image_control.h"
#include "4_framework/key_codes.h"
#include "4_framework/picture_button.h"
#include "4_framework/text_boxes.h"
#include "game_endings.h"

#include <QAction>
#include <QLabel>
#include <initializer_list>

namespace quorndel::windows {

using namespace game; // the rules of the game, which this board plays

namespace {

// The game's colours, as window-system colour numbers (&HBBGGRR, or &H80000000 plus a system
// colour index).
constexpr std::uint32_t kWhite = 0xFFFFFF;   // digit boxes while a game runs
constexpr float kDrawRange = 9.5F;           // the multiplier of the draw
constexpr std::int16_t kTriesAtTheLoss = 10; // nine guesses are allowed
constexpr std::int16_t kLastCountShown = 8;  // the ninth wrong guess ends the game instead

// The faces of the picture area come in pairs; a click on the shown face shows its partner.
// Index n - 1 holds the partner of Image<n>.
constexpr std::array<int, 8> kFacePartner{2, 1, 7, 8, 6, 5, 3, 4};

using Control = Board::Control;
using MenuItem = Board::MenuItem;

constexpr std::initializer_list<Control> kCountLabels{Control::niyicaile, Control::wocishu,
                                                      Control::ci};
// The message area's labels in the order a player reads them: the count, or the verdict and then
// the secret.
constexpr std::initializer_list<Control> kMessagesInReadingOrder{
    Control::niyicaile, Control::wocishu, Control::ci,      Control::congming, Control::gameover,
    Control::biehuixin, Control::jiushi,  Control::daanshi, Control::shuzi};

// Image<number> of the picture area, 1 to 8.
Control face(int number) {
    constexpr std::array<Control, 8> kFaces{Control::Image1, Control::Image2, Control::Image3,
                                            Control::Image4, Control::Image5, Control::Image6,
                                            Control::Image7, Control::Image8};
    return kFaces.at(static_cast<std::size_t>(number - 1));
}

} // namespace

PlayFlow::PlayFlow(Board& board, RandomSource& random)
    : board_(board), random_(random), boxes_(board) {}

void PlayFlow::connectHandlers() {
    board_.onCommand(Control::Command1, MenuItem::newg, [this] { Command1_Click(); });
    board_.onCommand(Control::Command2, MenuItem::ok, [this] { Command2_Click(); });
    board_.onCommand(Control::Command3, MenuItem::no, [this] { Command3_Click(); });
    board_.onCommand(Control::Command4, MenuItem::key, [this] { Command4_Click(); });
    // KeyDown of the check button: a key that goes down while it has the focus.
    board_.on(Control::Command2, &framework::PictureButton::keyDown,
              [this](int keyCode) { Command2_KeyDown(keyCode); });
    for (int number = 1; number <= static_cast<int>(kFacePartner.size()); ++number) {
        // A face's Click: the mouse pressed and let go over it.
        board_.on(face(number), &framework::ImageControl::clicked,
                  [this, number] { Image_Click(number); });
    }
    boxes_.connectHandlers();
}

void PlayFlow::setCommandEnabled(Control button, bool enabled) {
    board_.setCommandEnabled(button, enabled);
}

void PlayFlow::setShown(Control control, bool shown) {
    board_.control(control)->setVisible(shown);
}

void PlayFlow::setTextColour(Control label, std::uint32_t colourNumber) {
    framework::setColour(*board_.control(label), QPalette::WindowText,
                         layout::colourFromNumber(colourNumber));
}

void PlayFlow::setCaption(Control label, const QString& caption) {
    board_.control<QLabel>(label)->setText(caption);
}

void PlayFlow::setBoxesLocked(bool locked) {
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        boxes_.box(index)->setLocked(locked);
    }
}

void PlayFlow::setBoxesBackground(std::uint32_t colourNumber) {
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        framework::setColour(*boxes_.box(index), QPalette::Base,
                             layout::colourFromNumber(colourNumber));
    }
}

void PlayFlow::emptyBoxes() {
    // Text2 to Text5 in this order; each real change runs that box's rule before the next.
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        boxes_.setText(index, QString());
    }
}

void PlayFlow::focus(Control control) {
    board_.control(control)->setFocus(Qt::OtherFocusReason);
}

void PlayFlow::hideCount() {
    for (const Control label : kCountLabels) {
        setShown(label, false);
    }
}

void PlayFlow::offerOnlyNewGame() {
    setCommandEnabled(Control::Command1, true);
    setCommandEnabled(Control::Command2, false);
    setCommandEnabled(Control::Command3, false);
    setCommandEnabled(Control::Command4, false);
}

void PlayFlow::Command1_Click() {
    for (const Control label :
         {Control::niyicaile, Control::wocishu, Control::ci, Control::biehuixin, Control::daanshi,
          Control::shuzi, Control::gameover, Control::congming, Control::jiushi}) {
        setShown(label, false);
    }

    setShown(Control::Image9, false);
    setShown(Control::Label1, false);
    setShown(Control::Image10, true);
    for (const int number : {1, 2, 4, 5, 6, 7, 8}) {
        setShown(face(number), false);
    }
    setShown(Control::Image3, true);

    setBoxesBackground(kWhite);
    setBoxesLocked(false);

    // The check command is left to the digit boxes, which offer it only once all four are filled.
    setCommandEnabled(Control::Command1, false);
    setCommandEnabled(Control::Command3, true);
    setCommandEnabled(Control::Command4, true);

    board_.control<framework::MultiLineBox>(Control::Text1)->setText(QString());
    emptyBoxes();
    focus(Control::Text2);

    tries_ = 1;
    drawrange_ = kDrawRange;
    digits_ = DrawSecret(random_, drawrange_);
    answer_ = QString::fromStdString(answerText(digits_));
}

void PlayFlow::Command2_Click() {
    setShown(Control::Image9, false);
    setShown(Control::Image10, false);
    setShown(Control::Label1, true);

    std::array<std::string, 4> typed;
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        typed_[static_cast<std::size_t>(index)] = boxes_.text(index);
        typed[static_cast<std::size_t>(index)] = boxes_.text(index).toStdString();
    }

    const GuessScore score = ScoreGuess(typed, digits_);

    // Focus first: the emptied boxes withdraw the check command, and its button must not be
    // holding the focus when that happens.
    focus(Control::Text2);
    emptyBoxes();

    acount_ = score.acount;
    bcount_ = score.bcount;
    guesstext_ = typed_[0] + typed_[1] + typed_[2] + typed_[3];

    board_.control<framework::MultiLineBox>(Control::Text1)
        ->appendText(
            QString::fromStdString(FormatHistoryEntry(guesstext_.toStdString(), acount_, bcount_)));

    if (acount_ == 4) {
        endGame(GameEnding::won());
    }
    if (acount_ < 4 && tries_ <= kLastCountShown) {
        for (const Control label : kCountLabels) {
            setShown(label, true);
        }
        setCaption(Control::wocishu, QString::number(tries_));
    }
    tries_ = checkedAdd16(tries_, 1);
    if (acount_ < 4 && tries_ == kTriesAtTheLoss) {
        endGame(GameEnding::lost());
    }
    // What a sighted player now sees: the new entry of the record board, and the message area.
    const QString entry =
        QString::fromStdString(FormatHistoryEntry(guesstext_.toStdString(), acount_, bcount_));
    framework::announce(entry.trimmed() + u' ' + messageArea());
}

QString PlayFlow::messageArea() const {
    QStringList shown;
    for (const Control label : kMessagesInReadingOrder) {
        const auto* message = board_.control<QLabel>(label);
        if (!message->isHidden()) {
            shown.append(message->text().trimmed());
        }
    }
    return shown.join(u' ');
}

void PlayFlow::Command3_Click() {
    emptyBoxes();
    focus(Control::Text2);
}

void PlayFlow::Command4_Click() {
    endGame(GameEnding::givenUp());
    framework::announce(messageArea());
}

void PlayFlow::Command2_KeyDown(int keyCode) {
    // Left arrow goes back to the first box; every other key keeps its usual meaning.
    if (keyCode == framework::kKeyLeft) {
        focus(Control::Text2);
    }
}

void PlayFlow::Image_Click(int number) {
    setShown(face(number), false);
    setShown(face(kFacePartner[static_cast<std::size_t>(number - 1)]), true);
}

} // namespace quorndel::windows
