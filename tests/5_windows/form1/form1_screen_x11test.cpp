// The main window on a real X server: where it is placed and what it shows.

#include "4_framework/client_area.h"
#include "4_framework/colours.h"
#include "4_framework/form_window.h"
#include "4_framework/screen_placement.h"
#include "5_windows/form1/form1.h"
#include "support/test_program.h"
#include "support/x11_desktop.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

using namespace quorndel;

class Form1ScreenTest : public testing::ProgramTest {
    Q_OBJECT
public:
    Form1ScreenTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:
    void init() {
        ProgramTest::init();
        window_ = board().window();
        QVERIFY(window_ != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // The server draws in its own time: wait until the screen shows the board as it draws
        // itself.
        const QImage own =
            window_->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTRY_COMPARE(grabClientArea(), own);
    }

    void windowIsPlacedCentredWithAThirdOfTheFreeHeightAbove() {
        testing::waitUntilPlacedByTheRule(window_);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = window_->frameGeometry();
        QCOMPARE(frame.x(), qRound((screen.width() - frame.width()) / 2.0));
        QCOMPARE(frame.y(), qRound((screen.height() - frame.height()) / 3.0));
    }

    void boardShowsItsDesignedColoursAndPictures() {
        const QImage shot = grabClientArea();
        testing::saveScreenshotIfAsked(window_, u"main-window.png"_qs);
        // The four locked digit boxes are grey, the history box light yellow.
        const QColor grey = framework::toQColor(layout::systemColour(17));
        for (int left : {136, 192, 248, 304}) {
            QCOMPARE(shot.pixelColor(left + 20, 152 + 8), grey);
        }
        QCOMPARE(shot.pixelColor(12 + 50, 8 + 100), QColor(255, 255, 128));
        // The background texture is the window's picture, drawn from the top-left corner.
        const QImage background =
            QImage(":/Form1/background.gif").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.pixelColor(130, 300), background.pixelColor(130, 300));
        // The welcome picture fills the message area; a face stands in the picture area.
        const QImage welcome = QImage(":/Form1/Image9.gif").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.pixelColor(12 + 52, 208 + 44), welcome.pixelColor(52, 44));
        int differingFromBackground = 0;
        for (int y = 16; y < 144; y += 4) {
            for (int x = 176; x < 304; x += 4) {
                differingFromBackground += shot.pixelColor(x, y) != background.pixelColor(x, y);
            }
        }
        QVERIFY(differingFromBackground > 200);
    }

private:
    QImage grabClientArea() const {
        const QWidget* client = window_->clientArea();
        return testing::shownOnScreen(client, client->rect());
    }

    framework::FormWindow* window_ = nullptr;
};

QTEST_MAIN(Form1ScreenTest)
#include "form1_screen_x11test.moc"
