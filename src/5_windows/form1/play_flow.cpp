#include "play_flow.h"

#include "announcement.h"
#include "colours.h"
#include "form.h"
#include "image_control.h"
#include "key_codes.h"
#include "layout_types.h"
#include "picture_button.h"
#include "text_boxes.h"

#include <QAction>
#include <QLabel>
#include <initializer_list>

namespace quorndel::windows {

using namespace game; // the rules of the game, which this board plays

namespace {

// The game's colours, as window-system colour numbers (&HBBGGRR, or &H80000000 plus a system
// colour index).
constexpr std::uint32_t kWhite = 0xFFFFFF;      // digit boxes while a game runs
constexpr std::uint32_t kGreyText = 0x80000011; // digit boxes when no game runs
constexpr std::uint32_t kBlue = 0xFF0000;       // the secret at a win
constexpr std::uint32_t kRed = 0xFF;            // the secret at a loss
constexpr std::uint32_t kOrange = 0x80FF;       // the secret when the player gives up
constexpr float kDrawRange = 9.5F;              // the multiplier of the draw
constexpr std::int16_t kTriesAtTheLoss = 10;    // nine guesses are allowed
constexpr std::int16_t kLastCountShown = 8;     // the ninth wrong guess ends the game instead

// The faces of the picture area come in pairs; a click on the shown face shows its partner.
// Index n - 1 holds the partner of Image<n>.
constexpr std::array<int, 8> kFacePartner{2, 1, 7, 8, 6, 5, 3, 4};

constexpr std::initializer_list<const char16_t*> kCountLabels{u"niyicaile", u"wocishu", u"ci"};
// The message area's labels in the order a player reads them: the count, or the verdict and then
// the secret.
constexpr std::initializer_list<const char16_t*> kMessagesInReadingOrder{
    u"niyicaile", u"wocishu", u"ci",      u"congming", u"gameover",
    u"biehuixin", u"jiushi",  u"daanshi", u"shuzi"};
// The faces put away when a game ends: the idle pair and the playing pair.
constexpr std::initializer_list<const char16_t*> kIdleAndPlayingFaces{u"Image1", u"Image2",
                                                                      u"Image3", u"Image7"};

QString imageName(int number) {
    return QStringLiteral("Image%1").arg(number);
}

} // namespace

PlayFlow::PlayFlow(framework::Form& board, RandomSource& random)
    : board_(board), random_(random), boxes_(board) {}

void PlayFlow::connectHandlers() {
    board_.onCommand(u"Command1", u"newg", [this] { Command1_Click(); });
    board_.onCommand(u"Command2", u"ok", [this] { Command2_Click(); });
    board_.onCommand(u"Command3", u"no", [this] { Command3_Click(); });
    board_.onCommand(u"Command4", u"key", [this] { Command4_Click(); });
    board_.on(u"Command2", &framework::PictureButton::keyDown,
              [this](int keyCode) { Command2_KeyDown(keyCode); });
    for (int number = 1; number <= static_cast<int>(kFacePartner.size()); ++number) {
        board_.on(imageName(number), &framework::ImageControl::clicked,
                  [this, number] { Image_Click(number); });
    }
    boxes_.connectHandlers();
}

void PlayFlow::setCommandEnabled(const char16_t* button, bool enabled) {
    board_.setCommandEnabled(button, enabled);
}

void PlayFlow::setShown(QStringView control, bool shown) {
    board_.control(control)->setVisible(shown);
}

void PlayFlow::setTextColour(const char16_t* label, std::uint32_t colourNumber) {
    QWidget* widget = board_.control(label);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText,
                     framework::toQColor(layout::colourFromNumber(colourNumber)));
    widget->setPalette(palette);
}

void PlayFlow::setCaption(const char16_t* label, const QString& caption) {
    board_.control<QLabel>(label)->setText(caption);
}

void PlayFlow::setBoxesLocked(bool locked) {
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        boxes_.box(index)->setLocked(locked);
    }
}

void PlayFlow::setBoxesBackground(std::uint32_t colourNumber) {
    const QColor colour = framework::toQColor(layout::colourFromNumber(colourNumber));
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        framework::LineBox* box = boxes_.box(index);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    }
}

void PlayFlow::emptyBoxes() {
    // Text2 to Text5 in this order; each real change runs that box's rule before the next.
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        boxes_.setText(index, QString());
    }
}

void PlayFlow::focus(QStringView control) {
    board_.control(control)->setFocus(Qt::OtherFocusReason);
}

void PlayFlow::hideCount() {
    for (const char16_t* label : kCountLabels) {
        setShown(label, false);
    }
}

void PlayFlow::offerOnlyNewGame() {
    setCommandEnabled(u"Command1", true);
    setCommandEnabled(u"Command2", false);
    setCommandEnabled(u"Command3", false);
    setCommandEnabled(u"Command4", false);
}

