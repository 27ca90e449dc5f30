// Whole games on the main window: new game, checking guesses, winning, losing, giving up and
// cancelling, played through the window's own buttons, menu shortcuts and keys, with the secret
// chosen by the test.

#include "announcement.h"
#include "colours.h"
#include "fonts.h"
#include "form1.h"
#include "form_window.h"
#include "image_control.h"
#include "layout_types.h"
#include "picture_button.h"
#include "program.h"
#include "support/test_program.h"
#include "text_boxes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

using namespace quorndel;

// The play states of the board.
enum class State { BeforeFirstGame, PlayingNoGuess, PlayingAfterGuesses, Won, Lost, GaveUp };
Q_DECLARE_METATYPE(State)

namespace {

// Deals the secret a test chooses: every draw returns a value whose product with the game's 9.5
// lies a quarter above the wanted digit.
class DealtSecrets : public game::RandomSource {
public:
    void deal(const QString& secret) {
        for (const QChar digit : secret) {
            digits_.push_back(digit.digitValue());
        }
    }
    void reseedFromClock() override {}
    float next() override {
        if (digits_.empty()) {
            overdrawn = true;
            return 0;
        }
        const int digit = digits_.front();
        digits_.pop_front();
        return (static_cast<float>(digit) + 0.25F) / 9.5F;
    }

    bool overdrawn = false;

private:
    std::deque<int> digits_;
};

// Counts the times a set of controls is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(const QList<QWidget*>& watched) {
        for (QWidget* widget : watched) {
            widget->installEventFilter(this);
        }
    }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        return false;
    }
};

// Records where the focus goes.
class FocusPath : public QObject {
public:
    FocusPath() { qApp->installEventFilter(this); }
    QStringList path;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            path.append(watched->objectName());
        }
        return false;
    }
};

// One row of the table of play states: what the board shows right after entering the state.
struct StateRow {
    State state;
    const char* name;
    bool newGame; // Command1 / newg
    bool playing; // Command3 / no and Command4 / key; Command2 / ok follow the boxes
    bool boxesLocked;
    std::uint32_t boxColour;
    bool boxesEmpty;
    bool historyEmpty;
    QString messageArea; // which of Image9, Image10, Label1 shows
    QStringList messages;
    std::uint32_t secretColour; // shuzi, and daanshi where it shows; 0: not shown
    QString face;
    QString focus;
};

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x80000011;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kOrange = 0x80FF;

const QList<StateRow>& stateTable() {
    static const QList<StateRow> rows = {
        {State::BeforeFirstGame,
         "before the first game",
         true,
         false,
         true,
         kGrey,
         true,
         true,
         u"Image9"_qs,
         {},
         0,
         u"Image1"_qs,
         u"Command1"_qs},
        {State::PlayingNoGuess,
         "playing, no guess yet",
         false,
         true,
         false,
         kWhite,
         true,
         true,
         u"Image10"_qs,
         {},
         0,
         u"Image3"_qs,
         u"Text2"_qs},
        {State::PlayingAfterGuesses,
         "playing, after guesses",
         false,
         true,
         false,
         kWhite,
         true,
         false,
         u"Label1"_qs,
         {u"niyicaile"_qs, u"wocishu"_qs, u"ci"_qs},
         0,
         u"Image3"_qs,
         u"Text2"_qs},
        {State::Won,
         "won",
         true,
         false,
         true,
         kGrey,
         true,
         false,
         u"Label1"_qs,
         {u"congming"_qs, u"jiushi"_qs, u"shuzi"_qs},
         kBlue,
         u"Image4"_qs,
         u"Command1"_qs},
        {State::Lost,
         "lost",
         true,
         false,
         true,
         kGrey,
         true,
         false,
         u"Label1"_qs,
         {u"gameover"_qs, u"daanshi"_qs, u"shuzi"_qs},
         kRed,
         u"Image6"_qs,
         u"Command1"_qs},
        {State::GaveUp,
         "gave up",
         true,
         false,
         true,
         kGrey,
         false,
         false,
         u"Label1"_qs,
         {u"biehuixin"_qs, u"daanshi"_qs, u"shuzi"_qs},
         kOrange,
         u"Image5"_qs,
         u"Command1"_qs},
    };
    return rows;
}

