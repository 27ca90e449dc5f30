// Whole games on the main window: new game, checking guesses, winning, losing, giving up and
// cancelling, played through the window's own buttons, menu shortcuts and keys, with the secret
// chosen by the test.

#include "2_layouts/form1_ids.h"
#include "2_layouts/layout_types.h"
#include "4_framework/announcement.h"
#include "4_framework/colours.h"
#include "4_framework/fonts.h"
#include "4_framework/form_window.h"
#include "4_framework/image_control.h"
#include "4_framework/picture_button.h"
#include "4_framework/qt_text.h"
#include "4_framework/text_boxes.h"
#include "5_windows/form1/form1.h"
#include "6_program/program.h"
#include "support/test_program.h"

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
// Registers State with Qt's meta-type system, so data-driven tests can use it as a column in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(State)

namespace form1 = quorndel::layout::form1;

namespace {

// Deals the secret a test chooses: every draw returns a value whose product with the game's 9.5
// lies a quarter above the wanted digit.
class DealtSecrets : public game::RandomSource {
public:
    // Queues the digit value of each character. Dealing twice queues a second secret, which the
    // next new game draws once the first is used up.
    void deal(const QString& secret) {
        for (const QChar digit : secret) {
            digits_.push_back(digit.digitValue());
        }
    }
    // Seeding does nothing, so the sequence is only what the test dealt.
    void reseedFromClock() override {}
    // Worked example: digit 3 gives 3.25 / 9.5, about 0.342, and the game's multiply by 9.5 brings
    // back 3.25. Float error therefore cannot push the result below 3, and the quarter keeps it
    // well short of 4.
    float next() override {
        // A draw past the dealt digits marks the source overdrawn and returns 0. cleanup fails the
        // test for it, which catches a game started without a dealt secret.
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
    // Filters every watched widget and counts each Show event. Returning false lets the event go
    // on, so the widgets behave as usual.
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
    // Installed on the application, so it sees the focus-in events of every object; only widgets
    // are recorded, in the order they gain focus.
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
    // The expected base colour of the digit boxes, as a colour number for colour().
    std::uint32_t boxColour;
    // Checked only when true. False leaves the boxes' text unchecked, as after giving up, when the
    // typed digits stay.
    bool boxesEmpty;
    bool historyEmpty;
    form1::Control messageArea; // which of Image9, Image10, Label1 shows
    // The message labels that must show; every other label in kMessageLabels must be hidden.
    QList<form1::Control> messages;
    std::uint32_t secretColour; // shuzi, and daanshi where it shows; 0: not shown
    // The one face that must be visible.
    form1::Control face;
    // The control that must hold the focus on entering the state.
    form1::Control focus;
};

// Colour numbers as layout::colourFromNumber reads them; colour() turns them into QColor so they
// can be compared with palettes.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x80000011;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kOrange = 0x80FF;

// Built once on the first call, as a function-local static; checkState finds a row by its state.
const QList<StateRow>& stateTable() {
    static const QList<StateRow> rows = {
        {.state = State::BeforeFirstGame,
         .name = "before the first game",
         .newGame = true,
         .playing = false,
         .boxesLocked = true,
         .boxColour = kGrey,
         .boxesEmpty = true,
         .historyEmpty = true,
         .messageArea = form1::Image9,
         .messages = {},
         .secretColour = 0,
         .face = form1::Image1,
         .focus = form1::Command1},
        {.state = State::PlayingNoGuess,
         .name = "playing, no guess yet",
         .newGame = false,
         .playing = true,
         .boxesLocked = false,
         .boxColour = kWhite,
         .boxesEmpty = true,
         .historyEmpty = true,
         .messageArea = form1::Image10,
         .messages = {},
         .secretColour = 0,
         .face = form1::Image3,
         .focus = form1::Text2},
        {.state = State::PlayingAfterGuesses,
         .name = "playing, after guesses",
         .newGame = false,
         .playing = true,
         .boxesLocked = false,
         .boxColour = kWhite,
         .boxesEmpty = true,
         .historyEmpty = false,
         .messageArea = form1::Label1,
         .messages = {form1::niyicaile, form1::wocishu, form1::ci},
         .secretColour = 0,
         .face = form1::Image3,
         .focus = form1::Text2},
        {.state = State::Won,
         .name = "won",
         .newGame = true,
         .playing = false,
         .boxesLocked = true,
         .boxColour = kGrey,
         .boxesEmpty = true,
         .historyEmpty = false,
         .messageArea = form1::Label1,
         .messages = {form1::congming, form1::jiushi, form1::shuzi},
         .secretColour = kBlue,
         .face = form1::Image4,
         .focus = form1::Command1},
        {.state = State::Lost,
         .name = "lost",
         .newGame = true,
         .playing = false,
         .boxesLocked = true,
         .boxColour = kGrey,
         .boxesEmpty = true,
         .historyEmpty = false,
         .messageArea = form1::Label1,
         .messages = {form1::gameover, form1::daanshi, form1::shuzi},
         .secretColour = kRed,
         .face = form1::Image6,
         .focus = form1::Command1},
        {.state = State::GaveUp,
         .name = "gave up",
         .newGame = true,
         .playing = false,
         .boxesLocked = true,
         .boxColour = kGrey,
         .boxesEmpty = false,
         .historyEmpty = false,
         .messageArea = form1::Label1,
         .messages = {form1::biehuixin, form1::daanshi, form1::shuzi},
         .secretColour = kOrange,
         .face = form1::Image5,
         .focus = form1::Command1},
    };
    return rows;
}

// Every label that may appear in the message area; checkState requires each to be shown exactly
// when its state's row lists it.
constexpr form1::Control kMessageLabels[] = {form1::niyicaile, form1::wocishu,   form1::ci,
                                             form1::congming,  form1::jiushi,    form1::gameover,
                                             form1::daanshi,   form1::biehuixin, form1::shuzi};
constexpr form1::Control kBoxes[] = {form1::Text2, form1::Text3, form1::Text4, form1::Text5};
// Exactly one of these shows at a time: the one named by the row's messageArea.
constexpr form1::Control kMessageArea[] = {form1::Image9, form1::Image10, form1::Label1};
// Image1 to Image8, the faces of the picture area.
constexpr form1::Control kFaces[] = {form1::Image1, form1::Image2, form1::Image3, form1::Image4,
                                     form1::Image5, form1::Image6, form1::Image7, form1::Image8};

// The object names of the controls, as a focus path records them.
QStringList names(std::initializer_list<form1::Control> controls) {
    QStringList all;
    for (const form1::Control control : controls) {
        all.append(framework::toQString(nameOf(control)));
    }
    return all;
}

QColor colour(std::uint32_t number) {
    return framework::toQColor(layout::colourFromNumber(number));
}

// A secret of 0371 and nine wrong guesses, each with the entry the history box receives.
struct ScoredGuess {
    const char* guess;
    const char* entry;
};
// Each entry is the guess, a space, the digits in place (A), the digits present elsewhere (B) and
// a trailing space. For 0372 against 0371, the 0, 3 and 7 sit in place and 2 is absent, giving
// 3A0B.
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

