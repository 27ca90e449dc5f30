// Long random sequences of what a player can do with the windows: open them from the menus and
// buttons, switch scenes, close them by button or close box, move between them. Whatever the
// order, the scenes' menu items follow their windows, the active window is a loaded one, and
// closing the main window takes every secondary window with it.

#include "form1.h"
#include "form_window.h"
#include "support/test_program.h"

#include <QAction>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <vector>

using namespace quorndel;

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

        const auto mainMenu = [&](const char16_t* item) {
            return [&game, item] {
                if (QAction* action = game.form1().menuItem(item); action && action->isEnabled()) {
                    action->trigger();
                }
            };
        };
        const auto button = [&](int form, const char16_t* name) {
            return [&game, form, name] {
                if (QWidget* control = game.form(form).control(name);
                    control && control->isVisible()) {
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
            mainMenu(u"gametext"),
            mainMenu(u"guanyu"),
            mainMenu(u"mGreen"),
            mainMenu(u"mRedBlue"),
            mainMenu(u"gengxin"),
            button(1, u"Command5"),
            button(2, u"Command1"),
            button(2, u"Command2"),
            button(2, u"Command3"),
            button(2, u"Command4"),
            button(3, u"Command1"),
            button(4, u"Command1"),
            button(7, u"Command1"),
            button(7, u"Command2"),
            button(8, u"Command1"),
            button(8, u"Command2"),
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
                QCOMPARE(game.form1().menuItem(u"mGreen")->isEnabled(), !game.form(7).isLoaded());
                QCOMPARE(game.form1().menuItem(u"mRedBlue")->isEnabled(), !game.form(8).isLoaded());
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