const QStringList kMessageLabels = {u"niyicaile"_qs, u"wocishu"_qs,   u"ci"_qs,
                                    u"congming"_qs,  u"jiushi"_qs,    u"gameover"_qs,
                                    u"daanshi"_qs,   u"biehuixin"_qs, u"shuzi"_qs};
const QStringList kBoxes = {u"Text2"_qs, u"Text3"_qs, u"Text4"_qs, u"Text5"_qs};
const QStringList kMessageArea = {u"Image9"_qs, u"Image10"_qs, u"Label1"_qs};

QColor colour(std::uint32_t number) {
    return framework::toQColor(layout::colourFromNumber(number));
}

// A secret of 0371 and nine wrong guesses, each with the entry the history box receives.
struct ScoredGuess {
    const char* guess;
    const char* entry;
};
constexpr ScoredGuess kWrongGuessesAt0371[] = {
    {"5682", "5682 0A0B "}, {"0456", "0456 1A0B "}, {"1037", "1037 0A4B "},
    {"0372", "0372 3A0B "}, {"0317", "0317 2A2B "}, {"9876", "9876 1A0B "},
    {"2345", "2345 1A0B "}, {"7019", "7019 0A3B "}, {"1234", "1234 0A2B "},
};

} // namespace

// Checks the board against its state's row and ends the test at the first difference.
#define CHECK_STATE(state)                                                                         \
    do {                                                                                           \
        checkState(state);                                                                         \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// What the screen reader is told while it lasts: every announcement, with the control that
// carried it.
class Announcements {
public:
    struct Heard {
        QWidget* control;
        QString text;
    };

    Announcements() {
        framework::setAnnouncementListener([this](QWidget* control, const QString& text) {
            heard.push_back({control, text});
        });
    }
    ~Announcements() { framework::setAnnouncementListener(nullptr); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    QStringList texts() const {
        QStringList said;
        for (const Heard& one : heard) {
            said.append(one.text);
        }
        return said;
    }

    std::vector<Heard> heard;
};

class PlayFlowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        secrets_ = DealtSecrets();
        game_ = std::make_unique<testing::TestProgram>(&secrets_);
        game_->start();
    }
    void cleanup() {
        QVERIFY(!secrets_.overdrawn);
        game_.reset();
    }

    void firstGuessWins() {
        secrets_.deal(u"1234"_qs);
        CHECK_STATE(State::BeforeFirstGame);
        ShowCounter counts(
            {control(u"niyicaile"), control(u"wocishu"), control(u"ci"), control(u"gameover")});

        click(u"Command1");
        CHECK_STATE(State::PlayingNoGuess);
        QCOMPARE(form().playFlow().answer(), u"1234"_qs);

        guess(u"1234"_qs);
        CHECK_STATE(State::Won);
        QCOMPARE(history(), u"1234 4A0B "_qs);
        QCOMPARE(label(u"shuzi")->text(), u"1234"_qs);
        QCOMPARE(counts.shows, 0);
    }

    void nineWrongGuessesLose() {
        secrets_.deal(u"0371"_qs);
        click(u"Command1");
        ShowCounter losing({control(u"gameover"), control(u"daanshi"), control(u"shuzi")});
        QString expected;
        int number = 0;
        for (const ScoredGuess& scored : kWrongGuessesAt0371) {
            ++number;
            guess(QString::fromLatin1(scored.guess));
            expected += QString::fromLatin1(scored.entry);
            QCOMPARE(history(), expected);
            if (number <= 8) {
                CHECK_STATE(State::PlayingAfterGuesses);
                QCOMPARE(label(u"wocishu")->text(), QString::number(number));
                QCOMPARE(losing.shows, 0);
            }
        }
        CHECK_STATE(State::Lost);
        QCOMPARE(label(u"shuzi")->text(), u"0371"_qs); // with its leading zero
        QCOMPARE(label(u"wocishu")->text(), u"8"_qs);  // the count 9 is never shown
        QCOMPARE(form().playFlow().tries(), 10);
    }

    void rightGuessAtTheNinthTryWins() {
        secrets_.deal(u"0371"_qs);
        click(u"Command1");
        QString expected;
        for (int i = 0; i < 8; ++i) {
            guess(QString::fromLatin1(kWrongGuessesAt0371[i].guess));
            expected += QString::fromLatin1(kWrongGuessesAt0371[i].entry);
        }
        QCOMPARE(label(u"wocishu")->text(), u"8"_qs);
        typeDigits(u"0371"_qs);
        // Checked from the menu's shortcut this time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        CHECK_STATE(State::Won);
        QCOMPARE(history(), expected + u"0371 4A0B "_qs);
        QCOMPARE(label(u"shuzi")->text(), u"0371"_qs);
        QCOMPARE(form().playFlow().tries(), 10);
    }

    void givingUpShowsTheSecretAndKeepsTheTypedDigits() {
        secrets_.deal(u"2580"_qs);
        secrets_.deal(u"6149"_qs);
        click(u"Command1");
        guess(u"1234"_qs);
        typeDigits(u"56"_qs);
        click(u"Command4");
        CHECK_STATE(State::GaveUp);
        QCOMPARE(boxTexts(), (QStringList{u"5"_qs, u"6"_qs, QString(), QString()}));
        QCOMPARE(label(u"shuzi")->text(), u"2580"_qs);
        QCOMPARE(history(), u"1234 0A1B "_qs);

        // The next game, from the menu's shortcut, empties the boxes and the history.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        CHECK_STATE(State::PlayingNoGuess);
        QCOMPARE(form().playFlow().answer(), u"6149"_qs);
        QCOMPARE(form().playFlow().tries(), 1);
    }

    void givingUpRightAfterANewGame() {
        secrets_.deal(u"9012"_qs);
        click(u"Command1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        CHECK_STATE(State::GaveUp);
        QCOMPARE(boxTexts(), QStringList(4, QString()));
        QCOMPARE(history(), QString());
        QCOMPARE(label(u"shuzi")->text(), u"9012"_qs);
    }

    void cancelEmptiesOnlyTheBoxes() {
        secrets_.deal(u"1234"_qs);
        click(u"Command1");
        guess(u"5678"_qs);
        QCOMPARE(history(), u"5678 0A0B "_qs);

        typeDigits(u"9081"_qs);
        QVERIFY(control(u"Command2")->isEnabled());
        click(u"Command3");
        CHECK_STATE(State::PlayingAfterGuesses);
        QCOMPARE(label(u"wocishu")->text(), u"1"_qs);
        QCOMPARE(history(), u"5678 0A0B "_qs);

        // From the menu's shortcut while a box has the focus.
        typeDigits(u"98"_qs);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Text4"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        CHECK_STATE(State::PlayingAfterGuesses);
        QCOMPARE(form().playFlow().tries(), 2);
    }

    void disabledCommandsIgnoreTheirShortcuts() {
        secrets_.deal(u"1234"_qs);
        // Before the first game only the new game is offered.
        for (const Qt::Key key : {Qt::Key_Y, Qt::Key_X, Qt::Key_A}) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            CHECK_STATE(State::BeforeFirstGame);
        }
        click(u"Command1");
        typeDigits(u"567"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(history(), QString());
        QCOMPARE(boxTexts(), (QStringList{u"5"_qs, u"6"_qs, u"7"_qs, QString()}));
        QCOMPARE(form().playFlow().tries(), 1);
        QVERIFY(!secrets_.overdrawn); // no second draw
    }

    void facesSwapWhenClicked_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("partner");
        QTest::newRow("idle") << State::BeforeFirstGame << u"Image1"_qs << u"Image2"_qs;
        QTest::newRow("playing") << State::PlayingNoGuess << u"Image3"_qs << u"Image7"_qs;
        QTest::newRow("won") << State::Won << u"Image4"_qs << u"Image8"_qs;
        QTest::newRow("lost") << State::Lost << u"Image6"_qs << u"Image5"_qs;
        QTest::newRow("gave up") << State::GaveUp << u"Image5"_qs << u"Image6"_qs;
    }
    void facesSwapWhenClicked() {
        QFETCH(State, state);
        QFETCH(QString, shown);
        QFETCH(QString, partner);
        reach(state);
        clickFace(shown);
        QCOMPARE(visibleFaces(), QStringList{partner});
        clickFace(partner);
        QCOMPARE(visibleFaces(), QStringList{shown});
        CHECK_STATE(state); // the swaps changed nothing else
    }

    void aDoubleClickOnAFaceSwapsItOnce() {
        // The second press of a double click is a double click, which the faces ignore. The
        // clicks go to the window, as the player's do, and land on whichever face shows there.
        QWindow* window = form().window()->windowHandle();
        const auto centreOf = [&](const char16_t* face) {
            QWidget* image = control(face);
            return image->mapTo(form().window(), image->rect().center());
        };
        QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(u"Image1"));
        QCOMPARE(visibleFaces(), QStringList{u"Image2"_qs});
        QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(u"Image2"));
        QCOMPARE(visibleFaces(), QStringList{u"Image1"_qs});
    }

    void shortcutsWorkWhileAMenuIsOpen_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("the game menu, which holds the item") << u"game"_qs;
        QTest::newRow("another menu") << u"tool"_qs;
    }
    void shortcutsWorkWhileAMenuIsOpen() {
        QFETCH(QString, menu);
        secrets_.deal(u"1234"_qs);
        const auto openMenu = [&] {
            auto* dropDown = form().window()->findChild<QMenu*>(menu);
            QVERIFY(dropDown != nullptr);
            dropDown->popup(form().window()->mapToGlobal(QPoint(10, 10)));
            QTRY_COMPARE(QApplication::activePopupWidget(), dropDown);
        };
        openMenu();
        // The answer is not offered yet: its shortcut does nothing, and the menu stays open.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        CHECK_STATE(State::BeforeFirstGame);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        CHECK_STATE(State::PlayingNoGuess);
        openMenu();
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        CHECK_STATE(State::GaveUp);
    }

    void theHistoryNeverScrollsNorShowsABar() {
        secrets_.deal(u"0371"_qs);
        click(u"Command1");
        auto* history = game_->operator->()->form1().control<framework::MultiLineBox>(u"Text1");
        for (int line = 0; line < 20; ++line) {
            history->appendText(u"1234 0A0B \r\n"_qs);
        }
        guess(u"5678"_qs);
        QVERIFY(history->text().count(u"\r\n"_qs) == 20);
        QVERIFY(!history->verticalScrollBar()->isVisible());
        QVERIFY(!history->horizontalScrollBar()->isVisible());
        QCOMPARE(history->verticalScrollBar()->value(), 0);
        QCOMPARE(history->cursorForPosition(QPoint(2, 2)).blockNumber(), 0);
    }

    void aNewGameAlwaysShowsTheAnxiousFace() {
        secrets_.deal(u"1234"_qs);
        secrets_.deal(u"5678"_qs);
        clickFace(u"Image1"_qs);
        click(u"Command1");
        QCOMPARE(visibleFaces(), QStringList{u"Image3"_qs});
        clickFace(u"Image3"_qs);
        QCOMPARE(visibleFaces(), QStringList{u"Image7"_qs});
        click(u"Command4"); // giving up hides the partner too
        QCOMPARE(visibleFaces(), QStringList{u"Image5"_qs});
        clickFace(u"Image5"_qs);
        click(u"Command1");
        CHECK_STATE(State::PlayingNoGuess);
    }

    void leftArrowOnTheCheckButtonGoesToTheFirstBox() {
        secrets_.deal(u"1234"_qs);
        click(u"Command1");
        typeDigits(u"5678"_qs);
        QCOMPARE(QApplication::focusWidget(), control(u"Command2"));
        QTest::keyClick(control(u"Command2"), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), control(u"Text2"));
        QCOMPARE(boxTexts(), (QStringList{u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs}));
        QVERIFY(control(u"Command2")->isEnabled());
    }

    void checkingTakesTheFocusStraightToTheFirstBox() {
        // The boxes are emptied only once the focus has left the check button, which they
        // disable; the focus never passes on to the next button.
        secrets_.deal(u"1234"_qs);
        click(u"Command1");
        typeDigits(u"5678"_qs);
        QCOMPARE(QApplication::focusWidget(), control(u"Command2"));
        FocusPath focus;
        QTest::keyClick(control(u"Command2"), Qt::Key_Space);
        QCOMPARE(history(), u"5678 0A0B "_qs);
        QCOMPARE(focus.path, QStringList{u"Text2"_qs});

        typeDigits(u"1234"_qs);
        focus.path.clear();
        QTest::keyClick(control(u"Command2"), Qt::Key_Space);
        CHECK_STATE(State::Won);
        QCOMPARE(focus.path, (QStringList{u"Text2"_qs, u"Command1"_qs}));
    }

    void aWholeGameByKeyboardAlone() {
        secrets_.deal(u"4321"_qs);
        secrets_.deal(u"8765"_qs);
        QCOMPARE(QApplication::focusWidget(), control(u"Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        CHECK_STATE(State::PlayingNoGuess);

        // Two digits, then Tab past the disabled check button to cancel, and Space on it.
        typeDigits(u"12"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(u"Text5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(u"Command3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        CHECK_STATE(State::PlayingNoGuess);

        // Four digits lead to the check button; Enter presses it.
        typeDigits(u"4321"_qs);
        QCOMPARE(QApplication::focusWidget(), control(u"Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(history(), u"4321 4A0B "_qs);
        CHECK_STATE(State::Won);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(control(u"Text2")->hasFocus());
        CHECK_STATE(State::PlayingNoGuess);
        QCOMPARE(form().playFlow().answer(), u"8765"_qs);
    }

    void aScreenReaderReadsTheHistoryAndTheMessages() {
        secrets_.deal(u"0371"_qs);
        click(u"Command1");
        guess(u"5682"_qs);
        guess(u"0456"_qs);
        QCOMPARE(spoken(control(u"Text1"), QAccessible::Value), u"5682 0A0B 0456 1A0B "_qs);
        QCOMPARE(spoken(control(u"niyicaile"), QAccessible::Name), u"你已猜了"_qs);
        QCOMPARE(spoken(control(u"wocishu"), QAccessible::Name), u"2"_qs);
        QVERIFY(!accessibleState(control(u"wocishu")).invisible);
        QVERIFY(accessibleState(control(u"biehuixin")).invisible);

        click(u"Command4");
        QCOMPARE(spoken(control(u"biehuixin"), QAccessible::Name), u"别灰心！"_qs);
        QCOMPARE(spoken(control(u"daanshi"), QAccessible::Name), u"答案是："_qs);
        QCOMPARE(spoken(control(u"shuzi"), QAccessible::Name), u"0371"_qs);
        QVERIFY(!accessibleState(control(u"shuzi")).invisible);
        QVERIFY(accessibleState(control(u"wocishu")).invisible);
    }

    // After a check the player hears the new entry and the message area, after the answer
    // command the message area, with the control the focus goes to; once the focus leaves that
    // control, its own description is back.
    void aScreenReaderHearsEachAnswer_data() {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<bool>("giveUp");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a count, then a win")
            << u"1234"_qs << QStringList{u"5678"_qs, u"1243"_qs, u"1234"_qs} << false
            << QStringList{u"5678 0A0B 你已猜了 1 次"_qs, u"1243 2A2B 你已猜了 2 次"_qs,
                           u"1234 4A0B 你真聪明！ 答案就是： 1234"_qs};
        QStringList wrong;
        QStringList lost;
        int number = 0;
        for (const ScoredGuess& scored : kWrongGuessesAt0371) {
            ++number;
            wrong.append(QString::fromLatin1(scored.guess));
            const QString entry = QString::fromLatin1(scored.entry).trimmed();
            lost.append(number < 9 ? entry + u" 你已猜了 "_qs + QString::number(number) + u" 次"_qs
                                   : entry + u" Game Over 答案是： 0371"_qs);
        }
        QTest::newRow("nine wrong guesses, a loss") << u"0371"_qs << wrong << false << lost;
        QTest::newRow("the answer asked for")
            << u"2580"_qs << QStringList{u"1234"_qs} << true
            << QStringList{u"1234 0A1B 你已猜了 1 次"_qs, u"别灰心！ 答案是： 2580"_qs};
    }
    void aScreenReaderHearsEachAnswer() {
        QFETCH(QString, secret);
        QFETCH(QStringList, guesses);
        QFETCH(bool, giveUp);
        QFETCH(QStringList, heard);
        secrets_.deal(secret);
        click(u"Command1");
        Announcements announcements;
        for (const QString& digits : guesses) {
            typeDigits(digits);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // on 确定
        }
        if (giveUp) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        }
        QCOMPARE(announcements.texts(), heard);
        // Carried by the control that has the focus for as long as it keeps it.
        QWidget* carrier = QApplication::focusWidget();
        QCOMPARE(announcements.heard.back().control, carrier);
        QCOMPARE(carrier->accessibleDescription(), heard.last());
        QTest::keyClick(carrier, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != carrier);
        QCOMPARE(carrier->accessibleDescription(), QString());
    }

    void typingAndNewGamesAnnounceNothing() {
        secrets_.deal(u"1234"_qs);
        Announcements announcements;
        click(u"Command1");
        typeDigits(u"567"_qs);
        click(u"Command3"); // cancel
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        secrets_.deal(u"5678"_qs);
        click(u"Command1");
        QCOMPARE(announcements.texts(), QStringList{u"别灰心！ 答案是： 1234"_qs});
    }

private:
    windows::Form1& form() { return (*game_)->form1(); }
    QWidget* control(QStringView name) {
        QWidget* widget = form().control(name);
        if (widget == nullptr) {
            qFatal("no control %s", qPrintable(name.toString()));
        }
        return widget;
    }
    QLabel* label(QStringView name) { return qobject_cast<QLabel*>(control(name)); }
    framework::LineBox* box(QStringView name) {
        return qobject_cast<framework::LineBox*>(control(name));
    }
    QString history() { return qobject_cast<framework::MultiLineBox*>(control(u"Text1"))->text(); }
    QStringList boxTexts() {
        QStringList texts;
        for (const QString& name : kBoxes) {
            texts.append(box(name)->text());
        }
        return texts;
    }
    QStringList visibleFaces() {
        QStringList shown;
        for (int n = 1; n <= 8; ++n) {
            const QString name = QStringLiteral("Image%1").arg(n);
            if (control(name)->isVisible()) {
                shown.append(name);
            }
        }
        return shown;
    }

    void click(QStringView button) { QTest::mouseClick(control(button), Qt::LeftButton); }
    void clickFace(const QString& face) { QTest::mouseClick(control(face), Qt::LeftButton); }

    // Types the digits as the player does: each into whatever box has the focus.
    void typeDigits(const QString& digits) {
        for (const QChar digit : digits) {
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        }
    }
    void guess(const QString& digits) {
        typeDigits(digits);
        QVERIFY(control(u"Command2")->isEnabled());
        click(u"Command2");
    }

    void reach(State state) {
        secrets_.deal(u"1234"_qs);
        switch (state) {
        case State::BeforeFirstGame:
            return;
        case State::PlayingNoGuess:
            click(u"Command1");
            return;
        case State::PlayingAfterGuesses:
            click(u"Command1");
            guess(u"5678"_qs);
            return;
        case State::Won:
            click(u"Command1");
            guess(u"1234"_qs);
            return;
        case State::Lost:
            click(u"Command1");
            for (int i = 0; i < 9; ++i) {
                guess(u"5678"_qs);
            }
            return;
        case State::GaveUp:
            click(u"Command1");
            click(u"Command4");
            return;
        }
    }

    // Checks the board against the row of the state table.
    void checkState(State state) {
        const auto row =
            std::find_if(stateTable().begin(), stateTable().end(),
                         [state](const StateRow& candidate) { return candidate.state == state; });
        QVERIFY(row != stateTable().end());
        const QByteArray where = QByteArray("in state: ") + row->name;
        const char* in = where.constData();

        bool allFilled = true;
        for (const QString& name : kBoxes) {
            framework::LineBox* digitBox = box(name);
            allFilled = allFilled && digitBox->text().size() == 1 && digitBox->text()[0].isDigit();
            QVERIFY2(digitBox->isLocked() == row->boxesLocked, in);
            QVERIFY2(digitBox->palette().color(QPalette::Base) == colour(row->boxColour), in);
            if (row->boxesEmpty) {
                QVERIFY2(digitBox->text().isEmpty(), in);
            }
        }
        const struct {
            const char16_t* button;
            const char16_t* item;
            bool enabled;
        } commands[] = {
            {u"Command1", u"newg", row->newGame},
            {u"Command2", u"ok", row->playing && allFilled},
            {u"Command3", u"no", row->playing},
            {u"Command4", u"key", row->playing},
        };
        for (const auto& command : commands) {
            QVERIFY2(control(command.button)->isEnabled() == command.enabled, in);
            QVERIFY2(form().menuItem(command.item)->isEnabled() == command.enabled, in);
        }

        if (row->historyEmpty) {
            QVERIFY2(history().isEmpty(), in);
        }
        for (const QString& name : kMessageArea) {
            QVERIFY2(control(name)->isVisible() == (name == row->messageArea), in);
        }
        for (const QString& name : kMessageLabels) {
            QVERIFY2(control(name)->isVisible() == row->messages.contains(name),
                     qPrintable(name + u' ' + QString::fromLatin1(in)));
        }
        if (row->messages.contains(u"wocishu"_qs)) {
            QCOMPARE(label(u"wocishu")->text(), QString::number(form().playFlow().tries() - 1));
        }
        if (row->secretColour != 0) {
            QCOMPARE(label(u"shuzi")->text(), form().playFlow().answer());
            for (const QString& name : {u"shuzi"_qs, u"daanshi"_qs}) {
                if (row->messages.contains(name)) {
                    QVERIFY2(label(name)->palette().color(QPalette::WindowText) ==
                                 colour(row->secretColour),
                             in);
                }
            }
        }
        QVERIFY2(visibleFaces() == QStringList{row->face}, in);
        QVERIFY2(QApplication::focusWidget() == control(row->focus), in);
    }

    static QString spoken(QWidget* widget, QAccessible::Text kind) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face == nullptr ? QString() : face->text(kind);
    }
    static QAccessible::State accessibleState(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->state();
    }

    DealtSecrets secrets_;
    std::unique_ptr<testing::TestProgram> game_;
};

QTEST_MAIN(PlayFlowTest)
#include "play_flow_guitest.moc"