    // Replaces the framework's announcement listener for the lifetime of this object. The listener
    // captures this, which is why copying is deleted and the destructor clears the listener.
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

// Every slot starts a fresh program that draws its secrets from secrets_, so each test decides the
// secret of each game.
class PlayFlowTest : public testing::ProgramTest {
    Q_OBJECT
public:
    PlayFlowTest() : ProgramTest(Start::BeforeEachTest, &secrets_) {}

private slots:
    void init() {
        // Resetting before ProgramTest::init drops the digits and the overdrawn flag left by the
        // previous slot before the new program can draw.
        secrets_ = DealtSecrets();
        ProgramTest::init();
    }
    void cleanup() {
        // A test that started more games than it dealt secrets fails here, after its own checks.
        QVERIFY(!secrets_.overdrawn);
        ProgramTest::cleanup();
    }

    void firstGuessWins() {
        secrets_.deal(u"1234"_qs);
        CHECK_STATE(State::BeforeFirstGame);
        // Counts shows of the in-game and losing labels over the whole game; a win must not flash
        // any of them, even briefly.
        ShowCounter counts({control(form1::niyicaile), control(form1::wocishu), control(form1::ci),
                            control(form1::gameover)});

        click(form1::Command1);
        CHECK_STATE(State::PlayingNoGuess);
        QCOMPARE(board().playFlow().answer(), u"1234"_qs);

        guess(u"1234"_qs);
        CHECK_STATE(State::Won);
        QCOMPARE(history(), u"1234 4A0B "_qs);
        QCOMPARE(label(form1::shuzi)->text(), u"1234"_qs);
        QCOMPARE(counts.shows, 0);
    }

