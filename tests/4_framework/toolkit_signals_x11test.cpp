// Each toolkit signal that a window of the game attaches a handler to stands for one classic event,
// and fires for that event alone. Around a control the toolkit also reports what it does on its
// own: a focus that arrives or leaves, a window that loses the activation and gets it back, a
// window that hides, a text given back to a box that already holds it, a list emptied and filled
// again, Return in a box. None of that may pass for the event. On a real X server, where the
// focus and the activation really move.

#include "2_layouts/forms.h"
#include "4_framework/client_area.h"
#include "4_framework/combo_box.h"
#include "4_framework/form_window.h"
#include "4_framework/image_control.h"
#include "4_framework/picture_button.h"
#include "4_framework/text_boxes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

using namespace quorndel;

namespace {

// One window with a control of every kind that carries a handler, each at its place.
struct Board {
    Board() : window(layout::form5Layout().window) {
        QWidget* area = window.clientArea();
        combo = new framework::ComboBox(area);
        combo->setGeometry(10, 10, 150, 24);
        combo->addToList(u"alpha"_qs);
        combo->addToList(u"beta"_qs);
        box = new framework::LineBox(area);
        box->setGeometry(10, 40, 40, 24);
        button = new framework::PictureButton(area);
        button->setGeometry(10, 70, 60, 30);
        other = new framework::PictureButton(area);
        other->setGeometry(80, 70, 60, 30);
        image = new framework::ImageControl(area);
        image->setGeometry(150, 70, 30, 30);
        image->setPixmap(QPixmap(30, 30));
        menuItem = window.menuBar()->addMenu(u"游戏"_qs)->addAction(u"开始"_qs);
        menuItem->setShortcut(QKeySequence(u"Ctrl+N"_qs));
    }

    framework::FormWindow window;
    framework::ComboBox* combo;
    framework::LineBox* box;
    framework::PictureButton* button;
    framework::PictureButton* other;
    framework::ImageControl* image;
    QAction* menuItem;
};

// Every signal the windows attach handlers to, by the classic event it stands for.
struct Watched {
    const char* event;
    std::function<std::unique_ptr<QSignalSpy>(Board&)> spy;
};

const std::vector<Watched>& watchedSignals() {
    using framework::ComboBox;
    static const std::vector<Watched> watched{
        {"Combo1_Change",
         [](Board& b) { return std::make_unique<QSignalSpy>(b.combo, &ComboBox::changed); }},
        {"Combo1_Click",
         [](Board& b) { return std::make_unique<QSignalSpy>(b.combo, &ComboBox::picked); }},
        {"Combo1_GotFocus",
         [](Board& b) { return std::make_unique<QSignalSpy>(b.combo, &ComboBox::gotFocus); }},
        {"Text_Change",
         [](Board& b) { return std::make_unique<QSignalSpy>(b.box, &QLineEdit::textChanged); }},
        {"Text_KeyPress",
         [](Board& b) {
             return std::make_unique<QSignalSpy>(b.box, &framework::LineBox::keyPress);
         }},
        {"Text_KeyDown",
         [](Board& b) {
             return std::make_unique<QSignalSpy>(b.box, &framework::LineBox::keyDown);
         }},
        {"Command_Click",
         [](Board& b) {
             return std::make_unique<QSignalSpy>(b.button, &QAbstractButton::clicked);
         }},
        {"Command_KeyDown",
         [](Board& b) {
             return std::make_unique<QSignalSpy>(b.button, &framework::PictureButton::keyDown);
         }},
        {"Image_Click",
         [](Board& b) {
             return std::make_unique<QSignalSpy>(b.image, &framework::ImageControl::clicked);
         }},
        {"menu item Click",
         [](Board& b) { return std::make_unique<QSignalSpy>(b.menuItem, &QAction::triggered); }},
        {"Form_MouseMove",
         [](Board& b) {
             return std::make_unique<QSignalSpy>(b.window.clientArea(),
                                                 &framework::ClientArea::mouseMovedOverBackground);
         }},
        {"the close box",
         [](Board& b) {
             return std::make_unique<QSignalSpy>(&b.window, &framework::FormWindow::closeRequested);
         }},
    };
    return watched;
}

} // namespace

class ToolkitSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        board_ = std::make_unique<Board>();
        board_->window.show();
        board_->window.activateWindow(); // a tool window is not made active by showing it
        QVERIFY(QTest::qWaitForWindowActive(&board_->window));
        elsewhere_ = std::make_unique<QWidget>();
        elsewhere_->setWindowTitle(u"another window"_qs);
        elsewhere_->setGeometry(600, 400, 200, 100);
    }
    void cleanup() {
        elsewhere_.reset();
        board_.reset();
    }

    // The event itself fires each of them: the spies below would see one.
    void theEventFiresIt() {
        Board& b = *board_;
        std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
        for (const Watched& watched : watchedSignals()) {
            spies[watched.event] = watched.spy(b);
        }
        b.box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), b.box);
        QTest::keyClick(b.box, Qt::Key_7);     // KeyDown, KeyPress, Change
        b.combo->setFocus(Qt::TabFocusReason); // GotFocus
        QTRY_COMPARE(QApplication::focusWidget(), b.combo);
        QTest::keyClicks(b.combo, u"b"_qs); // Change
        b.combo->showPopup();
        QTRY_VERIFY(b.combo->view()->isVisible());
        const QModelIndex beta = b.combo->view()->model()->index(1, 0);
        QTest::mouseClick(b.combo->view()->viewport(), Qt::LeftButton, {},
                          b.combo->view()->visualRect(beta).center()); // Click
        QTRY_VERIFY(!b.combo->view()->isVisible());
        b.button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b.button, Qt::Key_Space); // KeyDown, Click
        QTest::mouseClick(b.image, Qt::LeftButton);
        QTest::keyClick(&b.window, Qt::Key_N, Qt::ControlModifier);
        QTest::mouseMove(b.window.clientArea(), QPoint(200, 10));
        QTest::mouseMove(b.window.clientArea(), QPoint(210, 12));
        b.window.close();
        for (const Watched& watched : watchedSignals()) {
            QVERIFY2(!spies[watched.event]->isEmpty(), watched.event);
        }
    }

    // With the focus in each control in turn, and the box holding a listed name, everything the
    // toolkit does on its own.
    void nothingElseFiresIt_data() {
        QTest::addColumn<int>("focused");
        QTest::newRow("the combo box") << 0;
        QTest::newRow("the text box") << 1;
        QTest::newRow("the button") << 2;
    }
    void nothingElseFiresIt() {
        QFETCH(int, focused);
        Board& b = *board_;
        QWidget* const controls[] = {b.combo, b.box, b.button};
        b.combo->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), b.combo);
        QTest::keyClicks(b.combo, u"beta"_qs);
        QTest::keyClick(b.box, Qt::Key_7);
        controls[focused]->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), controls[focused]);
        QTest::mouseMove(b.other); // the pointer rests on no control that reports moves

        std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
        for (const Watched& watched : watchedSignals()) {
            spies[watched.event] = watched.spy(b);
        }
        // The window loses the activation to another one, and gets it back.
        elsewhere_->show();
        elsewhere_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(elsewhere_.get()));
        b.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.window));
        QTRY_COMPARE(QApplication::focusWidget(), controls[focused]);
        // The program gives the boxes back what they hold, and empties and fills the list.
        b.combo->setText(u"beta"_qs);
        b.box->setText(u"7"_qs);
        b.combo->clearList();
        b.combo->addToList(u"alpha"_qs);
        b.combo->addToList(u"beta"_qs);
        // Return in the combo box, with the listed name in it.
        if (focused == 0) {
            QTest::keyClick(b.combo, Qt::Key_Return);
        }
        // The focus moves on, as when the window disables the button that has it.
        b.other->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), b.other);
        controls[focused]->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), controls[focused]);
        // The window hides, as it does when it is unloaded.
        b.window.hide();
        QTRY_VERIFY(QApplication::focusWidget() == nullptr ||
                    QApplication::focusWidget()->window() != &b.window);
        QTest::qWait(150); // a click the toolkit would still send after a delay

        for (const Watched& watched : watchedSignals()) {
            const auto& spy = spies[watched.event];
            // Moving the focus back into the combo box is its GotFocus: the one event here.
            const int expected = focused == 0 && watched.event == std::string("Combo1_GotFocus");
            QVERIFY2(spy->count() == expected, watched.event);
        }
    }

private:
    std::unique_ptr<Board> board_;
    std::unique_ptr<QWidget> elsewhere_;
};

QTEST_MAIN(ToolkitSignalsTest)
#include "toolkit_signals_x11test.moc"
