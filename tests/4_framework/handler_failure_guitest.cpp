// A handler that fails is stopped where it fails: its later steps, and those of the handlers it
// ran inside of, are left undone, and the failure hook runs once, whether the handler was a
// click, a nested change or a window event. A failure never unwinds through the toolkit's code.

#include "2_layouts/form2_ids.h"
#include "2_layouts/form5_ids.h"
#include "2_layouts/forms.h"
#include "4_framework/combo_box.h"
#include "4_framework/form.h"
#include "4_framework/window_manager.h"
#include "support/windows_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <stdexcept>

using namespace quorndel;

namespace {

// The help launcher's table lends four buttons; the handlers are the test's own.
class FailingForm : public framework::FormOf<layout::form2::Control> {
public:
    explicit FailingForm(framework::WindowManager& windows)
        : FormOf(windows.handlers(), layout::form2Layout()) {}

    void Form_Load() override {
        steps.append(u"load begins"_qs);
        if (failOnLoad) {
            throw std::runtime_error("a settings file is missing");
        }
        steps.append(u"load ends"_qs);
    }

    QStringList steps;
    bool failOnLoad = false;

protected:
    void connectHandlers() override {
        onClick(Control::Command1, [this] {
            steps.append(u"click begins"_qs);
            throw std::runtime_error("a settings file is missing");
            steps.append(u"click ends"_qs); // never reached
        });
        onClick(Control::Command2, [this] {
            steps.append(u"outer begins"_qs);
            // Its handler runs nested, inside the toolkit's click, and fails.
            throughToolkit([this] { control<QAbstractButton>(Control::Command3)->click(); });
            steps.append(u"outer ends"_qs);
        });
        onClick(Control::Command3, [this] {
            steps.append(u"inner begins"_qs);
            throw std::runtime_error("a settings file is missing");
        });
        onClick(Control::Command4, [this] { steps.append(u"fine"_qs); });
    }
};

// The music settings window's table lends its box and buttons: a focus that moves on and a text
// the program sets run handlers nested inside the toolkit.
class NestingForm : public framework::FormOf<layout::form5::Control> {
public:
    explicit NestingForm(framework::WindowManager& windows)
        : FormOf(windows.handlers(), layout::form5Layout()) {}

    framework::ComboBox* box() const { return control<framework::ComboBox>(Control::Combo1); }

    QStringList steps;
    bool failOnFocus = false;

protected:
    void connectHandlers() override {
        on(Control::Combo1, &framework::ComboBox::gotFocus, [this] {
            if (failOnFocus) {
                steps.append(u"focus fails"_qs);
                throw std::runtime_error("a slot file is missing");
            }
        });
        on(Control::Combo1, &framework::ComboBox::changed, [this] {
            steps.append(u"change fails"_qs);
            throw std::runtime_error("a slot file is missing");
        });
        onClick(Control::Command1, [this] {
            steps.append(u"disable begins"_qs);
            setCommandEnabled(Control::Command1,
                              false); // it has the focus: the focus moves to the box
            steps.append(u"disable ends"_qs);
        });
        onClick(Control::Command2, [this] {
            steps.append(u"set text begins"_qs);
            throughToolkit([this] {
                box()->setText(u"x"_qs);
                steps.append(u"the toolkit returned"_qs);
            });
            steps.append(u"set text ends"_qs);
        });
    }
};

} // namespace

class HandlerFailureTest : public testing::WindowsTest {
    Q_OBJECT

private slots:
    void init() {
        WindowsTest::init();
        failures_ = 0;
        lastError_.clear();
        manager_->handlers().setHandlerFailureHook([this](std::exception_ptr failure) {
            ++failures_;
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                lastError_ = QString::fromUtf8(error.what());
            }
        });
        form_ = &makeWindow<FailingForm>();
    }

    void aFailingClickStopsWhereItFails() {
        manager_->open(*form_);
        QVERIFY(form_->isLoaded());
        QTest::mouseClick(form_->control(FailingForm::Control::Command1), Qt::LeftButton);
        QCOMPARE(form_->steps,
                 (QStringList{u"load begins"_qs, u"load ends"_qs, u"click begins"_qs}));
        QCOMPARE(failures_, 1);
        QCOMPARE(lastError_, u"a settings file is missing"_qs);
        // The window goes on taking clicks.
        QTest::mouseClick(form_->control(FailingForm::Control::Command4), Qt::LeftButton);
        QCOMPARE(form_->steps.last(), u"fine"_qs);
        QCOMPARE(failures_, 1);
    }

    void aNestedFailureAbandonsTheHandlerItRanInside() {
        manager_->open(*form_);
        form_->steps.clear();
        QTest::mouseClick(form_->control(FailingForm::Control::Command2), Qt::LeftButton);
        QCOMPARE(form_->steps, (QStringList{u"outer begins"_qs, u"inner begins"_qs}));
        QCOMPARE(failures_, 1);
    }

    void aFailingLoadIsAFailureOnce() {
        form_->failOnLoad = true;
        manager_->open(*form_);
        QCOMPARE(form_->steps, QStringList{u"load begins"_qs});
        QCOMPARE(failures_, 1);
    }

    void aFailingLoadInsideAHandlerAbandonsThatHandlerToo() {
        FailingForm other(*manager_);
        manager_->open(*form_);
        form_->steps.clear();
        other.failOnLoad = true;
        // A click that opens another window and then goes on: the other window's load fails.
        QObject::connect(form_->control<QAbstractButton>(FailingForm::Control::Command4),
                         &QAbstractButton::clicked, form_, [&] {
                             form_->run([&] {
                                 manager_->open(other);
                                 form_->steps.append(u"after the open"_qs);
                             });
                         });
        QTest::mouseClick(form_->control(FailingForm::Control::Command4), Qt::LeftButton);
        QCOMPARE(other.steps, QStringList{u"load begins"_qs});
        QVERIFY(!form_->steps.contains(u"after the open"_qs));
        QCOMPARE(failures_, 1);
    }

    // A failure inside the toolkit's own code comes back out of it as a normal return, and the
    // handler that made the call is abandoned right after it.
    void aFailureNestedInsideTheToolkitAbandonsTheHandlerThatCalledIt_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("the focus moves on")
            << int{layout::form5::Command1} << QStringList{u"disable begins"_qs, u"focus fails"_qs};
        QTest::newRow("the program sets a text")
            << int{layout::form5::Command2}
            << QStringList{u"set text begins"_qs, u"change fails"_qs, u"the toolkit returned"_qs};
    }
    void aFailureNestedInsideTheToolkitAbandonsTheHandlerThatCalledIt() {
        QFETCH(int, button);
        QFETCH(QStringList, steps);
        const auto command = static_cast<NestingForm::Control>(button);
        NestingForm form(*manager_);
        manager_->open(form);
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
        form.failOnFocus = true;
        form.setCommandEnabled(command, true);
        form.control(command)->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(form.control(command), Qt::LeftButton);
        QCOMPARE(form.steps, steps);
        QCOMPARE(failures_, 1);
        QCOMPARE(lastError_, u"a slot file is missing"_qs);
        // The toolkit finished what it was doing: the focus did move on, or the text was set.
        QVERIFY(QApplication::focusWidget() == form.box() || form.box()->text() == u"x"_qs);
    }

private:
    FailingForm* form_ = nullptr;
    int failures_ = 0;
    QString lastError_;
};

QTEST_MAIN(HandlerFailureTest)
#include "handler_failure_guitest.moc"