    // Plays the nine wrong guesses. After each of the first eight the game is still on, the count
    // label shows the guesses made, and no losing label has shown yet.
    void nineWrongGuessesLose() {
        secrets_.deal(u"0371"_qs);
        click(form1::Command1);
        ShowCounter losing(
            {control(form1::gameover), control(form1::daanshi), control(form1::shuzi)});
        QString expected;
        int number = 0;
        for (const ScoredGuess& scored : kWrongGuessesAt0371) {
            ++number;
            guess(QString::fromLatin1(scored.guess));
            expected += QString::fromLatin1(scored.entry);
            QCOMPARE(history(), expected);
            if (number <= 8) {
                CHECK_STATE(State::PlayingAfterGuesses);
                QCOMPARE(label(form1::wocishu)->text(), QString::number(number));
                QCOMPARE(losing.shows, 0);
            }
        }
        CHECK_STATE(State::Lost);
        QCOMPARE(label(form1::shuzi)->text(), u"0371"_qs); // with its leading zero
        QCOMPARE(label(form1::wocishu)->text(), u"8"_qs);  // the count 9 is never shown
        // tries() counts the try about to be made, so nine guesses leave it at 10; the count label
        // shows it minus one.
        QCOMPARE(board().playFlow().tries(), 10);
    }

    // Eight wrong guesses, then the right one checked with Ctrl+Y on the ninth try, which still
    // counts as a win.
    void rightGuessAtTheNinthTryWins() {
        secrets_.deal(u"0371"_qs);
        click(form1::Command1);
        QString expected;
        for (int i = 0; i < 8; ++i) {
            guess(QString::fromLatin1(kWrongGuessesAt0371[i].guess));
            expected += QString::fromLatin1(kWrongGuessesAt0371[i].entry);
        }
        QCOMPARE(label(form1::wocishu)->text(), u"8"_qs);
        typeDigits(u"0371"_qs);
        // Checked from the menu's shortcut this time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        CHECK_STATE(State::Won);
        QCOMPARE(history(), expected + u"0371 4A0B "_qs);
        QCOMPARE(label(form1::shuzi)->text(), u"0371"_qs);
        QCOMPARE(board().playFlow().tries(), 10);
    }

    // Two secrets are dealt: 2580 for this game and 6149 for the next. The guess 1234 against 2580
    // has no digit in place and only the 2 elsewhere, hence 0A1B.
    void givingUpShowsTheSecretAndKeepsTheTypedDigits() {
        secrets_.deal(u"2580"_qs);
        secrets_.deal(u"6149"_qs);
        click(form1::Command1);
        guess(u"1234"_qs);
        typeDigits(u"56"_qs);
        click(form1::Command4);
        CHECK_STATE(State::GaveUp);
        // Giving up keeps the two typed digits in their boxes, which is why the gave-up row does
        // not require empty boxes.
        QCOMPARE(boxTexts(), (QStringList{u"5"_qs, u"6"_qs, QString(), QString()}));
        QCOMPARE(label(form1::shuzi)->text(), u"2580"_qs);
        QCOMPARE(history(), u"1234 0A1B "_qs);

        // The next game, from the menu's shortcut, empties the boxes and the history.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        CHECK_STATE(State::PlayingNoGuess);
        QCOMPARE(board().playFlow().answer(), u"6149"_qs);
        QCOMPARE(board().playFlow().tries(), 1);
    }

