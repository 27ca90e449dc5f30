#pragma once

#include "3_services/desktop/link_opener.h"
#include "3_services/media/recording_media_device.h"
#include "4_framework/form.h"
#include "6_program/program.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string_view>

namespace quorndel::windows {
class Form1;
}

namespace quorndel::testing {

// Stands in for the desktop: remembers what the game asked to open instead of starting a browser.
class RecordingLinkOpener : public desktop::LinkOpener {
public:
    void open(const QString& target) override { opened.append(target); }
    QStringList opened;
};

// A program folder of the test's own: a temporary folder with the Store the game ships (and an
// empty Music folder), so no test ever touches the settings of a built or installed game.
class TestProgramFolder {
public:
    TestProgramFolder();

    QString path() const { return folder_.path(); }
    QString store(const QString& file) const { return path() + u"/Store/"_qs + file; }
    QString musicFolder() const { return path() + u"/Music"_qs; }
    QString music(const QString& file) const { return musicFolder() + u'/' + file; }

    // The bytes of a settings file, and writing them as they stand.
    QByteArray bytes(const QString& file) const;
    void setBytes(const QString& file, const QByteArray& bytes) const;
    void remove(const QString& file) const;

private:
    QTemporaryDir folder_;
};

// A settings file holding one text, as the game writes it: a double quote, the text in GBK, a
// double quote, CR LF.
QByteArray storeRecord(const QString& text);

// The numbers of the main window's music items (0 to 10) that carry a check mark.
QList<int> checkedMusicItems(windows::Form1& board);

// Clicks a control of a loaded window as the player does; false, with a warning naming it, when
// the window is not loaded.
bool clickControl(const framework::Form& form, QWidget* control, std::string_view name);
template <class Control, class MenuItem>
bool click(framework::FormOf<Control, MenuItem>& form, Control id) {
    return clickControl(form, form.control(id), nameOf(id));
}

// Chooses an enabled item of a loaded window's menu; false, with a warning naming it, when the
// window is not loaded or the item is disabled.
bool triggerItem(const framework::Form& form, QAction* item, std::string_view name);
template <class Control, class MenuItem>
bool trigger(framework::FormOf<Control, MenuItem>& form, MenuItem id) {
    return triggerItem(form, form.menuItem(id), nameOf(id));
}

// A whole game program for one test: real windows in a program folder of the test's own, with
// the desktop's link opening and the music device replaced by recording stand-ins and the end of
// the program recorded instead of ending the test.
class TestProgram {
public:
    // How the game's messages to the player reach the test: recorded in toldPlayer, or shown in
    // the game's own message windows, for a test that reads those.
    enum class Messages : bool { Recorded, Shown };

    // The secret of each new game comes from `random` where a test gives one.
    explicit TestProgram(game::RandomSource* random = nullptr,
                         Messages messages = Messages::Recorded);
    ~TestProgram();

    app::Program& operator*() { return *program_; }
    app::Program* operator->() { return program_.get(); }

    // Starts the game as the program does and waits until its first window is active: the main
    // window, or the error window when the settings had to be repaired.
    void start();

    TestProgramFolder folder; // made before the program, which reads it
    RecordingLinkOpener links;
    media::RecordingMediaDevice media;
    QStringList unusableStoreReports;  // what was in the way, each time the game ended for it
    QStringList unusableStoreMessages; // and what the player was told
    QStringList toldPlayer;            // every message the game showed, in order
    bool ended = false;
    int exitStatus = 0; // as the game ended

private:
    std::unique_ptr<app::Program> program_;
};

// A QtTest class whose test functions each get a whole game program of their own: made before
// each test function and gone after it. Started there too, unless the test function starts it
// itself, once it has prepared the program folder. The secret of each new game comes from
// `random` where a test gives one. A test class that prepares more before each test function, or
// checks more after it, has an init() or cleanup() of its own that calls these.
class ProgramTest : public QObject {
    Q_OBJECT
public:
    enum class Start : bool { BeforeEachTest, ByTheTest };
    explicit ProgramTest(Start start, game::RandomSource* random = nullptr)
        : start_(start), random_(random) {}

protected:
    // The program's main window, the board.
    windows::Form1& board() { return (*program_)->form1(); }

    std::unique_ptr<TestProgram> program_;

protected slots:
    void init();
    void cleanup();

private:
    Start start_;
    game::RandomSource* random_;
};

} // namespace quorndel::testing
