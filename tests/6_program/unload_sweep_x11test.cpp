// Every window of the game unloaded while the focus is in each of its controls, with the control
// in each state it can hold, by each way a window goes: its own closing button, its close box,
// 退出 in the main window's menu, the main window closing the others, and the store reset. Hiding a
// window moves the focus out of its controls, and the toolkit signals what that finishes (an edit,
// a pick); none of it may reach a handler of a window on its way out. On a real X server, where the
// focus really moves as the window hides.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form5_ids.h"
#include "2_layouts/forms.h"
#include "2_layouts/tab_order.h"
#include "3_services/store/settings_store.h"
#include "4_framework/combo_box.h"
#include "4_framework/form_window.h"
#include "4_framework/qt_text.h"
#include "4_framework/text_boxes.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form9_error.h"
#include "6_program/program.h"
#include "support/test_program.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <memory>

using namespace quorndel;

using testing::storeRecord;

namespace {

enum class Way { OwnButton, CloseBox, MenuQuit, MainWindowCloses, StoreReset };

// What the focused control holds when its window goes. A button holds nothing but the focus; a
// read-only box keeps what its table gave it.
enum class State { Focused, Empty, Typed, Listed, Unlisted, ListOpen };

const char* nameOf(Way way) {
    switch (way) {
    case Way::OwnButton:
        return "its button";
    case Way::CloseBox:
        return "its close box";
    case Way::MenuQuit:
        return "退出";
    case Way::MainWindowCloses:
        return "the main window closes";
    case Way::StoreReset:
        return "the store reset";
    }
    return "";
}

const char* nameOf(State state) {
    switch (state) {
    case State::Focused:
        return "focused";
    case State::Empty:
        return "empty";
    case State::Typed:
        return "a text typed";
    case State::Listed:
        return "a listed name";
    case State::Unlisted:
        return "a name not listed";
    case State::ListOpen:
        return "its list open";
    }
    return "";
}

// The button of each window that closes it (the main window's ends the game), by window number.
constexpr std::array<const char*, 10> kClosingButton{"",         "Command6", "Command3", "Command1",
                                                     "Command1", "Command4", "Command1", "Command2",
                                                     "Command2", "Command2"};

// The names in the music list while the sweep runs.
const QString kListed = u"beta"_qs;
const QString kUnlisted = u"gamma"_qs;

std::vector<State> statesOf(const layout::ControlRow& row) {
    switch (row.kind) {
    case layout::ControlKind::ComboBox:
        return {State::Empty, State::Listed, State::Unlisted, State::ListOpen};
    case layout::ControlKind::TextBox:
        if (row.locked && row.name != "Text2" && row.name != "Text3" && row.name != "Text4" &&
            row.name != "Text5") {
            return {State::Focused}; // read-only for good: it holds what it was given
        }
        return {State::Empty, State::Typed};
    default:
        return {State::Focused};
    }
}

std::vector<Way> waysOf(int window) {
    switch (window) {
    case 1:
        return {Way::OwnButton, Way::CloseBox, Way::MenuQuit, Way::StoreReset};
    case 9: // the main window is gone while the error window shows
        return {Way::OwnButton, Way::CloseBox};
    default:
        return {Way::OwnButton, Way::CloseBox, Way::MenuQuit, Way::MainWindowCloses,
                Way::StoreReset};
    }
}

} // namespace

class UnloadSweepTest : public testing::ProgramTest {
    Q_OBJECT
public:
    UnloadSweepTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    void unloadWithTheFocusInAControl_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("way");
        const std::array<const layout::FormLayout*, 9> tables{
            &layout::form1Layout(), &layout::form2Layout(), &layout::form3Layout(),
            &layout::form4Layout(), &layout::form5Layout(), &layout::form6Layout(),
            &layout::form7Layout(), &layout::form8Layout(), &layout::form9Layout()};
        for (int window = 1; window <= 9; ++window) {
            const layout::FormLayout& table = *tables[static_cast<std::size_t>(window - 1)];
            for (const layout::ControlRow& row : table.controls) {
                if (!layout::takesFocus(row.kind) || row.tabIndex < 0) {
                    continue;
                }
                for (const State state : statesOf(row)) {
                    for (const Way way : waysOf(window)) {
                        const QString name = framework::toQString(row.name);
                        QTest::addRow("Form%d %s, %s, %s", window, qPrintable(name), nameOf(state),
                                      nameOf(way))
                            << window << name << static_cast<int>(state) << static_cast<int>(way);
                    }
                }
            }
        }
    }

    void unloadWithTheFocusInAControl() {
        QFETCH(int, window);
        QFETCH(QString, control);
        QFETCH(int, state);
        QFETCH(int, way);
        program_->folder.setBytes(u"Data1.ini"_qs, storeRecord(u"alpha"_qs));
        program_->folder.setBytes(u"Data2.ini"_qs, storeRecord(kListed));
        program_->start();

        openAsAPlayerDoes(window);
        framework::Form& form = program().form(window);
        QVERIFY(form.isLoaded());
        QWidget* target = form.window()->findChild<QWidget*>(control);
        QVERIFY(target != nullptr);
        enableAsAPlayerWould(window, control);
        QVERIFY2(target->isEnabled(), "a player could not get the control enabled");
        focus(form, target);
        hold(target, static_cast<State>(state));

        unload(window, static_cast<Way>(way));
        // Whatever the hiding window still had queued comes now, its controls deleted with it.
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!form.isLoaded());
        switch (static_cast<Way>(way)) {
        case Way::MenuQuit:
            QVERIFY(program_->ended);
            QCOMPARE(program_->exitStatus, 0);
            QVERIFY(!program().manager().anyLoaded());
            break;
        case Way::StoreReset:
            QVERIFY(program().form9().isLoaded());
            QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), storeRecord(u"0"_qs));
            QCOMPARE(program_->folder.bytes(u"Data2.ini"_qs), storeRecord(QString()));
            break;
        case Way::OwnButton:
        case Way::CloseBox:
        case Way::MainWindowCloses:
            if (window == 1 || window == 9 || static_cast<Way>(way) == Way::MainWindowCloses) {
                QTRY_VERIFY(program_->ended); // no window is left
                QCOMPARE(program_->exitStatus, 0);
            } else {
                QVERIFY(!program_->ended);
                QVERIFY(program().form1().isLoaded());
            }
            if (window == 5) {
                QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(QString()));
            }
            break;
        }
    }