    // Ctrl+A gives up with no guess made, so the boxes and the history stay empty.
    void givingUpRightAfterANewGame() {
        secrets_.deal(u"9012"_qs);
        click(form1::Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        CHECK_STATE(State::GaveUp);
        QCOMPARE(boxTexts(), QStringList(4, QString()));
        QCOMPARE(history(), QString());
        QCOMPARE(label(form1::shuzi)->text(), u"9012"_qs);
    }

    // Cancel clears the typed digits but keeps the history and the count; tries() stays at 2 after
    // one checked guess.
    void cancelEmptiesOnlyTheBoxes() {
        secrets_.deal(u"1234"_qs);
        click(form1::Command1);
        guess(u"5678"_qs);
        QCOMPARE(history(), u"5678 0A0B "_qs);

        typeDigits(u"9081"_qs);
        QVERIFY(control(form1::Command2)->isEnabled());
        click(form1::Command3);
        CHECK_STATE(State::PlayingAfterGuesses);
        QCOMPARE(label(form1::wocishu)->text(), u"1"_qs);
        QCOMPARE(history(), u"5678 0A0B "_qs);

        // From the menu's shortcut while a box has the focus.
        typeDigits(u"98"_qs);
        // Each typed digit moves the focus on, so two digits leave it on the third box, Text4.
        QCOMPARE(QApplication::focusWidget(), control(form1::Text4));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        CHECK_STATE(State::PlayingAfterGuesses);
        QCOMPARE(board().playFlow().tries(), 2);
    }

    // Ctrl+Y, Ctrl+X and Ctrl+A do nothing before a game. During play Ctrl+N is disabled; only one
    // secret is dealt, so a second new game would overdraw the source.
    void disabledCommandsIgnoreTheirShortcuts() {
        secrets_.deal(u"1234"_qs);
        // Before the first game only the new game is offered.
        for (const Qt::Key key : {Qt::Key_Y, Qt::Key_X, Qt::Key_A}) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            CHECK_STATE(State::BeforeFirstGame);
        }
        click(form1::Command1);
        typeDigits(u"567"_qs);
        // Three filled boxes keep the check command off, so Ctrl+Y must record no guess.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(history(), QString());
        QCOMPARE(boxTexts(), (QStringList{u"5"_qs, u"6"_qs, u"7"_qs, QString()}));
        QCOMPARE(board().playFlow().tries(), 1);
        QVERIFY(!secrets_.overdrawn); // no second draw
    }

    // Each row names the face a state shows and the partner a click swaps it for. Lost and gave up
    // share the pair Image5 and Image6, each starting from the other.
    void facesSwapWhenClicked_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("partner");
        QTest::newRow("idle") << State::BeforeFirstGame << int{form1::Image1} << int{form1::Image2};
        QTest::newRow("playing") << State::PlayingNoGuess << int{form1::Image3}
                                 << int{form1::Image7};
        QTest::newRow("won") << State::Won << int{form1::Image4} << int{form1::Image8};
        QTest::newRow("lost") << State::Lost << int{form1::Image6} << int{form1::Image5};
        QTest::newRow("gave up") << State::GaveUp << int{form1::Image5} << int{form1::Image6};
    }
    void facesSwapWhenClicked() {
        QFETCH(State, state);
        QFETCH(int, shown);
        QFETCH(int, partner);
        const auto shownFace = static_cast<form1::Control>(shown);
        const auto partnerFace = static_cast<form1::Control>(partner);
        reach(state);
        clickFace(shownFace);
        QCOMPARE(visibleFaces(), QList{partnerFace});
        clickFace(partnerFace);
        QCOMPARE(visibleFaces(), QList{shownFace});
        CHECK_STATE(state); // the swaps changed nothing else
    }

