// The music list managed the way a player does it, on a real X server where the desktop decides
// which window is active: three tunes added in the music settings, one chosen from the main
// window's menu, another deleted; the slot files, Boom.ini, the menu's captions and check marks
// and the music device agree at every step. And the list follows the player: it is rebuilt when
// the box gets the focus back from another window of the game, not from another program or from
// the box's own drop-down list.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form5_ids.h"
#include "3_services/media/media_commands.h"
#include "4_framework/combo_box.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form5_music_settings.h"
#include "6_program/program.h"
#include "support/test_program.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace quorndel;

using testing::storeRecord;

namespace form1 = quorndel::layout::form1;
namespace form5 = quorndel::layout::form5;

class MusicListTest : public testing::ProgramTest {
    Q_OBJECT
public:
    MusicListTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    void init() {
        ProgramTest::init();
        for (int n = 1; n <= 10; ++n) {
            program_->folder.setBytes(QStringLiteral("Data%1.ini").arg(n), storeRecord(QString()));
        }
        program_->start();
    }

    void addChooseAndDelete() {
        openSettings();
        for (const QString& name : {u"春天"_qs, u"summer"_qs, u"秋天"_qs}) {
            add(name);
        }
        closeSettings();
        checkMenu({u"春天"_qs, u"summer"_qs, u"秋天"_qs});

        board().menuItem(form1::mymusic, 3)->trigger();
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), storeRecord(u" 3"_qs));
        QCOMPARE(checkedItems(), QList<int>{3});
        QTRY_VERIFY(program_->media.commands().contains(media::playCommand()));
        QCOMPARE(program_->media.commands().filter(u"OPEN"_qs).last(),
                 media::openCommand(program_->folder.musicFolder(), u"秋天"_qs));

        // Deleting the first tune moves the chosen one to slot 2, and it plays on.
        openSettings();
        program_->media.clearCommands();
        type(u"春天"_qs);
        QVERIFY(settings().control(form5::Command2)->isEnabled());
        QTest::mouseClick(settings().control(form5::Command2), Qt::LeftButton);
        QCOMPARE(program_->folder.bytes(u"Data1.ini"_qs), storeRecord(u"summer"_qs));
        QCOMPARE(program_->folder.bytes(u"Data2.ini"_qs), storeRecord(u"秋天"_qs));
        QCOMPARE(program_->folder.bytes(u"Data3.ini"_qs), storeRecord(QString()));
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), storeRecord(u" 2"_qs));
        QCOMPARE(checkedItems(), QList<int>{2});
        QVERIFY(!program_->media.commands().contains(media::closeCommand()));
        QVERIFY(program_->media.isOpen());
        closeSettings();
        checkMenu({u"summer"_qs, u"秋天"_qs});
        QCOMPARE(checkedItems(), QList<int>{2});
    }

    void theListIsRebuiltWhenThePlayerComesBackFromTheMainWindow() {
        openSettings();
        for (const QString& name : {u"alpha"_qs, u"beta"_qs, u"gamma"_qs, u"Alpha"_qs}) {
            add(name);
        }
        QCOMPARE(combo()->listCount(), 3); // "Alpha" went in after the box last took the focus

        // A click on the main window: the settings window comes back in front at once.
        board().window()->activateWindow();
        QTRY_COMPARE(program().manager().activeForm(), &settings());
        QTRY_VERIFY(settings().window()->isActiveWindow());
        QTRY_COMPARE(combo()->listCount(), 4);

        type(u"beta"_qs);
        QVERIFY(!settings().control(form5::Command1)->isEnabled());
        QVERIFY(settings().control(form5::Command2)->isEnabled()); // delete is offered
    }

    void theListStaysWhenThePlayerComesBackFromAnotherProgramOrFromItsOwnList() {
        program_->folder.setBytes(u"Data1.ini"_qs, storeRecord(u"alpha"_qs));
        openSettings();
        add(u"beta"_qs);
        QCOMPARE(combo()->listCount(), 1);

        // Another program's window takes the front and gives it back.
        QWidget elsewhere;
        elsewhere.setWindowTitle(u"another program"_qs);
        elsewhere.resize(200, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        settings().window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(settings().window()));
        QTRY_COMPARE(QApplication::focusWidget(), combo());
        QCOMPARE(combo()->listCount(), 1);
        QCOMPARE(program().manager().activeForm(), &settings());

        // The box's own list opens and closes.
        combo()->showPopup();
        QTRY_VERIFY(combo()->view()->isVisible());
        combo()->hidePopup();
        QTRY_COMPARE(QApplication::focusWidget(), combo());
        QTRY_VERIFY(settings().window()->isActiveWindow());
        QCOMPARE(combo()->listCount(), 1);

        // Going round through the main window does rebuild it.
        board().window()->activateWindow();
        QTRY_COMPARE(combo()->listCount(), 2);
        QCOMPARE(combo()->listEntry(1), u"beta"_qs);
    }

private:
    app::Program& program() { return **program_; }
    windows::Form5& settings() { return program().form5(); }
    framework::ComboBox* combo() { return settings().control<framework::ComboBox>(form5::Combo1); }

    void openSettings() {
        board().menuItem(form1::sheding)->trigger();
        QVERIFY(settings().isLoaded());
        QTRY_COMPARE(program().manager().activeForm(), &settings());
        QTRY_COMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(u"k"_qs));
        QTRY_COMPARE(QApplication::focusWidget(), combo());
    }
    void closeSettings() {
        QTest::mouseClick(settings().control(form5::Command4), Qt::LeftButton);
        QVERIFY(!settings().isLoaded());
        QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(QString()));
        // The main window takes the front and reads the slots into its menu.
        QTRY_COMPARE(program().manager().activeForm(), &board());
    }
    void type(const QString& text) {
        combo()->lineEdit()->selectAll();
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        }
        QCOMPARE(combo()->text(), text);
    }
    void add(const QString& name) {
        type(name);
        QVERIFY(settings().control(form5::Command1)->isEnabled());
        QTest::mouseClick(settings().control(form5::Command1), Qt::LeftButton);
        QCOMPARE(combo()->text(), QString());
        // Back into the box, as a player clicks it, for the next name.
        QTest::mouseClick(combo()->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), combo());
    }
    void checkMenu(const QStringList& names) {
        for (int n = 1; n <= 10; ++n) {
            QAction* item = board().menuItem(form1::mymusic, n);
            QCOMPARE(item->isVisible(), n <= names.size());
            QCOMPARE(item->text(), n <= names.size() ? names[n - 1] : QString());
        }
    }
    QList<int> checkedItems() { return testing::checkedMusicItems(board()); }
};

QTEST_MAIN(MusicListTest)
#include "music_settings_x11test.moc"
