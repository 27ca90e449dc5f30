// The frame of the secondary windows on a real X server: a caption and a close box only, as
// the game asks it of the window manager and as the window manager then allows it.

#include "4_framework/form.h"
#include "4_framework/form_window.h"
#include "4_framework/screen_placement.h"
#include "support/test_program.h"
#include "support/x11_desktop.h"

#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

using namespace quorndel;

class WindowChromeTest : public testing::ProgramTest {
    Q_OBJECT
public:
    WindowChromeTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:
    // What the game asks of the window manager (the Motif hints every X window manager reads) and
    // what the window manager then allows (_NET_WM_ALLOWED_ACTIONS).
    void secondaryWindowsHaveACaptionAndACloseBoxOnly() {
        enum Function : std::uint32_t { Move = 0x4, Minimize = 0x8, Maximize = 0x10, Close = 0x20 };
        enum Decoration : std::uint32_t { Title = 0x8, MinimizeBox = 0x20, MaximizeBox = 0x40 };
        app::Program& program = **program_;
        // Openbox draws its own minimize button whatever a window's hints say.
        const bool honoursMinimizeHint = testing::windowManagerName() != u"Openbox"_qs;
        for (int number = 2; number <= 9; ++number) {
            framework::Form* form = &program.form(number);
            program.manager().open(*form);
            QVERIFY(form->isLoaded());
            QVERIFY(QTest::qWaitForWindowExposed(form->window()));
            const std::vector<std::uint32_t> hints =
                testing::values(form->window(), "_MOTIF_WM_HINTS");
            QVERIFY2(hints.size() >= 3, qPrintable(form->name()));
            const std::uint32_t functions = hints[1];
            const std::uint32_t decorations = hints[2];
            QVERIFY2((functions & (Move | Close)) == (Move | Close), qPrintable(form->name()));
            QVERIFY2((functions & (Minimize | Maximize)) == 0, qPrintable(form->name()));
            QVERIFY2((decorations & Title) != 0, qPrintable(form->name()));
            QVERIFY2((decorations & (MinimizeBox | MaximizeBox)) == 0, qPrintable(form->name()));
            if (testing::desktopFramesWindows()) {
                QTRY_VERIFY2(testing::atomNames(form->window(), "_NET_WM_ALLOWED_ACTIONS")
                                 .contains(u"_NET_WM_ACTION_CLOSE"_qs),
                             qPrintable(form->name()));
                const QStringList allowed =
                    testing::atomNames(form->window(), "_NET_WM_ALLOWED_ACTIONS");
                QVERIFY2(!allowed.contains(u"_NET_WM_ACTION_MAXIMIZE_HORZ"_qs) &&
                             !allowed.contains(u"_NET_WM_ACTION_MAXIMIZE_VERT"_qs),
                         qPrintable(form->name() + u": "_qs + allowed.join(u' ')));
                if (honoursMinimizeHint) {
                    QVERIFY2(!allowed.contains(u"_NET_WM_ACTION_MINIMIZE"_qs),
                             qPrintable(form->name() + u": "_qs + allowed.join(u' ')));
                }
            }
            program.manager().close(*form);
        }
    }
};

QTEST_MAIN(WindowChromeTest)
#include "window_chrome_x11test.moc"
