/*
 * Sets up a game of each test's own: a temporary program folder seeded with the shipped Store
 * files, helpers that read and write those files and drive windows as the player does, and
 * TestProgram, which builds app::Program on that folder with recording links, media, store reports
 * and player messages. ProgramTest makes a fresh TestProgram in init before each test function,
 * starting it there only when asked to, and destroys it in cleanup.
 */
#include "test_program.h"

#include "4_framework/deferred_icon_style.h"
#include "4_framework/fonts.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form9_error.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

namespace quorndel::testing {

TestProgramFolder::TestProgramFolder() {
    QDir root(folder_.path());
    root.mkdir(u"Store"_qs);
    root.mkdir(u"Music"_qs);
    // The tests folder stands beside the folder of what ships with the game.
    const QDir shipped(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../dist/Store"));
    // Only plain files are copied, so subfolders of the shipped Store are left out.
    for (const QString& name : shipped.entryList(QDir::Files)) {
        QFile::copy(shipped.filePath(name), store(name));
    }
}

QByteArray TestProgramFolder::bytes(const QString& file) const {
    QFile in(store(file));
    // A file that cannot be opened reads as an empty array, the same as an empty file; setBytes
    // likewise writes nothing when it cannot open.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void TestProgramFolder::setBytes(const QString& file, const QByteArray& bytes) const {
    QFile out(store(file));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write(bytes);
    }
}

void TestProgramFolder::remove(const QString& file) const {
    QFile::remove(store(file));
}

QByteArray storeRecord(const QString& text) {
    QStringEncoder gbk("GBK");
    // For example, "ab" becomes the six bytes 22 61 62 22 0D 0A, since GBK keeps ASCII as it is.
    return '"' + QByteArray(gbk.encode(text)) + "\"\r\n";
}

QList<int> checkedMusicItems(windows::Form1& board) {
    QList<int> checked;
    for (int n = 0; n <= 10; ++n) {
        if (board.menuItem(layout::form1::mymusic, n)->isChecked()) {
            checked.append(n);
        }
    }
    return checked;
}

bool clickControl(const framework::Form& form, QWidget* control, std::string_view name) {
    if (control == nullptr) {
        qWarning() << "no control" << name.data() << "on" << form.name();
        return false;
    }
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

bool triggerItem(const framework::Form& form, QAction* action, std::string_view name) {
    if (action == nullptr || !action->isEnabled()) {
        qWarning() << "no enabled menu item" << name.data() << "on" << form.name();
        return false;
    }
    action->trigger();
    return true;
}

TestProgram::TestProgram(game::RandomSource* random, Messages messages) {
    framework::installFontSubstitutes();
    framework::deferExtensionButtonIcons();
    // Stays null for Messages::Shown, so no recording hook is handed to the program.
    std::function<void(framework::Form&, const QString&)> tellPlayer = nullptr;
    if (messages == Messages::Recorded) {
        tellPlayer = [this](framework::Form&, const QString& text) { toldPlayer.append(text); };
    }
    // The lambdas capture this and the services point at members; program_ is declared last, so it
    // is destroyed first and never outlives them.
    program_ = std::make_unique<app::Program>(app::ProgramServices{
        .programFolder = folder.path(),
        .links = &links,
        .random = random,
        .media = &media,
        .reportUnusableStore =
            [this](const QString& path, const QString& message) {
                unusableStoreReports.append(path);
                unusableStoreMessages.append(message);
            },
        .tellPlayer = tellPlayer,
    });
    // Ending the program only sets ended and exitStatus, so the test goes on running.
    program_->manager().setProgramEndAction([this](int status) {
        ended = true;
        exitStatus = status;
    });
}

TestProgram::~TestProgram() = default;

void TestProgram::start() {
    program_->start();
    // Waits only for the first of the two windows that exists; when neither exists, nothing is
    // waited for. A failed wait makes QVERIFY record the failure and return from start.
    for (QWidget* window : {static_cast<QWidget*>(program_->form1().window()),
                            static_cast<QWidget*>(program_->form9().window())}) {
        if (window != nullptr) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            return;
        }
    }
}

void ProgramTest::init() {
    program_ = std::make_unique<TestProgram>(random_);
    if (start_ == Start::BeforeEachTest) {
        program_->start();
    }
}

void ProgramTest::cleanup() {
    program_.reset();
}

} // namespace quorndel::testing
