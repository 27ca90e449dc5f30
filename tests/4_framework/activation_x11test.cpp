// Which window ends in front, on a real X server: the re-show rule and how it settles.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form2_ids.h"
#include "4_framework/client_area.h"
#include "4_framework/screen_placement.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form2_help.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form7_form8_scenes.h"
#include "support/test_program.h"
#include "support/x11_desktop.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace quorndel;

namespace form1 = quorndel::layout::form1;
namespace form2 = quorndel::layout::form2;

namespace {

// A patch of the screen at a point of the window's client area shows that window, not another
// one over it.
bool showsOnScreen(framework::Form& form, QPoint inClientArea) {
    return testing::showsOnScreen(form.window()->clientArea(), inClientArea, QSize(8, 8));
}

QPoint centreOf(framework::Form& form) {
    return form.window()->clientArea()->rect().center();
}

using testing::click;
using testing::trigger;

} // namespace

class ActivationTest : public testing::ProgramTest {
    Q_OBJECT
public:
    ActivationTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:

    void secondaryWindowIsPlacedByTheRuleWhenLoaded() {
        windows::Form2& help = (*program_)->form2();
        QVERIFY(click(board(), form1::Command5));
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        testing::waitUntilPlacedByTheRule(help.window());
        if (QTest::currentTestFailed()) {
            return;
        }
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = help.window()->frameGeometry();
        QCOMPARE(frame.x(), qRound((screen.width() - frame.width()) / 2.0));
        QCOMPARE(frame.y(), qRound((screen.height() - frame.height()) / 3.0));
    }

    void rulesOpenedFromTheHelpLauncherEndsShownInFrontAndActive() {
        app::Program& program = **program_;
        QVERIFY(click(board(), form1::Command5));
        QTRY_COMPARE(activeForm(), &asForm(program.form2()));
        QVERIFY(click(program.form2(), form2::Command1));
        QTRY_COMPARE(activeForm(), &asForm(program.form3()));
        settle();
        QCOMPARE(activeForm(), &asForm(program.form3()));
        QVERIFY(!program.form2().isLoaded());
        QVERIFY(showsOnScreen(program.form3(), centreOf(program.form3())));
    }

    void activatingTheMainWindowBringsAShownSecondaryWindowBack() {
        app::Program& program = **program_;
        QVERIFY(trigger(board(), form1::gametext));
        QTRY_COMPARE(activeForm(), &asForm(program.form3()));
        program.form3().window()->move(40, 30); // the player dragged it aside
        QVERIFY(activateMainWindow());
        QTRY_VERIFY_WITH_TIMEOUT(showsOnScreen(program.form3(), centreOf(program.form3())), 15000);
        settle();
        QCOMPARE(activeForm(), &asForm(program.form3()));
        QCOMPARE(program.form3().window()->pos(), QPoint(40, 30)); // shown again, not moved
    }

    void twoScenesShownTogetherSettleWithTheChosenOneInFront() {
        app::Program& program = **program_;
        QVERIFY(trigger(board(), form1::mRedBlue));
        QTRY_COMPARE(activeForm(), &asForm(program.form8()));
        QVERIFY(trigger(board(), form1::mGreen));
        QTRY_COMPARE(activeForm(), &asForm(program.form7())); // just opened: in front of the room
        settle();
        QCOMPARE(activeForm(), &asForm(program.form7()));

        program.form8().window()->activateWindow(); // the player picks the room
        QTRY_COMPARE(activeForm(), &asForm(program.form8()));
        settle();
        QCOMPARE(activeForm(), &asForm(program.form8()));

        QVERIFY(activateMainWindow()); // and then the main window
        QTRY_COMPARE(activeForm(), &asForm(program.form8()));
        settle();
        QCOMPARE(activeForm(), &asForm(program.form8()));
        // Neither scene is behind the main window: the jungle shows where the room doesn't
        // cover it, the room at its centre.
        QVERIFY(showsOnScreen(program.form8(), centreOf(program.form8())));
        const QRect room = program.form8().window()->frameGeometry();
        const QRect jungle = program.form7().window()->clientArea()->geometry().translated(
            program.form7().window()->clientArea()->mapToGlobal(QPoint(0, 0)));
        if (!room.contains(jungle.topLeft())) {
            QVERIFY(showsOnScreen(program.form7(), QPoint(2, 2)));
        }
        QVERIFY(
            !showsOnScreen(board(), board().window()->clientArea()->mapFromGlobal(room.center())));
    }

private:
    framework::Form* activeForm() const { return (*program_)->manager().activeForm(); }
    static framework::Form& asForm(framework::Form& form) { return form; }

    // Makes the main window active, as the player's click on it does, and waits until the game
    // has seen it become active: whatever the re-show rule does next answers that.
    bool activateMainWindow() {
        const QWindow* main = board().window()->windowHandle();
        bool seen = false;
        const auto connection = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                                        [&seen, main](QWindow* window) { seen |= window == main; });
        board().window()->activateWindow();
        const bool activated = QTest::qWaitFor([&seen] { return seen; }, 10000);
        disconnect(connection);
        return activated;
    }

    // Whether the game, Qt, the X server and the window manager all name the same window active.
    bool agreeOnTheActiveWindow() const {
        framework::Form* active = activeForm();
        if (active == nullptr || !active->isLoaded()) {
            return false;
        }
        const QWidget* window = active->window();
        return QGuiApplication::focusWindow() == window->windowHandle() &&
               testing::hasInputFocus(window) && testing::activeForWindowManager(window);
    }

    // Waits until the activation has come to rest: all agree on the active window, and still do,
    // with no change seen meanwhile, once the window manager has answered everything asked of it
    // before and the game has read what followed. The game moves the activation only in answer
    // to what the desktop tells it, never later on a timer, so whatever the re-show rule set
    // going has then played out. Fails if the windows keep taking the front from each other.
    void settle() {
        int changes = 0;
        const auto connection =
            connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [&changes] { ++changes; });
        const QDeadlineTimer deadline(20000);
        const auto left = [&deadline] { return int(qMax<qint64>(1, deadline.remainingTime())); };
        const auto agreed = [this] { return agreeOnTheActiveWindow(); };
        bool settled = false;
        do {
            if (!QTest::qWaitFor(agreed, left())) {
                break;
            }
            changes = 0;
            if (!testing::roundTripToWindowManager(left())) {
                break;
            }
            QGuiApplication::sync();
            settled = QTest::qWaitFor(agreed, left()) && changes == 0;
        } while (!settled && !deadline.hasExpired());
        disconnect(connection);
        QVERIFY2(settled, "the active window did not come to rest");
    }
};

QTEST_MAIN(ActivationTest)
#include "activation_x11test.moc"
