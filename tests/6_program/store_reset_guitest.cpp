// Damaged, missing or unwritable settings, through the real windows: each case ends in a value,
// the error window standing alone with the settings repaired, or a clear message and an orderly
// end. Every file the repair writes is compared byte for byte.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form9_ids.h"
#include "3_services/media/media_commands.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form4_about.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form9_error.h"
#include "6_program/program.h"
#include "support/test_program.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace quorndel;

namespace form1 = quorndel::layout::form1;
namespace form9 = quorndel::layout::form9;

namespace {

// The settings after a repair, as bytes on disk.
QByteArray defaultBytes(const QString& file) {
    if (file == u"Data0.ini"_qs) {
        // "======请选择音乐======" in GBK: 26 bytes with its quotes and line end.
        return QByteArray::fromHex("223D3D3D3D3D3DC7EBD1A1D4F1D2F4C0D63D3D3D3D3D3D220D0A");
    }
    if (file == u"Boom.ini"_qs) {
        return QByteArray::fromHex("2230220D0A");
    }
    return QByteArray::fromHex("22220D0A"); // a free slot
}

QStringList repairedFiles() {
    QStringList files{u"Boom.ini"_qs};
    for (int n = 0; n <= 10; ++n) {
        files.append(QStringLiteral("Data%1.ini").arg(n));
    }
    return files;
}

} // namespace

