// What the machine around the game does to the player's settings, through the real windows and
// real files: a disk that fills up while the music settings window is open, and a folder of the
// player's in the place of the window's flag file. Neither may reset the list, and the game goes
// on.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form5_ids.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form6_note.h"
#include "5_windows/form9_error.h"
#include "6_program/program.h"
#include "support/small_filesystem.h"
#include "support/test_program.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace quorndel;

using testing::storeRecord;

namespace form1 = quorndel::layout::form1;
namespace form5 = quorndel::layout::form5;

class NothingLostTest : public testing::ProgramTest {
    Q_OBJECT
public:
    NothingLostTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    void aFullDiskResetsNothingAndTellsThePlayer() {
        const QString store = program_->folder.path() + u"/Store"_qs;
        const QDir shipped(store);
        QMap<QString, QByteArray> before;
        for (const QString& name : shipped.entryList(QDir::Files)) {
            before.insert(name, program_->folder.bytes(name));
        }
        testing::SmallFilesystem disk(store, 64);
        QVERIFY2(disk.mounted(), disk.why().c_str());
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            program_->folder.setBytes(file.key(), file.value());
        }
        program_->start();
        program().form1().menuItem(form1::sheding)->trigger();
        QVERIFY(program().form5().isLoaded());
        QVERIFY(disk.fill());
        program_->toldPlayer.clear();

        // A new name, and 添加: its slot file cannot be written.
        auto* box = program().form5().control(form5::Combo1)->findChild<QLineEdit*>();
        box->setFocus();
        QTest::keyClicks(box, u"newtune"_qs);
        QVERIFY(program().form5().control(form5::Command1)->isEnabled());
        QTest::mouseClick(program().form5().control(form5::Command1), Qt::LeftButton);

        QCOMPARE(program_->toldPlayer, QStringList{app::fullDiskMessage(store)});
        QVERIFY(program_->toldPlayer.first().contains(QDir::toNativeSeparators(store)));
        QVERIFY(!program().form9().isLoaded()); // no reset
        QVERIFY(program().form5().isLoaded());  // the game goes on
        QVERIFY(program().form1().isLoaded());
        QVERIFY(!program_->ended);
        QStringList expected = before.keys() << u"filler"_qs; // no temporary file left
        QStringList found = QDir(store).entryList(QDir::Files);
        expected.sort();
        found.sort();
        QCOMPARE(found, expected);
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            if (file.key() != u"Tood.ini"_qs) {
                QCOMPARE(program_->folder.bytes(file.key()), file.value());
            }
        }
    }

    void aFolderInTheFlagFilesPlaceResetsNothing() {
        program_->folder.setBytes(u"Data1.ini"_qs, storeRecord(u"alpha"_qs));
        program_->folder.remove(u"Tood.ini"_qs);
        const QString tood = program_->folder.store(u"Tood.ini"_qs);
        QVERIFY(QDir().mkpath(tood + u"/kept"_qs));
        program_->start();

        // Opened, left for the main window (it comes back), and opened again with the note.
        program().form1().menuItem(form1::sheding)->trigger();
        QVERIFY(program().form5().isLoaded());
        QTRY_COMPARE(program().manager().activeForm(), &program().form5());
        program().form1().window()->activateWindow();
        QTRY_COMPARE(program().manager().activeForm(), &program().form5());
        QTest::mouseClick(program().form5().control(form5::Command3), Qt::LeftButton);
        QTRY_VERIFY(program().form6().isLoaded());
        QTest::mouseClick(program().form6().window()->findChild<QWidget*>(u"Command1"_qs),
                          Qt::LeftButton);
        QTRY_COMPARE(program().manager().activeForm(), &program().form5());
        QTest::mouseClick(program().form5().control(form5::Command4), Qt::LeftButton);

        // Told once, naming the file; nothing reset, the folder kept as it was.
        QCOMPARE(program_->toldPlayer.size(), 1);
        QVERIFY(program_->toldPlayer.first().contains(QDir::toNativeSeparators(tood)));
        QVERIFY(!program().form9().isLoaded());
        QVERIFY(!program().form5().isLoaded());
        QCOMPARE(program_->folder.bytes(u"Data1.ini"_qs), storeRecord(u"alpha"_qs));
        QVERIFY(QFileInfo(tood + u"/kept"_qs).isDir());
    }

private:
    app::Program& program() { return **program_; }
};

QTEST_MAIN(NothingLostTest)
#include "nothing_lost_guitest.moc"