    void aDoubleClickOnAFaceSwapsItOnce() {
        // The second press of a double click is a double click, which the faces ignore. The
        // clicks go to the window, as the player's do, and land on whichever face shows there.
        QWindow* window = board().window()->windowHandle();
        // Maps each face's centre into window coordinates, because the double clicks go to the
        // QWindow rather than to the face widget.
        const auto centreOf = [&](form1::Control face) {
            QWidget* image = control(face);
            return image->mapTo(board().window(), image->rect().center());
        };
        QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(form1::Image1));
        QCOMPARE(visibleFaces(), QList{form1::Image2});
        QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(form1::Image2));
        QCOMPARE(visibleFaces(), QList{form1::Image1});
    }

    // One row opens the menu that holds the shortcut's item, the other a different menu.
    void shortcutsWorkWhileAMenuIsOpen_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("the game menu, which holds the item") << u"game"_qs;
        QTest::newRow("another menu") << u"tool"_qs;
    }
    void shortcutsWorkWhileAMenuIsOpen() {
        QFETCH(QString, menu);
        secrets_.deal(u"1234"_qs);
        const auto openMenu = [&] {
            auto* dropDown = board().window()->findChild<QMenu*>(menu);
            QVERIFY(dropDown != nullptr);
            dropDown->popup(board().window()->mapToGlobal(QPoint(10, 10)));
            // QTRY waits until this menu is the active popup, so the keys below go to it.
            QTRY_COMPARE(QApplication::activePopupWidget(), dropDown);
        };
        openMenu();
        // The answer is not offered yet: its shortcut does nothing, and the menu stays open.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        CHECK_STATE(State::BeforeFirstGame);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N, Qt::ControlModifier);
        // A shortcut that runs closes the open menu, which QTRY waits for.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        CHECK_STATE(State::PlayingNoGuess);
        openMenu();
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        CHECK_STATE(State::GaveUp);
    }

    // Twenty lines are put in directly, then a real guess is added. Its entry carries no line
    // break, so the line breaks still number 20, and the box must still show its first line at the
    // top with no scroll bars.
    void theHistoryNeverScrollsNorShowsABar() {
        secrets_.deal(u"0371"_qs);
        click(form1::Command1);
        auto* history = board().control<framework::MultiLineBox>(form1::Text1);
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

    // A new game shows the anxious face Image3 whatever face was swapped in before. Giving up
    // hides the swapped-in partner Image7 too.
    void aNewGameAlwaysShowsTheAnxiousFace() {
        secrets_.deal(u"1234"_qs);
        secrets_.deal(u"5678"_qs);
        clickFace(form1::Image1);
        click(form1::Command1);
        QCOMPARE(visibleFaces(), QList{form1::Image3});
        clickFace(form1::Image3);
        QCOMPARE(visibleFaces(), QList{form1::Image7});
        click(form1::Command4); // giving up hides the partner too
        QCOMPARE(visibleFaces(), QList{form1::Image5});
        clickFace(form1::Image5);
        click(form1::Command1);
        CHECK_STATE(State::PlayingNoGuess);
    }

    // Four digits leave the focus on Command2. Left from there goes back to Text2, keeps the
    // digits and leaves the check button enabled.
    void leftArrowOnTheCheckButtonGoesToTheFirstBox() {
        secrets_.deal(u"1234"_qs);
        click(form1::Command1);
        typeDigits(u"5678"_qs);
        QCOMPARE(QApplication::focusWidget(), control(form1::Command2));
        QTest::keyClick(control(form1::Command2), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), control(form1::Text2));
        QCOMPARE(boxTexts(), (QStringList{u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs}));
        QVERIFY(control(form1::Command2)->isEnabled());
    }

    void checkingTakesTheFocusStraightToTheFirstBox() {
        // The boxes are emptied only once the focus has left the check button, which they
        // disable; the focus never passes on to the next button.
        secrets_.deal(u"1234"_qs);
        click(form1::Command1);
        typeDigits(u"5678"_qs);
        QCOMPARE(QApplication::focusWidget(), control(form1::Command2));
        FocusPath focus;
        QTest::keyClick(control(form1::Command2), Qt::Key_Space);
        QCOMPARE(history(), u"5678 0A0B "_qs);
        // The focus path of a wrong guess is Text2 alone; that of a winning guess is Text2, then
        // Command1. It never passes the button after Command2.
        QCOMPARE(focus.path, names({form1::Text2}));

        typeDigits(u"1234"_qs);
        focus.path.clear();
        QTest::keyClick(control(form1::Command2), Qt::Key_Space);
        CHECK_STATE(State::Won);
        QCOMPARE(focus.path, names({form1::Text2, form1::Command1}));
    }

    // Two secrets are dealt: one for the game won by keyboard, and one for the new game that
    // Return starts at the end.
    void aWholeGameByKeyboardAlone() {
        secrets_.deal(u"4321"_qs);
        secrets_.deal(u"8765"_qs);
        QCOMPARE(QApplication::focusWidget(), control(form1::Command1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        CHECK_STATE(State::PlayingNoGuess);

        // Two digits, then Tab past the disabled check button to cancel, and Space on it.
        typeDigits(u"12"_qs);
        // Two digits leave the focus on Text4. Tab goes to Text5, then past the disabled Command2
        // to Command3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(form1::Text5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(form1::Command3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        CHECK_STATE(State::PlayingNoGuess);

        // Four digits lead to the check button; Enter presses it.
        typeDigits(u"4321"_qs);
        QCOMPARE(QApplication::focusWidget(), control(form1::Command2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The history is polled with QTRY until the entry appears, and only then is the state
        // checked.
        QTRY_COMPARE(history(), u"4321 4A0B "_qs);
        CHECK_STATE(State::Won);

        // After the win the focus is on Command1, so Return starts the next game, which draws 8765
        // and puts the focus on Text2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(control(form1::Text2)->hasFocus());
        CHECK_STATE(State::PlayingNoGuess);
        QCOMPARE(board().playFlow().answer(), u"8765"_qs);
    }

    // The history box gives its text as its value and the labels give their text as names; hidden
    // labels report the invisible state.
    void aScreenReaderReadsTheHistoryAndTheMessages() {
        secrets_.deal(u"0371"_qs);
        click(form1::Command1);
        guess(u"5682"_qs);
        guess(u"0456"_qs);
        QCOMPARE(spoken(control(form1::Text1), QAccessible::Value), u"5682 0A0B 0456 1A0B "_qs);
        QCOMPARE(spoken(control(form1::niyicaile), QAccessible::Name), u"你已猜了"_qs);
        QCOMPARE(spoken(control(form1::wocishu), QAccessible::Name), u"2"_qs);
        QVERIFY(!accessibleState(control(form1::wocishu)).invisible);
        QVERIFY(accessibleState(control(form1::biehuixin)).invisible);

        click(form1::Command4);
        QCOMPARE(spoken(control(form1::biehuixin), QAccessible::Name), u"别灰心！"_qs);
        QCOMPARE(spoken(control(form1::daanshi), QAccessible::Name), u"答案是："_qs);
        QCOMPARE(spoken(control(form1::shuzi), QAccessible::Name), u"0371"_qs);
        QVERIFY(!accessibleState(control(form1::shuzi)).invisible);
        QVERIFY(accessibleState(control(form1::wocishu)).invisible);
    }

    // After a check the player hears the new entry and the message area, after the answer
    // command the message area, with the control the focus goes to; once the focus leaves that
    // control, its own description is back.
    void aScreenReaderHearsEachAnswer_data() {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<bool>("giveUp");
        QTest::addColumn<QStringList>("heard");
        // Each heard text joins the trimmed history entry and the words of the message area with
        // single spaces.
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
            // The first eight wrong guesses announce the count; the ninth announces the loss with
            // the secret.
            lost.append(number < 9 ? entry + u" 你已猜了 "_qs + QString::number(number) + u" 次"_qs
                                   : entry + u" Game Over 答案是： 0371"_qs);
        }
        QTest::newRow("nine wrong guesses, a loss") << u"0371"_qs << wrong << false << lost;
        QTest::newRow("the answer asked for")
            << u"2580"_qs << QStringList{u"1234"_qs} << true
            << QStringList{u"1234 0A1B 你已猜了 1 次"_qs, u"别灰心！ 答案是： 2580"_qs};
    }
    // The listener is created after the new game, so only the checks and the give-up are recorded.
    void aScreenReaderHearsEachAnswer() {
        QFETCH(QString, secret);
        QFETCH(QStringList, guesses);
        QFETCH(bool, giveUp);
        QFETCH(QStringList, heard);
        secrets_.deal(secret);
        click(form1::Command1);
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
        // The last announcement is carried by the focused control as its accessible description
        // and is cleared once the focus leaves.
        QCOMPARE(announcements.heard.back().control, carrier);
        QCOMPARE(carrier->accessibleDescription(), heard.last());
        QTest::keyClick(carrier, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != carrier);
        QCOMPARE(carrier->accessibleDescription(), QString());
    }

    // Listening starts before the first new game. Typing, cancel and both new games announce
    // nothing, so only the give-up is heard.
    void typingAndNewGamesAnnounceNothing() {
        secrets_.deal(u"1234"_qs);
        Announcements announcements;
        click(form1::Command1);
        typeDigits(u"567"_qs);
        click(form1::Command3); // cancel
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        secrets_.deal(u"5678"_qs);
        click(form1::Command1);
        QCOMPARE(announcements.texts(), QStringList{u"别灰心！ 答案是： 1234"_qs});
    }

private:
    // Looks a control up and ends the whole run with the control's name if the board lacks it, so
    // the helpers below can use the pointer without checks.
    QWidget* control(form1::Control name) {
        QWidget* widget = board().control(name);
        if (widget == nullptr) {
            qFatal("no control %s", nameOf(name).data());
        }
        return widget;
    }
    // qobject_cast gives null if the control is not a QLabel.
    QLabel* label(form1::Control name) { return qobject_cast<QLabel*>(control(name)); }
    framework::LineBox* box(form1::Control name) {
        return qobject_cast<framework::LineBox*>(control(name));
    }
    QString history() {
        return qobject_cast<framework::MultiLineBox*>(control(form1::Text1))->text();
    }
    QStringList boxTexts() {
        QStringList texts;
        for (const form1::Control name : kBoxes) {
            texts.append(box(name)->text());
        }
        return texts;
    }
    QList<form1::Control> visibleFaces() {
        QList<form1::Control> shown;
        for (const form1::Control face : kFaces) {
            if (control(face)->isVisible()) {
                shown.append(face);
            }
        }
        return shown;
    }

    void click(form1::Control button) { QTest::mouseClick(control(button), Qt::LeftButton); }
    void clickFace(form1::Control face) { QTest::mouseClick(control(face), Qt::LeftButton); }

    // Types the digits as the player does: each into whatever box has the focus.
    void typeDigits(const QString& digits) {
        // Each key goes to whichever widget has the focus at that moment, so the boxes' own focus
        // moves decide where the next digit lands.
        for (const QChar digit : digits) {
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        }
    }
    void guess(const QString& digits) {
        typeDigits(digits);
        // Four typed digits must have enabled the check button before it is clicked.
        QVERIFY(control(form1::Command2)->isEnabled());
        click(form1::Command2);
    }

    // Always deals 1234, then plays up to the state: nine guesses of 5678, each 0A0B, lose, and
    // Command4 gives up.
    void reach(State state) {
        secrets_.deal(u"1234"_qs);
        switch (state) {
        case State::BeforeFirstGame:
            return;
        case State::PlayingNoGuess:
            click(form1::Command1);
            return;
        case State::PlayingAfterGuesses:
            click(form1::Command1);
            guess(u"5678"_qs);
            return;
        case State::Won:
            click(form1::Command1);
            guess(u"1234"_qs);
            return;
        case State::Lost:
            click(form1::Command1);
            for (int i = 0; i < 9; ++i) {
                guess(u"5678"_qs);
            }
            return;
        case State::GaveUp:
            click(form1::Command1);
            click(form1::Command4);
            return;
        }
    }

    // Checks the board against the row of the state table.
    void checkState(State state) {
        // A QVERIFY inside this helper returns only from the helper. That is why CHECK_STATE tests
        // currentTestFailed and then returns from the test too.
        const auto row =
            std::find_if(stateTable().begin(), stateTable().end(),
                         [state](const StateRow& candidate) { return candidate.state == state; });
        QVERIFY(row != stateTable().end());
        // Failure messages carry the state's name; in points into where, which lives until the
        // function returns.
        const QByteArray where = QByteArray("in state: ") + row->name;
        const char* in = where.constData();

        bool allFilled = true;
        for (const form1::Control name : kBoxes) {
            framework::LineBox* digitBox = box(name);
            // Command2 and ok are expected on only while playing and when every box holds exactly
            // one digit.
            allFilled = allFilled && digitBox->text().size() == 1 && digitBox->text()[0].isDigit();
            QVERIFY2(digitBox->isLocked() == row->boxesLocked, in);
            QVERIFY2(digitBox->palette().color(QPalette::Base) == colour(row->boxColour), in);
            if (row->boxesEmpty) {
                QVERIFY2(digitBox->text().isEmpty(), in);
            }
        }
        // Each button and its menu item must share the same enabled state.
        const struct {
            form1::Control button;
            form1::MenuItem item;
            bool enabled;
        } commands[] = {
            {form1::Command1, form1::newg, row->newGame},
            {form1::Command2, form1::ok, row->playing && allFilled},
            {form1::Command3, form1::no, row->playing},
            {form1::Command4, form1::key, row->playing},
        };
        for (const auto& command : commands) {
            QVERIFY2(control(command.button)->isEnabled() == command.enabled, in);
            QVERIFY2(board().menuItem(command.item)->isEnabled() == command.enabled, in);
        }

        if (row->historyEmpty) {
            QVERIFY2(history().isEmpty(), in);
        }
        // Exactly the row's message-area control is visible, and the other two are hidden.
        for (const form1::Control name : kMessageArea) {
            QVERIFY2(control(name)->isVisible() == (name == row->messageArea), in);
        }
        for (const form1::Control name : kMessageLabels) {
            QVERIFY2(control(name)->isVisible() == row->messages.contains(name),
                     qPrintable(QString::fromLatin1(nameOf(name).data()) + u' ' +
                                QString::fromLatin1(in)));
        }
        // The count label shows tries() minus one: the guesses made so far.
        if (row->messages.contains(form1::wocishu)) {
            QCOMPARE(label(form1::wocishu)->text(),
                     QString::number(board().playFlow().tries() - 1));
        }
        // When the secret shows, shuzi must hold the answer. shuzi, and daanshi where it shows,
        // take the state's secret colour.
        if (row->secretColour != 0) {
            QCOMPARE(label(form1::shuzi)->text(), board().playFlow().answer());
            for (const form1::Control name : {form1::shuzi, form1::daanshi}) {
                if (row->messages.contains(name)) {
                    QVERIFY2(label(name)->palette().color(QPalette::WindowText) ==
                                 colour(row->secretColour),
                             in);
                }
            }
        }
        // Exactly one face may be visible: the row's.
        QVERIFY2(visibleFaces() == QList{row->face}, in);
        QVERIFY2(QApplication::focusWidget() == control(row->focus), in);
    }

    // Gives empty text when the widget has no accessibility interface.
    static QString spoken(QWidget* widget, QAccessible::Text kind) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face == nullptr ? QString() : face->text(kind);
    }
    static QAccessible::State accessibleState(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->state();
    }

    // init assigns a fresh value to this object rather than creating a new one, so the address
    // given to ProgramTest stays the same.
    DealtSecrets secrets_;
};

QTEST_MAIN(PlayFlowTest)
#include "play_flow_guitest.moc"
