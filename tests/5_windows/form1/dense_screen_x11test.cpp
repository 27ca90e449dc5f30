// The main window on a screen of two device pixels to the point (the test runs with the scale
// factor 2): the screen shows the pictures drawn at twice the size, not the plain ones doubled,
// while the window keeps the layout it has at the plain ratio.

#include "2_layouts/form1_ids.h"
#include "2_layouts/forms.h"
#include "4_framework/client_area.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "support/test_program.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

using namespace quorndel;

namespace form1 = quorndel::layout::form1;

namespace {

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The plain picture with each of its pixels doubled: what a screen would show without the 2x
// drawings.
QImage doubled(const QImage& plain) {
    return rgb(plain).scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// How many pixels of the block at `origin` of `shot` equal those of `picture` at the same place.
int samePixels(const QImage& shot, const QImage& picture, QRect block) {
    int same = 0;
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            same += shot.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
        }
    }
    return same;
}

} // namespace

class DenseScreenTest : public testing::ProgramTest {
    Q_OBJECT
public:
    DenseScreenTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    void init() {
        QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
        ProgramTest::init();
        program_->start();
        window_ = board().window();
        QVERIFY(window_ != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void theLayoutIsThatOfThePlainRatio() {
        // Sizes in points, as the table gives them for the plain ratio.
        const layout::FormLayout& table = layout::form1Layout();
        QCOMPARE(window_->clientArea()->size(),
                 QSize(layout::twipsToPixels(table.window.clientWidth),
                       layout::twipsToPixels(table.window.clientHeight)));
        const layout::Place& place = table.find("Command1")->place;
        QCOMPARE(board().control(form1::Command1)->geometry(),
                 QRect(layout::twipsToPixels(place.left), layout::twipsToPixels(place.top),
                       layout::twipsToPixels(place.width), layout::twipsToPixels(place.height)));
    }

    void theScreenShowsTheSharpBackground() {
        const QImage sharp = rgb(QImage(u":/Form1/background@2x.gif"_qs));
        const QImage blocky = doubled(QImage(u":/Form1/background.gif"_qs));
        QCOMPARE(sharp.size(), QImage(u":/Form1/background.gif"_qs).size() * 2);
        // The strip of the board left of the history box, in device pixels: no control on it.
        const QRect corner(2, 2, 20, 300);
        QVERIFY(samePixels(sharp, blocky, corner) < corner.width() * corner.height() / 2);
        QTRY_COMPARE(samePixels(grabClientArea(), sharp, corner), corner.width() * corner.height());
    }

private:
    // The client area as the X server shows it, in device pixels.
    QImage grabClientArea() {
        const QPoint origin = window_->clientArea()->mapTo(window_, QPoint(0, 0));
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
            window_->winId(), origin.x(), origin.y(), window_->clientArea()->width(),
            window_->clientArea()->height());
        return rgb(shot.toImage());
    }

    framework::FormWindow* window_ = nullptr;
};

QTEST_MAIN(DenseScreenTest)
#include "dense_screen_x11test.moc"