void PlayFlow::Command1_Click() {
    for (const char16_t* label : {u"niyicaile", u"wocishu", u"ci", u"biehuixin", u"daanshi",
                                  u"shuzi", u"gameover", u"congming", u"jiushi"}) {
        setShown(label, false);
    }

    setShown(u"Image9", false);
    setShown(u"Label1", false);
    setShown(u"Image10", true);
    for (const int number : {1, 2, 4, 5, 6, 7, 8}) {
        setShown(imageName(number), false);
    }
    setShown(u"Image3", true);

    setBoxesBackground(kWhite);
    setBoxesLocked(false);

    // The check command is left to the digit boxes, which offer it only once all four are filled.
    setCommandEnabled(u"Command1", false);
    setCommandEnabled(u"Command3", true);
    setCommandEnabled(u"Command4", true);

    board_.control<framework::MultiLineBox>(u"Text1")->setText(QString());
    emptyBoxes();
    focus(u"Text2");

    tries_ = 1;
    drawrange_ = kDrawRange;
    digits_ = DrawSecret(random_, drawrange_);
    answer_ = QString::fromStdString(AnswerText(digits_));
}

void PlayFlow::Command2_Click() {
    setShown(u"Image9", false);
    setShown(u"Image10", false);
    setShown(u"Label1", true);

    std::array<std::string, 4> typed;
    for (int index = 0; index < DigitBoxes::kCount; ++index) {
        typed_[static_cast<std::size_t>(index)] = boxes_.text(index);
        typed[static_cast<std::size_t>(index)] = boxes_.text(index).toStdString();
    }

    const GuessScore score = ScoreGuess(typed, digits_);

    // Focus first: the emptied boxes withdraw the check command, and its button must not be
    // holding the focus when that happens.
    focus(u"Text2");
    emptyBoxes();

    acount_ = score.acount;
    bcount_ = score.bcount;
    guesstext_ = typed_[0] + typed_[1] + typed_[2] + typed_[3];

    board_.control<framework::MultiLineBox>(u"Text1")->appendText(
        QString::fromStdString(FormatHistoryEntry(guesstext_.toStdString(), acount_, bcount_)));

    if (acount_ == 4) {
        gameWon();
    }
    if (acount_ < 4 && tries_ <= kLastCountShown) {
        for (const char16_t* label : kCountLabels) {
            setShown(label, true);
        }
        setCaption(u"wocishu", QString::number(tries_));
    }
    tries_ = CheckedAdd16(tries_, 1);
    if (acount_ < 4 && tries_ == kTriesAtTheLoss) {
        gameLost();
    }
    // What a sighted player now sees: the new entry of the record board, and the message area.
    const QString entry =
        QString::fromStdString(FormatHistoryEntry(guesstext_.toStdString(), acount_, bcount_));
    framework::announce(entry.trimmed() + u' ' + messageArea());
}

QString PlayFlow::messageArea() const {
    QStringList shown;
    for (const char16_t* label : kMessagesInReadingOrder) {
        const auto* message = board_.control<QLabel>(label);
        if (!message->isHidden()) {
            shown.append(message->text().trimmed());
        }
    }
    return shown.join(u' ');
}

void PlayFlow::gameWon() {
    hideCount();
    setShown(u"congming", true);
    setShown(u"jiushi", true);
    setShown(u"shuzi", true);
    setTextColour(u"shuzi", kBlue);
    setCaption(u"shuzi", answer_);

    for (const char16_t* face : kIdleAndPlayingFaces) {
        setShown(face, false);
    }
    setShown(u"Image4", true);

    offerOnlyNewGame();

    emptyBoxes();
    setBoxesLocked(true);
    setBoxesBackground(kGreyText);

    focus(u"Command1");
}

void PlayFlow::gameLost() {
    hideCount();
    setShown(u"gameover", true);
    setShown(u"daanshi", true);
    setTextColour(u"daanshi", kRed);
    setShown(u"shuzi", true);
    setTextColour(u"shuzi", kRed);
    setCaption(u"shuzi", answer_);

    for (const char16_t* face : kIdleAndPlayingFaces) {
        setShown(face, false);
    }
    setShown(u"Image6", true);

    emptyBoxes();

    offerOnlyNewGame();

    setBoxesLocked(true);
    setBoxesBackground(kGreyText);

    focus(u"Command1");
}

void PlayFlow::Command3_Click() {
    emptyBoxes();
    focus(u"Text2");
}

void PlayFlow::Command4_Click() {
    setShown(u"Image9", false);
    setShown(u"Image10", false);
    setShown(u"Label1", true);

    for (const char16_t* face : kIdleAndPlayingFaces) {
        setShown(face, false);
    }
    setShown(u"Image5", true);

    setBoxesLocked(true); // what was typed stays in the boxes

    hideCount();
    setShown(u"biehuixin", true);

    setShown(u"daanshi", true);
    setTextColour(u"daanshi", kOrange);
    setShown(u"shuzi", true);
    setTextColour(u"shuzi", kOrange);
    setCaption(u"shuzi", answer_);

    offerOnlyNewGame();

    setBoxesBackground(kGreyText);

    focus(u"Command1");
    framework::announce(messageArea());
}

void PlayFlow::Command2_KeyDown(int keyCode) {
    // Left arrow goes back to the first box; every other key keeps its usual meaning.
    if (keyCode == framework::kKeyLeft) {
        focus(u"Text2");
    }
}

void PlayFlow::Image_Click(int number) {
    setShown(imageName(number), false);
    setShown(imageName(kFacePartner[static_cast<std::size_t>(number - 1)]), true);
}

} // namespace quorndel::windows
