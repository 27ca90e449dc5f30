// Where each window comes up on a real X server, every time it is loaded: the placement rule for
// its real outer size, frame and title bar included. On a desktop that frames windows, only the
// first window of each kind is placed before its frame is known; every later one must still end
// where its frame puts it, not where its bare client area would go.

#include "2_layouts/form1_ids.h"
#include "2_layouts/scene_ids.h"
#include "4_framework/client_area.h"
#include "4_framework/screen_placement.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form2_help.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form4_about.h"
#include "5_windows/form7_form8_scenes.h"
#include "support/test_program.h"
#include "support/x11_desktop.h"

#include <QAction>
#include <QTest>

using namespace quorndel;
using testing::click;

namespace form1 = quorndel::layout::form1;
namespace scene = quorndel::layout::scene;

namespace {

// The screen shows the window's client area where the toolkit believes it stands: the geometry
// the test reads is the one on the screen, not only the one last asked for.
bool clientAreaShowsOnScreen(framework::Form& form) {
    return testing::showsOnScreen(form.window()->clientArea(), QPoint(2, 2), QSize(24, 24));
}

} // namespace

class WindowPlacementTest : public testing::ProgramTest {
    Q_OBJECT
public:
    WindowPlacementTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:
    void windowsOpenedOneAfterAnotherArePlacedForTheirRealOuterSize() {
        app::Program& program = **program_;
        QVERIFY(trigger(form1::gametext)); // the first secondary window: the rules
        QVERIFY2(placedByTheRule(program.form3()), whereItStands(program.form3()));
        QVERIFY(click(program.form1(), form1::Command5)); // the second: the help launcher
        QVERIFY2(placedByTheRule(program.form2()), whereItStands(program.form2()));
        QVERIFY(trigger(form1::guanyu)); // the third: About
        QVERIFY2(placedByTheRule(program.form4()), whereItStands(program.form4()));
        QVERIFY(trigger(form1::mRedBlue)); // and a scene
        QVERIFY2(placedByTheRule(program.form8()), whereItStands(program.form8()));
    }

    void aSceneClosedAndOpenedAgainIsPlacedByTheRuleAgain() {
        app::Program& program = **program_;
        QVERIFY(trigger(form1::mGreen));
        QVERIFY2(placedByTheRule(program.form7()), whereItStands(program.form7()));
        program.form7().window()->move(40, 30); // the player drags it aside
        QTRY_COMPARE(program.form7().window()->pos(), QPoint(40, 30));

        QVERIFY(click(program.form7(), scene::Command1)); // on to the room; the jungle closes
        QVERIFY(!program.form7().isLoaded());
        QVERIFY2(placedByTheRule(program.form8()), whereItStands(program.form8()));
        QVERIFY(click(program.form8(), scene::Command1)); // back to the jungle, loaded afresh
        QVERIFY(!program.form8().isLoaded());
        QVERIFY2(placedByTheRule(program.form7()), whereItStands(program.form7()));

        QVERIFY(click(program.form7(), scene::Command2)); // closed by its own button
        QVERIFY(!program.form7().isLoaded());
        QVERIFY(trigger(form1::mGreen));
        QVERIFY2(placedByTheRule(program.form7()), whereItStands(program.form7()));
    }

private:
    // Chooses an enabled item of the main window's menu; false when there is no such item.
    bool trigger(form1::MenuItem item) { return testing::trigger((*program_)->form1(), item); }

    // Waits until the window is active, its frame is known and it stands where the rule puts it
    // for its real outer size, on the screen as well as for the toolkit.
    static bool placedByTheRule(framework::Form& form) {
        return QTest::qWaitFor(
            [&form] {
                if (!form.isLoaded() || !form.window()->isActiveWindow()) {
                    return false;
                }
                const QWidget* window = form.window();
                const QRect frame = window->frameGeometry();
                const bool frameKnown =
                    !testing::desktopFramesWindows() || frame.top() < window->geometry().top();
                return frameKnown && frame.topLeft() == testing::byThePlacementRule(frame.size()) &&
                       clientAreaShowsOnScreen(form);
            },
            10000);
    }

    static QByteArray whereItStands(framework::Form& form) {
        if (!form.isLoaded()) {
            return form.name().toUtf8() + " is not loaded";
        }
        const QRect frame = form.window()->frameGeometry();
        const QPoint rule = testing::byThePlacementRule(frame.size());
        return QStringLiteral("%1: frame at %2,%3 of %4x%5 around a client area at %6,%7; the "
                              "rule puts it at %8,%9; %10")
            .arg(form.name())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(form.window()->geometry().x())
            .arg(form.window()->geometry().y())
            .arg(rule.x())
            .arg(rule.y())
            .arg(form.window()->isActiveWindow() ? u"active"_qs : u"not active"_qs)
            .toUtf8();
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_x11test.moc"
