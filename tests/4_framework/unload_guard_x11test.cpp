// Once a window's unload has begun, no handler of it runs but its unload handler: no focus,
// change, click or activation handler, whatever the toolkit reports while the window hides and its
// controls lose the focus. On a real X server, where the focus really leaves a hiding window.

#include "2_layouts/form2_ids.h"
#include "2_layouts/form5_ids.h"
#include "2_layouts/forms.h"
#include "4_framework/combo_box.h"
#include "4_framework/form.h"
#include "4_framework/window_manager.h"
#include "support/windows_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <memory>

using namespace quorndel;

namespace {

// The music settings window's table lends an editable box with a list and the buttons; the
// handlers are the test's own, and write down what runs.
class RecordingForm : public framework::FormOf<layout::form5::Control> {
public:
    explicit RecordingForm(framework::WindowManager& windows)
        : FormOf(windows.handlers(), layout::form5Layout()), windows_(windows) {}

    framework::ComboBox* box() const { return control<framework::ComboBox>(Control::Combo1); }

    void Form_Activate() override { steps.append(u"activate"_qs); }
    void Form_Deactivate() override { steps.append(u"deactivate"_qs); }
    void Form_Unload() override {
        steps.append(u"unload"_qs);
        // A change it makes itself reaches none of its handlers either.
        throughToolkit([this] { box()->setText(u"changed on the way out"_qs); });
    }

    QStringList steps;

protected:
    void connectHandlers() override {
        on(Control::Combo1, &framework::ComboBox::gotFocus, [this] { steps.append(u"focus"_qs); });
        on(Control::Combo1, &framework::ComboBox::changed, [this] { steps.append(u"change"_qs); });
        on(Control::Combo1, &framework::ComboBox::picked, [this] { steps.append(u"pick"_qs); });
        // The toolkit's own signals, which it sends as the box loses the focus with a listed name
        // typed in it: the edit is finished, and the entry of that name is made current.
        on(Control::Combo1, &QComboBox::activated, [this](int) { steps.append(u"activated"_qs); });
        onSignal(box()->lineEdit(), &QLineEdit::editingFinished,
                 [this] { steps.append(u"edit finished"_qs); });
        onClick(Control::Command4, [this] { windows_.close(*this); });
    }

private:
    framework::WindowManager& windows_;
};

// The window that opened it: its own unload closes the other first, as the main window's does.
class OpenerForm : public framework::FormOf<layout::form2::Control> {
public:
    OpenerForm(framework::WindowManager& windows, RecordingForm& opened)
        : FormOf(windows.handlers(), layout::form2Layout()), windows_(windows), opened_(opened) {}

    void Form_Activate() override { steps.append(u"activate"_qs); }
    void Form_Unload() override {
        steps.append(u"unload"_qs);
        windows_.close(opened_);
    }

    QStringList steps;

private:
    framework::WindowManager& windows_;
    RecordingForm& opened_;
};

enum class Way { OwnButton, CloseBox, OpenerUnloads, GameEnds };

// What a window wrote down from the moment its unload began (its end, when it had no unload).
QStringList fromTheUnload(const QStringList& steps, const QString& mark) {
    const qsizetype begun = steps.indexOf(mark);
    return begun < 0 ? QStringList{} : steps.mid(begun);
}

} // namespace

class UnloadGuardTest : public testing::WindowsTest {
    Q_OBJECT

private slots:
    void init() {
        WindowsTest::init();
        recording_ = &makeWindow<RecordingForm>();
        opener_ = &makeWindow<OpenerForm>(*recording_);
        manager_->setMainForm(*opener_);
        manager_->open(*opener_);
        QVERIFY(QTest::qWaitForWindowActive(opener_->window()));
        manager_->open(*recording_);
        QVERIFY(QTest::qWaitForWindowActive(recording_->window()));
        QTRY_COMPARE(manager_->activeForm(), recording_);
        recording_->box()->addToList(u"alpha"_qs);
        recording_->box()->addToList(u"beta"_qs);
        recording_->box()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), recording_->box());
        QTest::keyClicks(recording_->box(), u"beta"_qs); // a listed name, typed
        QCOMPARE(recording_->box()->text(), u"beta"_qs);
    }
    // What the unload must keep out: the toolkit does report it when the box loses the focus.
    void leavingTheBoxWithAListedNameFinishesTheEditButPicksNothing() {
        opener_->window()->activateWindow();
        QTRY_VERIFY(recording_->steps.contains(u"edit finished"_qs));
        QVERIFY(recording_->steps.contains(u"activated"_qs));
        QVERIFY(!recording_->steps.contains(u"pick"_qs));
        QVERIFY(recording_->steps.contains(u"deactivate"_qs));
    }

    void noHandlerRunsOnceTheUnloadHasBegun_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("its own button") << int(Way::OwnButton);
        QTest::newRow("its close box") << int(Way::CloseBox);
        QTest::newRow("the window that opened it unloads") << int(Way::OpenerUnloads);
        QTest::newRow("the game ends") << int(Way::GameEnds);
    }
    void noHandlerRunsOnceTheUnloadHasBegun() {
        QFETCH(int, way);
        recording_->steps.clear();
        switch (static_cast<Way>(way)) {
        case Way::OwnButton:
            QTest::mouseClick(recording_->control(layout::form5::Command4), Qt::LeftButton);
            break;
        case Way::CloseBox:
            recording_->window()->close();
            break;
        case Way::OpenerUnloads:
            manager_->close(*opener_);
            break;
        case Way::GameEnds:
            recording_->steps.append(u"the end"_qs); // no unload handling at all
            manager_->endProgram(0);
            break;
        }
        QTest::qWait(50); // whatever the hidden windows still had queued
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!recording_->isLoaded());
        const QString mark = way == int(Way::GameEnds) ? u"the end"_qs : u"unload"_qs;
        QCOMPARE(fromTheUnload(recording_->steps, mark), QStringList{mark});
        if (way == int(Way::OpenerUnloads)) {
            // The opener may take the activation back as the other closes, on its own way out.
            QVERIFY(!opener_->isLoaded());
            QCOMPARE(fromTheUnload(opener_->steps, u"unload"_qs), QStringList{u"unload"_qs});
        }
        // The window opens afresh once it is gone, and its handlers run again.
        if (manager_->hasEnded()) {
            return;
        }
        if (!opener_->isLoaded()) {
            manager_->open(*opener_);
        }
        recording_->steps.clear();
        manager_->open(*recording_);
        QTRY_VERIFY(recording_->steps.contains(u"activate"_qs));
    }

private:
    RecordingForm* recording_ = nullptr;
    OpenerForm* opener_ = nullptr;
};

QTEST_MAIN(UnloadGuardTest)
#include "unload_guard_x11test.moc"
