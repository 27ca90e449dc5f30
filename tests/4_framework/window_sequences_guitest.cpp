// Long random sequences of what a player can do with the windows: open them from the menus and
// buttons, switch scenes, close them by button or close box, move between them. Whatever the
// order, the scenes' menu items follow their windows, the active window is a loaded one, and
// closing the main window takes every secondary window with it.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form2_ids.h"
#include "2_layouts/form3_ids.h"
#include "2_layouts/form4_ids.h"
#include "2_layouts/scene_ids.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form2_help.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form4_about.h"
#include "5_windows/form7_form8_scenes.h"
#include "support/test_program.h"

#include <QAction>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <vector>

using namespace quorndel;

namespace form1 = quorndel::layout::form1;
namespace scene = quorndel::layout::scene;
namespace form4 = quorndel::layout::form4;
namespace form3 = quorndel::layout::form3;
namespace form2 = quorndel::layout::form2;

class WindowSequencesTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayerActionsKeepTheWindowsConsistent() {
        QRandomGenerator random(20261213); // fixed: the same sequence on every run
        int mainWindowClosings = 0;
        int step = 0;
        while (step < 400) {
            // One run of the program, until the player closes the main window.
            testing::TestProgram program;
            program.start();
            runUntilTheMainWindowCloses(*program, random, step);
            if (!(*program).form1().isLoaded()) {
                QTRY_VERIFY(program.ended);
                ++mainWindowClosings;
            }
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QVERIFY(mainWindowClosings > 1); // the sequences did reach the end of the program
    }

private:
    void runUntilTheMainWindowCloses(app::Program& game, QRandomGenerator& random, int& step) {

        const auto mainMenu = [&](form1::MenuItem item) {
            return [&game, item] {
                if (QAction* action = game.form1().menuItem(item); action && action->isEnabled()) {
                    action->trigger();
                }
            };
        };
        const auto button = [](auto& form, auto id) {
            return [&form, id] {
                if (QWidget* control = form.control(id); control && control->isVisible()) {
                    QTest::mouseClick(control, Qt::LeftButton);
                }
            };
        };
        const auto closeBox = [&](int form) {
            return [&game, form] {
                if (game.form(form).isLoaded()) {
                    game.form(form).window()->close();
                }
            };
        };
        const auto activate = [&](int form) {
            return [&game, form] {
                if (game.form(form).isLoaded()) {
                    game.form(form).window()->activateWindow();
                }
            };
        };
        const std::vector<std::function<void()>> actions = {
            mainMenu(form1::gametext),
            mainMenu(form1::guanyu),
            mainMenu(form1::mGreen),
            mainMenu(form1::mRedBlue),
            mainMenu(form1::gengxin),
            button(game.form1(), form1::Command5),
            button(game.form2(), form2::Command1),
            button(game.form2(), form2::Command2),
            button(game.form2(), form2::Command3),
            button(game.form2(), form2::Command4),
            button(game.form3(), form3::Command1),
            button(game.form4(), form4::Command1),
            button(game.form7(), scene::Command1),
            button(game.form7(), scene::Command2),
            button(game.form8(), scene::Command1),
            button(game.form8(), scene::Command2),
            closeBox(2),
            closeBox(3),
            closeBox(4),
            closeBox(7),
            closeBox(8),
            activate(1),
            activate(3),
            activate(7),
            activate(8),
            closeBox(1),
        };

        for (; step < 400; ++step) {
            const auto choice = random.bounded(static_cast<int>(actions.size()));
            actions[static_cast<std::size_t>(choice)]();
            QTest::qWait(random.bounded(3)); // sometimes let activation arrive, sometimes not

            framework::Form* active = game.manager().activeForm();
            QVERIFY(active == nullptr || active->isLoaded());
            if (game.form1().isLoaded()) {
                QCOMPARE(game.form1().menuItem(form1::mGreen)->isEnabled(),
                         !game.form(7).isLoaded());
                QCOMPARE(game.form1().menuItem(form1::mRedBlue)->isEnabled(),
                         !game.form(8).isLoaded());
            } else {
                for (int form = 2; form <= 8; ++form) {
                    QVERIFY(!game.form(form).isLoaded());
                }
                ++step;
                return;
            }
        }
    }
};

QTEST_MAIN(WindowSequencesTest)
#include "window_sequences_guitest.moc"
