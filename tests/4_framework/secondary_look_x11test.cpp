// How the secondary windows look on a real X server: their pictures drawn unscaled from the
// top-left corner and clipped at the edges. With QUORNDEL_SCREENSHOT_DIR set, each window is also
// saved as a picture.

#include "2_layouts/scene_ids.h"
#include "4_framework/client_area.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form7_form8_scenes.h"
#include "support/test_program.h"
#include "support/x11_desktop.h"

#include <QTest>

using namespace quorndel;

namespace scene = quorndel::layout::scene;

class SecondaryLookTest : public testing::ProgramTest {
    Q_OBJECT
public:
    SecondaryLookTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:
    void backgroundPicturesAreDrawnUnscaledFromTheTopLeftCorner() {
        app::Program& program = **program_;
        for (int number : {2, 3, 4, 5, 6, 9}) {
            framework::Form* form = &program.form(number);
            program.manager().open(*form);
            QVERIFY(form->isLoaded());
            framework::ClientArea* client = form->window()->clientArea();
            QVERIFY(QTest::qWaitForWindowExposed(form->window()));
            const QImage picture =
                client->picture().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(picture.width() > client->width() && picture.height() > client->height());
            // The server draws the window in its own time.
            QTRY_COMPARE(testing::shownOnScreen(client, QRect(0, 0, 4, 4)).pixelColor(1, 1),
                         picture.pixelColor(1, 1));
            saveIfAsked(*form);
            if (QTest::currentTestFailed()) {
                return;
            }
            program.manager().close(*form);
        }
    }

    void scenePicturesFillTheTopAndTheRoomIsClippedAtTheRight() {
        app::Program& program = **program_;
        for (int number : {7, 8}) {
            framework::Form* form = &program.form(number);
            program.manager().open(*form);
            QVERIFY(form->isLoaded());
            QVERIFY(QTest::qWaitForWindowExposed(form->window()));
            saveIfAsked(*form);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QWidget* room = program.form8().control(scene::Image1);
        QVERIFY(room != nullptr);
        QCOMPARE(room->width(), 690);
        QCOMPARE(program.form(8).window()->clientArea()->width(), 688);
    }

private:
    void saveIfAsked(framework::Form& form) const {
        if (!qEnvironmentVariableIsSet("QUORNDEL_SCREENSHOT_DIR")) {
            return;
        }
        // The picture is taken once the server shows what the window draws.
        framework::ClientArea* client = form.window()->clientArea();
        const QRect corner(0, 0, 16, 16);
        QTRY_COMPARE(testing::shownOnScreen(client, corner),
                     client->grab(corner).toImage().convertToFormat(QImage::Format_RGB32));
        testing::saveScreenshotIfAsked(form.window(), form.name() + u".png"_qs);
    }
};

QTEST_MAIN(SecondaryLookTest)
#include "secondary_look_x11test.moc"
