// The main window's background music through its real menu, buttons and timer, with a recording
// music device: what the game tells the device, what it writes to Boom.ini (byte for byte) and
// which music item carries the check mark.

#include "2_layouts/form1_ids.h"
#include "3_services/media/media_commands.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form9_error.h"
#include "6_program/program.h"
#include "support/test_program.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace quorndel;

namespace form1 = quorndel::layout::form1;

class MusicTest : public testing::ProgramTest {
    Q_OBJECT
public:
    MusicTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    // On the choice, the save, the check mark and the close-then-open pair happen at once. The
    // play command comes only from the music loop's timer, hence the waiting QTRY_VERIFY.
    void choosingATuneSavesItChecksItAloneAndPlaysItFromTheStart() {
        program_->start();
        chooseFromMenu(2);
        // Boom.ini is compared byte for byte against the expected hex, line ending included.
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), QByteArray::fromHex("2220 32 220D0A"));
        QCOMPARE(checkedItems(), QList<int>{2});
        QCOMPARE(program_->media.commands().mid(0, 2),
                 (QStringList{media::closeCommand(),
                              media::openCommand(program_->folder.musicFolder(), u"欢乐颂"_qs)}));
        QTRY_VERIFY(program_->media.commands().contains(media::playCommand()));

        // Another choice stops the first tune, and only the new item keeps the check mark.
        program_->media.clearCommands();
        chooseFromMenu(3);
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), QByteArray::fromHex("2220 33 220D0A"));
        QCOMPARE(checkedItems(), QList<int>{3});
        QVERIFY(main().music().musicOn());
        // The new tune starts at the very next tick of the loop.
        QList<QStringList> sentByTick;
        // Each record is the whole command list at the moment of a timeout. Qt calls slots in the
        // order they were connected, so a program handler connected earlier has already sent that
        // tick's commands.
        QObject::connect(main().timer(form1::Timer1), &QTimer::timeout, main().window(),
                         [&] { sentByTick.append(program_->media.commands()); });
        QTRY_VERIFY(!sentByTick.isEmpty());
        // The first record holds the choice's close and open, then the tick's status query and
        // play. The new tune therefore plays at the first tick.
        QCOMPARE(sentByTick.first(),
                 (QStringList{media::closeCommand(),
                              media::openCommand(program_->folder.musicFolder(), u"小星星"_qs),
                              media::statusCommand(), media::playCommand()}));
    }

    // A saved choice of 0 is no tune: nothing is checked and music stays off.
    void aStartWithNoTuneChosenChecksNoItem() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\"0\"\r\n");
        program_->start();
        QTRY_VERIFY(main().menuItem(form1::mymusic, 1)->isVisible()); // the menu is built
        QCOMPARE(checkedItems(), QList<int>{});
        QVERIFY(!main().music().musicOn());
    }

    // With slot 1 saved, triggering item 0 must leave the file, the check mark and the device
    // alone: no OPEN command and no close.
    void theHeaderItemChangesNothing() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 1\"\r\n");
        program_->start();
        program_->media.clearCommands();
        const QByteArray before = program_->folder.bytes(u"Boom.ini"_qs);
        main().menuItem(form1::mymusic, 0)->trigger();
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), before);
        QCOMPARE(checkedItems(), QList<int>{1});
        QVERIFY(!main().menuItem(form1::mymusic, 0)->isChecked());
        // QStringList::filter keeps entries that contain the text, so an open command for any tune
        // would show here.
        QVERIFY(program_->media.commands().filter(u"OPEN"_qs).isEmpty());
        QVERIFY(!program_->media.commands().contains(media::closeCommand()));
    }

    // The device is told to fail opens only after start, so the failure hits the menu choice. The
    // choice is still saved and checked, and music counts as on.
    void aTuneWhoseFileIsMissingCanBeChosenAndStaysSilent() {
        program_->start();
        program_->media.setOpenSucceeds(false); // as for a name with no file in Music
        chooseFromMenu(1);
        QCOMPARE(checkedItems(), QList<int>{1});
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), QByteArray("\" 1\"\r\n"));
        QVERIFY(main().music().musicOn());
        // The loop asks, finds nothing open, and plays nothing.
        QTRY_VERIFY(program_->media.commands().contains(media::statusCommand()));
        QVERIFY(!program_->media.commands().contains(media::playCommand()));
    }

    // Slot 3 starts playing by itself at start. Command8 then closes the device at once and stops
    // the timer, while the saved choice and its check mark stay.
    void muteStopsTheMusicAndKeepsTheChoice() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 3\"\r\n");
        program_->start();
        QTRY_VERIFY(program_->media.commands().contains(media::playCommand()));
        QTest::mouseClick(main().control(form1::Command8), Qt::LeftButton);
        QVERIFY(!main().music().musicOn());
        QVERIFY(!program_->media.isOpen());
        QCOMPARE(program_->media.commands().last(), media::closeCommand());
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), QByteArray("\" 3\"\r\n"));
        QCOMPARE(checkedItems(), QList<int>{3});
        // The loop no longer even asks: its timer sleeps.
        QVERIFY(!main().timer(form1::Timer1)->isActive());
        program_->media.clearCommands();
        // With the timer stopped no tick comes; what the click left queued runs now and sends
        // nothing either.
        QCoreApplication::processEvents();
        QCOMPARE(program_->media.commands(), QStringList());

        // Music on reopens the saved choice, which starts from its beginning at the next tick.
        QTest::mouseClick(main().control(form1::Command7), Qt::LeftButton);
        // Music on restarts the timer and opens the tune straight away; the play command waits for
        // a tick.
        QVERIFY(main().timer(form1::Timer1)->isActive());
        QCOMPARE(program_->media.commands().first(),
                 media::openCommand(program_->folder.musicFolder(), u"小星星"_qs));
        QTRY_VERIFY(program_->media.commands().contains(media::playCommand()));
    }

    // With no tune chosen, the music-on button must read no slot file. The removed Data5.ini would
    // bring up form9 if it were read, and the loop's timer stays off.
    void musicOnWithNoTuneChosenReadsNoSlot() {
        program_->start();
        program_->folder.remove(u"Data5.ini"_qs); // would be a store error if it were read
        QTest::mouseClick(main().control(form1::Command7), Qt::LeftButton);
        QVERIFY(main().isLoaded());
        QVERIFY(!program_->operator->()->form9().isLoaded());
        QVERIFY(!main().music().musicOn());
        QVERIFY(program_->media.commands().filter(u"OPEN"_qs).isEmpty());
        QVERIFY(!main().timer(form1::Timer1)->isActive()); // a game without music sleeps
    }

    // Each row pairs the device's status reply with whether the loop should then send play. The
    // row in capitals shows the reply is compared without regard to case.
    void theLoopPlaysOnlyWhatHasStopped_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("plays");
        QTest::newRow("stopped") << media::stoppedMode() << true;
        QTest::newRow("in capitals") << media::stoppedMode().toUpper() << true;
        QTest::newRow("playing") << media::playingMode() << false;
        QTest::newRow("still loading") << media::notReadyMode() << false;
    }
    void theLoopPlaysOnlyWhatHasStopped() {
        QFETCH(QString, reply);
        QFETCH(bool, plays);
        program_->media.setStatusReply(reply);
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 1\"\r\n");
        program_->start();
        const int queriesBefore = program_->media.commands().count(media::statusCommand());
        // At least two more status queries after start mean the loop has asked at least twice,
        // which is enough for a play command to have been sent if one would be.
        QTRY_VERIFY(program_->media.commands().count(media::statusCommand()) >= queriesBefore + 2);
        QCOMPARE(program_->media.commands().contains(media::playCommand()), plays);
    }

    void quittingEndsAtOnceAndWritesNothing_data() {
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("the menu item") << true;
        QTest::newRow("the exit button") << false;
    }
    // Quitting by either route ends the program at once, closes the device and leaves every file
    // in Store as it was, even with the sheding window open.
    void quittingEndsAtOnceAndWritesNothing() {
        QFETCH(bool, fromTheMenu);
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 2\"\r\n");
        program_->start();
        main().menuItem(form1::sheding)->trigger(); // its unload would write Tood.ini
        // Waiting for Tood.ini to settle keeps that write out of the before-and-after comparison.
        QTRY_COMPARE(program_->folder.bytes(u"Tood.ini"_qs), QByteArray("\"k\"\r\n"));
        const QMap<QString, QByteArray> before = storeBytes();
        if (fromTheMenu) {
            main().menuItem(form1::quit)->trigger();
        } else {
            QTest::mouseClick(main().control(form1::Command6), Qt::LeftButton);
        }
        QVERIFY(program_->ended);
        QCOMPARE(program_->media.commands().last(), media::closeCommand());
        QVERIFY(!main().music().musicOn());
        QCOMPARE(storeBytes(), before);
    }

    // Unlike quitting, closing the main window unloads all nine forms, and Tood.ini is rewritten
    // as that happens. The program then ends on its own, hence QTRY_VERIFY.
    void closingTheMainWindowStopsTheMusicAndClosesTheOthers() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 2\"\r\n");
        program_->start();
        main().menuItem(form1::guanyu)->trigger();
        main().menuItem(form1::sheding)->trigger();
        main().window()->close();
        QVERIFY(!program_->media.isOpen());
        QVERIFY(!main().music().musicOn());
        for (int n = 1; n <= 9; ++n) {
            QVERIFY(!program_->operator->()->form(n).isLoaded());
        }
        QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), QByteArray("\"\"\r\n"));
        QTRY_VERIFY(program_->ended);
    }

    // Only three slots hold tunes, so item 4 is checked yet hidden. Once Data4.ini holds a name, a
    // direct Form_Activate rereads the slots, and the item appears with that name and is still
    // checked.
    void aHiddenItemKeepsItsCheckMarkUntilItsSlotIsFilled() {
        // As left by deleting the chosen tune: the choice is the free slot past the list.
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 4\"\r\n");
        program_->start();
        QAction* fourth = main().menuItem(form1::mymusic, 4);
        QVERIFY(fourth->isChecked());
        QVERIFY(!fourth->isVisible());
        program_->folder.setBytes(u"Data4.ini"_qs, "\"new\"\r\n");
        main().Form_Activate();
        QVERIFY(fourth->isVisible() && fourth->isChecked());
        QCOMPARE(fourth->text(), u"new"_qs);
    }

private:
    windows::Form1& main() { return (*program_)->form1(); }

    // Checks that the item is visible first, so a test cannot pick a tune the player could not see
    // in the menu.
    void chooseFromMenu(int slot) {
        QAction* item = main().menuItem(form1::mymusic, slot);
        QVERIFY(item->isVisible());
        item->trigger();
    }
    QList<int> checkedItems() { return testing::checkedMusicItems(main()); }
    // Snapshots every file in the Store folder by name, to prove that quitting writes nothing
    // there.
    QMap<QString, QByteArray> storeBytes() {
        QMap<QString, QByteArray> files;
        for (const QString& name :
             QDir(program_->folder.path() + u"/Store"_qs).entryList(QDir::Files)) {
            files.insert(name, program_->folder.bytes(name));
        }
        return files;
    }
};

QTEST_MAIN(MusicTest)
#include "music_guitest.moc"
