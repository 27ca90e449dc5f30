// experiment
#include "form1.h"
#include "form_window.h"
#include "client_area.h"
#include "support/test_program.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QDebug>

using namespace quorndel;

// Starts the whole program, logs window 1, then opens windows 3, 2, 4, 7 and 8 in turn and prints
// each one's frame, inner geometry and position. It then closes and reopens window 7 to log where
// it stands a second time. It asserts nothing and only prints.
class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void experiment() {
        testing::TestProgram program;
        program.start();
        auto log = [&](int n) {
            auto* w = program->form(n).window();
            qDebug() << n << "frame" << w->frameGeometry() << "geom" << w->geometry() << "pos" << w->pos();
        };
        log(1);
        for (int n : {3, 2, 4, 7, 8}) {
            program->windows().open(program->form(n));
            // The wait lets the window manager frame and place the window before its geometry is
            // read.
            QTest::qWait(1500);
            log(n);
        }
        program->windows().close(program->form(7));
        QTest::qWait(500);
        program->windows().open(program->form(7));
        QTest::qWait(1500);
        log(7);
    }
};
QTEST_MAIN(PlacementTest)
#include "placement_x11test.moc"