class StoreResetTest : public testing::ProgramTest {
    Q_OBJECT
public:
    StoreResetTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    void aMissingChoiceAtStartShowsTheErrorWindowAloneWithTheSettingsRepaired() {
        program_->folder.remove(u"Boom.ini"_qs);
        const QByteArray tood = program_->folder.bytes(u"Tood.ini"_qs);
        program_->start();
        checkErrorWindowAlone();
        checkRepaired();
        QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), tood); // the repair leaves it alone
    }

    void restartShowsTheMainWindowWithNoMusicChosen() {
        program_->folder.remove(u"Data7.ini"_qs);
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 2\"\r\n");
        program_->start();
        checkErrorWindowAlone();
        QTest::mouseClick(program().form9().control(form9::Command1), Qt::LeftButton);
        QVERIFY(program().form1().isLoaded());
        QVERIFY(!program().form9().isLoaded());
        QVERIFY(QTest::qWaitForWindowActive(program().form1().window()));
        // The music menu shows its header item and nothing else.
        QAction* header = program().form1().menuItem(form1::mymusic, 0);
        QVERIFY(header->isVisible());
        QVERIFY(!header->isChecked());
        for (int n = 1; n <= 10; ++n) {
            QAction* item = program().form1().menuItem(form1::mymusic, n);
            QVERIFY(!item->isVisible());
            QVERIFY(!item->isChecked());
        }
        const auto* menu = qobject_cast<const QMenu*>(header->associatedObjects().value(0));
        QVERIFY(menu != nullptr);
        const QList<QAction*> shown = menu->actions();
        QCOMPARE(std::count_if(shown.begin(), shown.end(),
                               [](const QAction* item) { return item->isVisible(); }),
                 1);
        QVERIFY(!program().form1().music().musicOn());
        QVERIFY(!program_->ended);
    }

    void spaceRightAfterTheErrorWindowOpensRestarts() {
        program_->folder.remove(u"Boom.ini"_qs);
        program_->start();
        QCOMPARE(QApplication::focusWidget(), program().form9().control(form9::Command1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(program().form1().isLoaded());
        QVERIFY(!program().form9().isLoaded());
    }

    void closeEndsTheProgram() {
        program_->folder.remove(u"Boom.ini"_qs);
        program_->start();
        QTest::mouseClick(program().form9().control(form9::Command2), Qt::LeftButton);
        QVERIFY(!program().form9().isLoaded());
        QTRY_VERIFY(program_->ended);
    }

    void aRestartThatFailsAgainKeepsTheErrorWindow() {
        program_->folder.remove(u"Boom.ini"_qs);
        program_->start();
        program_->folder.remove(u"Boom.ini"_qs); // broken again before the restart
        QTest::mouseClick(program().form9().control(form9::Command1), Qt::LeftButton);
        checkErrorWindowAlone();
        checkRepaired();
        // The end of the program is checked once the handler is done, in a call queued behind
        // it: a call queued now runs after that check.
        bool endChecked = false;
        QTimer::singleShot(0, [&endChecked] { endChecked = true; });
        QTRY_VERIFY(endChecked);
        QVERIFY(!program_->ended);
        // And the next restart, with the repaired settings, goes through.
        QTest::mouseClick(program().form9().control(form9::Command1), Qt::LeftButton);
        QVERIFY(program().form1().isLoaded());
    }

    void aChoiceOutOfRangeAtStartIsRepaired_data() {
        QTest::addColumn<QByteArray>("boom");
        QTest::newRow("11") << QByteArray("\"11\"\r\n");
        QTest::newRow("-1") << QByteArray("\"-1\"\r\n");
        QTest::newRow("beyond 16 bits") << QByteArray("\"40000\"\r\n");
    }
    void aChoiceOutOfRangeAtStartIsRepaired() {
        QFETCH(QByteArray, boom);
        program_->folder.setBytes(u"Boom.ini"_qs, boom);
        program_->start();
        checkErrorWindowAlone();
        checkRepaired();
        QVERIFY(program_->media.commands().filter(u"OPEN"_qs).isEmpty());
    }

    void missingSlotsWithNoMusicChosenAreRepairedAtTheFirstActivation() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\"0\"\r\n");
        program_->folder.remove(u"Data4.ini"_qs);
        program().start(); // loading reads no slot while no music is chosen...
        QVERIFY(program().form1().isLoaded());
        // ...the first activation reads them all.
        QTRY_VERIFY(program().form9().isLoaded());
        checkErrorWindowAlone();
        checkRepaired();
    }

    void aDeletedSlotFileRepairsAtTheNextActivation() {
        program_->start();
        program().form1().menuItem(form1::guanyu)->trigger(); // the About window takes the front
        QVERIFY(program().form4().isLoaded());
        program_->folder.remove(u"Data2.ini"_qs);
        program().form1().window()->activateWindow();
        QTRY_VERIFY(program().form9().isLoaded());
        checkErrorWindowAlone();
        checkRepaired();
    }

    void aTextWithoutANumberMeansNoMusic() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\"abc\"\r\n");
        program_->start();
        QVERIFY(program().form1().isLoaded());
        QVERIFY(!program().form9().isLoaded());
        QVERIFY(!program().form1().music().musicOn());
    }

    void aSavedChoicePlaysAtStart() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 2\"\r\n");
        program_->start();
        QVERIFY(program().form1().menuItem(form1::mymusic, 2)->isChecked());
        QVERIFY(program().form1().music().musicOn());
        QCOMPARE(program_->media.commands().first(),
                 media::openCommand(program_->folder.musicFolder(), u"欢乐颂"_qs));
        // The next tick finds the piece stopped and plays it.
        QTRY_VERIFY(program_->media.commands().contains(media::playCommand()));
    }

    void aStoreFolderThatIsMissingEndsWithAMessageNamingIt() {
        QVERIFY(QDir(program_->folder.path() + u"/Store"_qs).removeRecursively());
        QVERIFY(!program().start());
        QCOMPARE(program_->unusableStoreReports,
                 QStringList{program_->folder.path() + u"/Store"_qs});
        QVERIFY(program_->ended);
        for (int n = 1; n <= 9; ++n) {
            QVERIFY(!program().form(n).isLoaded());
        }
        QVERIFY(app::unusableStoreMessage(program_->folder.path() + u"/Store"_qs)
                    .contains(QDir::toNativeSeparators(program_->folder.path() + u"/Store"_qs)));
    }

    void aStoreFolderLostWhileRunningIsReportedOnce() {
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 2\"\r\n");
        program_->start();
        program().form1().menuItem(form1::sheding)->trigger(); // its unload writes Tood.ini too
        QVERIFY(program().form5().isLoaded());
        // A plain file where the folder was: nothing in it can be read or written any more.
        QVERIFY(QDir(program_->folder.path() + u"/Store"_qs).removeRecursively());
        QFile standIn(program_->folder.path() + u"/Store"_qs);
        QVERIFY(standIn.open(QIODevice::WriteOnly));
        standIn.close();
        QTest::mouseClick(program().form1().control(form1::Command7),
                          Qt::LeftButton); // reads Boom.ini
        QCOMPARE(program_->unusableStoreReports,
                 QStringList{program_->folder.path() + u"/Store"_qs});
        QVERIFY(program_->ended);
        QCOMPARE(program_->exitStatus, 1);
        QVERIFY(!program_->media.isOpen());
        for (int n = 1; n <= 9; ++n) {
            QVERIFY2(!program().form(n).isLoaded(), qPrintable(QString::number(n)));
        }
    }

    // A start that reads every slot: a tune is chosen.
    void aFolderInASlotFilesPlace_data() {
        QTest::addColumn<bool>("holdsAFile");
        QTest::newRow("empty: the repair replaces it") << false;
        QTest::newRow("holding a file: the repair cannot, and says so") << true;
    }
    void aFolderInASlotFilesPlace() {
        QFETCH(bool, holdsAFile);
        program_->folder.setBytes(u"Boom.ini"_qs, "\" 1\"\r\n");
        program_->folder.remove(u"Data5.ini"_qs);
        QVERIFY(QDir().mkdir(program_->folder.store(u"Data5.ini"_qs)));
        const QString kept = program_->folder.store(u"Data5.ini/kept.txt"_qs);
        if (holdsAFile) {
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const bool started = program().start();
        if (holdsAFile) {
            QVERIFY(!started); // the program must not wait for events: no window is left
            // The message names what is in the way, not the folder, which takes files.
            const QString slot = program_->folder.store(u"Data5.ini"_qs);
            QCOMPARE(program_->unusableStoreReports, QStringList{slot});
            QCOMPARE(program_->unusableStoreMessages,
                     QStringList{app::blockedSettingsFileMessage(slot)});
            QVERIFY(
                program_->unusableStoreMessages.first().contains(QDir::toNativeSeparators(slot)));
            QVERIFY(program_->ended);
            QCOMPARE(program_->exitStatus, 1);
            for (int n = 1; n <= 9; ++n) {
                QVERIFY2(!program().form(n).isLoaded(), qPrintable(QString::number(n)));
            }
            QVERIFY(QFile::exists(kept)); // the player's file stays
        } else {
            QVERIFY(started);
            QVERIFY(program_->unusableStoreReports.isEmpty());
            QVERIFY(program().form9().isLoaded());
            QVERIFY(QTest::qWaitForWindowActive(program().form9().window()));
            checkErrorWindowAlone();
            checkRepaired();
        }
    }

private:
    app::Program& program() { return **program_; }

    void checkErrorWindowAlone() {
        QVERIFY(program().form9().isLoaded());
        QVERIFY(program().form9().window()->isVisible());
        for (int n = 1; n <= 8; ++n) {
            QVERIFY2(!program().form(n).isLoaded(), qPrintable(QString::number(n)));
        }
        QVERIFY(!program_->media.isOpen());
    }

    void checkRepaired() {
        for (const QString& file : repairedFiles()) {
            QVERIFY2(program_->folder.bytes(file) == defaultBytes(file),
                     qPrintable(file + u": "_qs +
                                QString::fromLatin1(program_->folder.bytes(file).toHex(' '))));
        }
    }
};

QTEST_MAIN(StoreResetTest)
#include "store_reset_guitest.moc"