private:
    app::Program& program() { return **program_; }

    void openAsAPlayerDoes(int window) {
        windows::Form1& board = program().form1();
        const auto choose = [&](layout::form1::MenuItem item) {
            QVERIFY(testing::trigger(board, item));
        };
        switch (window) {
        case 1:
            break;
        case 2:
            QVERIFY(testing::click(board, layout::form1::Command5));
            break;
        case 3:
            choose(layout::form1::gametext);
            break;
        case 4:
            choose(layout::form1::guanyu);
            break;
        case 5:
            choose(layout::form1::sheding);
            break;
        case 6:
            choose(layout::form1::sheding);
            QVERIFY(testing::click(program().form5(), layout::form5::Command3));
            break;
        case 7:
            choose(layout::form1::mGreen);
            break;
        case 8:
            choose(layout::form1::mRedBlue);
            break;
        case 9:
            // A settings file found damaged: the repair shows the error window alone.
            program().manager().handlers().runHandler(
                [] { throw store::StoreReadError("Boom.ini holds no number"); });
            break;
        default:
            QFAIL("no such window");
        }
        framework::Form& form = program().form(window);
        QVERIFY(form.isLoaded());
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        QTRY_COMPARE(program().manager().activeForm(), &form);
    }

    // A control that starts disabled is enabled the way a player gets it enabled.
    void enableAsAPlayerWould(int window, const QString& control) {
        if (window == 1 && control != u"Command1"_qs) {
            // A game under way: the digit boxes take keys, 取消 and 答案 are offered.
            QVERIFY(testing::click(program().form1(), layout::form1::Command1));
            if (control == u"Command2"_qs) {
                for (const char* key : {"1", "2", "3", "4"}) {
                    type(QString::fromLatin1(key)); // the focus moves on box by box, then to 确定
                }
            }
        }
        if (window == 5 && (control == u"Command1"_qs || control == u"Command2"_qs)) {
            type(control == u"Command1"_qs ? kUnlisted : kListed); // 添加 or 删除 is offered
        }
    }

    void focus(framework::Form& form, QWidget* target) {
        if (QApplication::focusWidget() != target) {
            target->setFocus(Qt::TabFocusReason);
        }
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QCOMPARE(program().manager().activeForm(), &form);
    }

    void hold(QWidget* target, State state) {
        auto* combo = qobject_cast<framework::ComboBox*>(target);
        QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
        switch (state) {
        case State::Focused:
            return;
        case State::Empty:
            if (edit != nullptr && !edit->text().isEmpty()) {
                edit->selectAll();
                QTest::keyClick(target, Qt::Key_Backspace);
            }
            QVERIFY(edit == nullptr || edit->text().isEmpty());
            return;
        case State::Typed:
            type(u"7"_qs);
            return;
        case State::Listed:
            type(kListed);
            return;
        case State::Unlisted:
            type(kUnlisted);
            return;
        case State::ListOpen:
            QVERIFY(combo != nullptr);
            type(kListed);
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            return;
        }
    }

    void type(const QString& text) {
        QWidget* into = QApplication::focusWidget();
        QVERIFY(into != nullptr);
        if (auto* combo = qobject_cast<framework::ComboBox*>(into)) {
            combo->lineEdit()->selectAll();
        }
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        }
    }

    void unload(int window, Way way) {
        framework::Form& form = program().form(window);
        switch (way) {
        case Way::OwnButton: {
            QWidget* button = form.window()->findChild<QWidget*>(
                QString::fromLatin1(kClosingButton[static_cast<std::size_t>(window)]));
            QVERIFY(button != nullptr);
            // With the box's list open, the player's first click only closes the list.
            for (int click = 0; click < 2 && form.isLoaded() && !program_->ended; ++click) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            return;
        }
        case Way::CloseBox:
            form.window()->close();
            return;
        case Way::MenuQuit:
            QVERIFY(testing::trigger(program().form1(), layout::form1::quit));
            return;
        case Way::MainWindowCloses:
            program().form1().window()->close();
            return;
        case Way::StoreReset:
            program().manager().handlers().runHandler(
                [] { throw store::StoreReadError("a slot file has gone"); });
            return;
        }
    }
};

QTEST_MAIN(UnloadSweepTest)
#include "unload_sweep_x11test.moc"
