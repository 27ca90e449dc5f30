// The music settings window and its note, through the real windows and real settings files: what
// adding and deleting leave in the slot files and Boom.ini (byte for byte), the check marks of the
// main window's music menu, the music device, and which window stays in front.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form5_ids.h"
#include "2_layouts/form6_ids.h"
#include "3_services/media/media_commands.h"
#include "3_services/media/midi_fixture.h"
#include "4_framework/combo_box.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form6_note.h"
#include "5_windows/form9_error.h"
#include "6_program/program.h"
#include "support/test_program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace quorndel;

using testing::storeRecord;

namespace form1 = quorndel::layout::form1;
namespace form5 = quorndel::layout::form5;
namespace form6 = quorndel::layout::form6;

class MusicSettingsTest : public testing::ProgramTest {
    Q_OBJECT
public:
    MusicSettingsTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    void deleting_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("boom");
        QTest::addColumn<bool>("playing"); // the chosen tune plays when the window opens
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("slotsAfter");
        QTest::addColumn<QString>("boomAfter");
        QTest::addColumn<int>("checkedAfter"); // the one music item with a check mark, 0: none
        QTest::addColumn<bool>("closed");      // the music device was closed
        const QStringList abc{u"a"_qs, u"b"_qs, u"c"_qs};
        QTest::newRow("the chosen tune deleted: the choice moves past the end")
            << abc << u" 2"_qs << true << u"b"_qs << QStringList{u"a"_qs, u"c"_qs} << u" 3"_qs << 3
            << true;
        QTest::newRow("a later tune deleted: the chosen one keeps its slot and plays on")
            << abc << u" 2"_qs << true << u"c"_qs << QStringList{u"a"_qs, u"b"_qs} << u" 2"_qs << 2
            << false;
        QTest::newRow("an earlier tune deleted: the choice follows its tune")
            << abc << u" 3"_qs << true << u"a"_qs << QStringList{u"b"_qs, u"c"_qs} << u" 2"_qs << 2
            << false;
        QTest::newRow("the first delete with no tune chosen")
            << abc << u"0"_qs << false << u"a"_qs << QStringList{u"b"_qs, u"c"_qs} << u" 3"_qs << 3
            << false;
        QTest::newRow("letter case counts")
            << QStringList{u"Spring"_qs, u"spring"_qs} << u" 1"_qs << true << u"spring"_qs
            << QStringList{u"Spring"_qs} << u" 1"_qs << 1 << false;
    }
    void deleting() {
        QFETCH(QStringList, stored);
        QFETCH(QString, boom);
        QFETCH(bool, playing);
        QFETCH(QString, deleted);
        QFETCH(QStringList, slotsAfter);
        QFETCH(QString, boomAfter);
        QFETCH(int, checkedAfter);
        QFETCH(bool, closed);
        setSlots(stored);
        program_->folder.setBytes(u"Boom.ini"_qs, storeRecord(boom));
        openSettings();
        QCOMPARE(program_->media.isOpen(), playing);
        program_->media.clearCommands();

        type(deleted);
        QVERIFY(!settings().control(form5::Command1)->isEnabled());
        QVERIFY(settings().control(form5::Command2)->isEnabled());
        QTest::mouseClick(settings().control(form5::Command2), Qt::LeftButton);

        checkSlots(slotsAfter);
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), storeRecord(boomAfter));
        QCOMPARE(checkedItems(), checkedAfter == 0 ? QList<int>() : QList<int>{checkedAfter});
        QCOMPARE(program_->media.commands().contains(media::closeCommand()), closed);
        QCOMPARE(program_->media.isOpen(), playing && !closed);
        QVERIFY(!settings().control(form5::Command2)->isEnabled());
        QCOMPARE(combo()->text(), deleted); // the delete leaves the text alone

        // The menu's captions follow at the main window's next activation.
        QTest::mouseClick(settings().control(form5::Command4), Qt::LeftButton);
        QTRY_COMPARE(program_->operator->()->manager().activeForm(), &main());
        for (int n = 1; n <= 10; ++n) {
            QAction* item = main().menuItem(form1::mymusic, n);
            QCOMPARE(item->isVisible(), n <= slotsAfter.size());
            QCOMPARE(item->text(), n <= slotsAfter.size() ? slotsAfter[n - 1] : QString());
        }
    }

    void aTextThatMatchesNoEntryOnlyRepacksTheSlots() {
        setSlots({u"a"_qs, QString(), u"c"_qs}); // packed no longer, as if edited by hand
        program_->folder.setBytes(u"Boom.ini"_qs, storeRecord(u"0"_qs));
        openSettings();
        combo()->setText(u"z"_qs);
        settings().Command2_Click();
        checkSlots({u"a"_qs, u"c"_qs});
        // With no tune chosen, the free slot past the end becomes the choice.
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), storeRecord(u" 3"_qs));
    }

    void theNextTuneAddedAfterDeletingTheChosenOneIsTheChosenOne() {
        setSlots({u"a"_qs, u"b"_qs});
        program_->folder.setBytes(u"Boom.ini"_qs, storeRecord(u" 2"_qs));
        openSettings();
        type(u"b"_qs);
        QTest::mouseClick(settings().control(form5::Command2), Qt::LeftButton);
        type(u"新曲"_qs);
        QTest::mouseClick(settings().control(form5::Command1), Qt::LeftButton);
        checkSlots({u"a"_qs, u"新曲"_qs});
        QTest::mouseClick(settings().control(form5::Command4), Qt::LeftButton);
        QTRY_COMPARE(program_->operator->()->manager().activeForm(), &main());
        QAction* added = main().menuItem(form1::mymusic, 2);
        QVERIFY(added->isVisible() && added->isChecked());
        QCOMPARE(added->text(), u"新曲"_qs);
    }

    void addingTakesTheFirstFreeSlotAndTheNameAsTyped() {
        setSlots({u"Spring"_qs});
        openSettings();
        type(u"spring"_qs); // differs in letter case only: a tune of its own
        QVERIFY(settings().control(form5::Command1)->isEnabled());
        QVERIFY(!settings().control(form5::Command2)->isEnabled());
        QTest::mouseClick(settings().control(form5::Command1), Qt::LeftButton);
        QCOMPARE(combo()->text(), QString());
        QVERIFY(!settings().control(form5::Command1)->isEnabled());
        QVERIFY(!settings().control(form5::Command2)->isEnabled());
        type(u"  春天, 的歌 "_qs); // kept with its blanks and comma
        QTest::mouseClick(settings().control(form5::Command1), Qt::LeftButton);
        checkSlots({u"Spring"_qs, u"spring"_qs, u"  春天, 的歌 "_qs});
        QCOMPARE(program_->folder.bytes(u"Data3.ini"_qs), storeRecord(u"  春天, 的歌 "_qs));
    }

    // The box holds what the settings files keep as shown, as a box of the GBK code page does:
    // an emoji typed through an input method, or a straight quote, is left out; the rest of a
    // paste stays, and the name is stored as the box shows it.
    void theBoxTakesNoCharacterTheSettingsCannotKeep() {
        setSlots({});
        openSettings();
        type(u"春"_qs);
        QSignalSpy changes(combo(), &framework::ComboBox::changed);
        QInputMethodEvent emoji;
        emoji.setCommitString(u"\U0001F600"_qs);
        QApplication::sendEvent(combo()->lineEdit(), &emoji);
        QTest::keyClick(combo(), '"');
        QCOMPARE(combo()->text(), u"春"_qs);
        QCOMPARE(changes.size(), 0); // nothing happened: the box is as it was
        QCOMPARE(combo()->lineEdit()->cursorPosition(), 1);

        QApplication::clipboard()->setText(u"天\U0001F3B5的\"歌"_qs);
        QTest::keyClick(combo(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(combo()->text(), u"春天的歌"_qs);
        QCOMPARE(combo()->lineEdit()->cursorPosition(), 4);
        QVERIFY(settings().control(form5::Command1)->isEnabled());
        QTest::mouseClick(settings().control(form5::Command1), Qt::LeftButton);
        QCOMPARE(program_->folder.bytes(u"Data1.ini"_qs), storeRecord(u"春天的歌"_qs));
    }

    void tenNamesStoredLeaveAddingDisabled() {
        QStringList ten;
        for (int n = 1; n <= 10; ++n) {
            ten.append(QStringLiteral("tune%1").arg(n));
        }
        setSlots(ten);
        openSettings();
        QCOMPARE(combo()->listCount(), 10);
        type(u"eleven"_qs);
        QVERIFY(!settings().control(form5::Command1)->isEnabled());
        QVERIFY(!settings().control(form5::Command2)->isEnabled());
        combo()->setText(QString());
        type(u"tune7"_qs);
        QVERIFY(settings().control(form5::Command2)->isEnabled());
    }

    void pickingFromTheListOffersTheDelete() {
        setSlots({u"a"_qs, u"b"_qs});
        openSettings();
        QTest::keyClick(combo(), Qt::Key_Down); // the keyboard's pick
        QCOMPARE(combo()->text(), u"a"_qs);
        QVERIFY(!settings().control(form5::Command1)->isEnabled());
        QVERIFY(settings().control(form5::Command2)->isEnabled());
    }

    void theListIsRebuiltWhenTheBoxTakesTheFocus() {
        setSlots({u"a"_qs});
        openSettings();
        QCOMPARE(combo()->listCount(), 1);
        setSlots({u"a"_qs, u"b"_qs}); // changed behind the window's back
        settings().control(form5::Command4)->setFocus(Qt::TabFocusReason);
        combo()->setFocus(Qt::TabFocusReason);
        QCOMPARE(combo()->listCount(), 2);
        QCOMPARE(combo()->listEntry(1), u"b"_qs);
    }

    void theNoteTakesTheFrontAndHandsItBack_data() {
        QTest::addColumn<bool>("byItsButton");
        QTest::newRow("closed by its button") << true;
        QTest::newRow("closed by its close box") << false;
    }
    void theNoteTakesTheFrontAndHandsItBack() {
        QFETCH(bool, byItsButton);
        openSettings();
        QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(u"k"_qs));
        QTest::mouseClick(settings().control(form5::Command3), Qt::LeftButton);
        QVERIFY(note().isLoaded());
        QTRY_COMPARE(activeForm(), &note());
        QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(u"m"_qs));
        QVERIFY(settings().isLoaded()); // behind the note

        // With the note open, the main window cannot keep the front: the note comes back.
        main().window()->activateWindow();
        QTRY_COMPARE(activeForm(), &note());

        if (byItsButton) {
            QTest::mouseClick(note().control(form6::Command1), Qt::LeftButton);
        } else {
            note().window()->close();
        }
        QVERIFY(!note().isLoaded());
        QTRY_COMPARE(activeForm(), &settings());
        QTRY_COMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(u"k"_qs));

        // The settings window now stays in front of the main window.
        main().window()->activateWindow();
        QTRY_COMPARE(activeForm(), &settings());

        QTest::mouseClick(settings().control(form5::Command4), Qt::LeftButton);
        QVERIFY(!settings().isLoaded());
        QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(QString()));
    }

    void closingTheMainWindowWithTheNoteOpenLeavesNoWindow() {
        openSettings();
        QTest::mouseClick(settings().control(form5::Command3), Qt::LeftButton);
        QTRY_COMPARE(activeForm(), &note());
        main().window()->close();
        for (int n = 1; n <= 9; ++n) {
            QVERIFY2(!program_->operator->()->form(n).isLoaded(), qPrintable(QString::number(n)));
        }
        QTRY_VERIFY(program_->ended);
    }

    void aSlotFileRemovedWhileOpenIsRepairedByTheHandlerThatReadsIt() {
        setSlots({u"a"_qs});
        openSettings();
        program_->folder.remove(u"Data6.ini"_qs);
        QTest::keyClick(combo(), 'x'); // the change handler reads every slot
        QVERIFY(program_->operator->()->form9().isLoaded());
        for (int n = 1; n <= 8; ++n) {
            QVERIFY(!program_->operator->()->form(n).isLoaded());
        }
        QCOMPARE(program_->folder.bytes(u"Data6.ini"_qs), storeRecord(QString()));
        QCOMPARE(program_->folder.bytes(u"Data1.ini"_qs), storeRecord(QString()));
        // Unloading the settings window on the way wrote the empty flag.
        QCOMPARE(program_->folder.bytes(u"Tood.ini"_qs), storeRecord(QString()));
    }

    // MIDI files dropped from a file manager onto the window, as the toolkit delivers the drop:
    // what lands in Music, byte for byte, what the box and its buttons then offer, and what the
    // player is told.
    void droppingFiles_data() {
        QTest::addColumn<QStringList>("dropped");    // files of the drop, made in a folder
        QTest::addColumn<QString>("alreadyInMusic"); // "same" or "other" bytes under that name
        QTest::addColumn<QStringList>("copied");     // tune names now in Music with the bytes
        QTest::addColumn<QString>("text");           // the box's text after the drop
        QTest::addColumn<QStringList>("refused");    // file names the message names
        const QString tune = u"春天.mid"_qs;
        QTest::newRow("a good file") << QStringList{tune} << QString() << QStringList{u"春天"_qs}
                                     << u"春天"_qs << QStringList{};
        QTest::newRow("in capitals") << QStringList{u"SPRING.MID"_qs} << QString()
                                     << QStringList{u"SPRING"_qs} << u"SPRING"_qs << QStringList{};
        QTest::newRow("RIFF-wrapped, .rmi") << QStringList{u"old.rmi"_qs} << QString()
                                            << QStringList{u"old"_qs} << u"old"_qs << QStringList{};
        QTest::newRow("a text file named .mid")
            << QStringList{u"notes.mid"_qs} << QString() << QStringList{} << QString()
            << QStringList{u"notes.mid"_qs};
        QTest::newRow("a name GBK cannot hold")
            << QStringList{u"\U0001F3B5.mid"_qs} << QString() << QStringList{} << QString()
            << QStringList{u"\U0001F3B5.mid"_qs};
        QTest::newRow("a name holding a quote")
            << QStringList{u"say \"hi\".mid"_qs} << QString() << QStringList{} << QString()
            << QStringList{u"say \"hi\".mid"_qs};
        QTest::newRow("an unsafe name") << QStringList{u"a..b.mid"_qs} << QString() << QStringList{}
                                        << QString() << QStringList{u"a..b.mid"_qs};
        QTest::newRow("the same name with other bytes")
            << QStringList{tune} << u"other"_qs << QStringList{} << QString() << QStringList{tune};
        QTest::newRow("the same file again")
            << QStringList{tune} << u"same"_qs << QStringList{u"春天"_qs} << u"春天"_qs
            << QStringList{};
        QTest::newRow("several at once")
            << QStringList{u"notes.mid"_qs, u"a.mid"_qs, u"b.kar"_qs} << QString()
            << QStringList{u"a"_qs, u"b"_qs} << u"a"_qs << QStringList{u"notes.mid"_qs};
    }
    void droppingFiles() {
        QFETCH(QStringList, dropped);
        QFETCH(QString, alreadyInMusic);
        QFETCH(QStringList, copied);
        QFETCH(QString, text);
        QFETCH(QStringList, refused);
        setSlots({u"y"_qs});
        openSettings();
        QTemporaryDir source;
        QList<QUrl> urls;
        QHash<QString, QByteArray> bytesOf;
        for (const QString& file : dropped) {
            bytesOf[QFileInfo(file).completeBaseName()] = writeDropped(source.filePath(file));
            urls.append(QUrl::fromLocalFile(source.filePath(file)));
        }
        if (!alreadyInMusic.isEmpty()) {
            const QString name = QFileInfo(dropped.first()).completeBaseName();
            writeFile(program_->folder.music(name + u".mid"_qs),
                      alreadyInMusic == u"same"_qs ? bytesOf[name] : QByteArray("other bytes"));
        }
        const QStringList before = QDir(program_->folder.music(QString())).entryList(QDir::Files);

        QVERIFY(drop(settings().window(), urls));

        QTRY_COMPARE(combo()->text(), text);
        QTRY_COMPARE(program_->toldPlayer.size(), refused.isEmpty() ? 0 : 1);
        for (const QString& file : refused) {
            QVERIFY2(program_->toldPlayer.first().contains(u"“"_qs + file + u"”"_qs),
                     qPrintable(program_->toldPlayer.first()));
        }
        for (const QString& name : copied) {
            QCOMPARE(readFile(program_->folder.music(name + u".mid"_qs)), bytesOf[name]);
        }
        QStringList after = QDir(program_->folder.music(QString())).entryList(QDir::Files);
        for (const QString& name : copied) {
            after.removeOne(name + u".mid"_qs);
        }
        if (alreadyInMusic.isEmpty()) {
            QCOMPARE(after, before); // nothing else came, no staging file stayed
        } else {
            QCOMPARE(after.size(), before.size() - (copied.isEmpty() ? 0 : 1));
            if (alreadyInMusic == u"other"_qs) {
                QCOMPARE(readFile(program_->folder.music(
                             QFileInfo(dropped.first()).completeBaseName() + u".mid"_qs)),
                         QByteArray("other bytes")); // the player's file is never overwritten
            }
        }
        // The box offers the name for adding, as if typed; the list and the store are as they were.
        QCOMPARE(settings().control(form5::Command1)->isEnabled(), !text.isEmpty());
        QVERIFY(!settings().control(form5::Command2)->isEnabled());
        checkSlots({u"y"_qs});
    }

    void aDragOfNoMidiFileIsRefusedAndAddedDropsPlay() {
        setSlots({});
        openSettings();
        QTemporaryDir source;
        writeFile(source.filePath(u"readme.txt"_qs), "text");
        writeDropped(source.filePath(u"夏天.midi"_qs));
        const QList<QUrl> readme{QUrl::fromLocalFile(source.filePath(u"readme.txt"_qs))};
        QVERIFY(!drop(settings().window(), readme)); // refused at the door: nothing to tell
        QVERIFY(drop(combo()->lineEdit(),
                     {QUrl::fromLocalFile(source.filePath(u"夏天.midi"_qs))})); // over the box
        QTRY_COMPARE(combo()->text(), u"夏天"_qs);
        QVERIFY(program_->toldPlayer.isEmpty());
        QTest::mouseClick(settings().control(form5::Command1), Qt::LeftButton); // 添加
        QCOMPARE(program_->folder.bytes(u"Data1.ini"_qs), storeRecord(u"夏天"_qs));
        QTest::mouseClick(settings().control(form5::Command4), Qt::LeftButton);
        QTRY_VERIFY(main().menuItem(form1::mymusic, 1)->isVisible());
        main().menuItem(form1::mymusic, 1)->trigger();
        QCOMPARE(program_->media.commands().filter(u"OPEN"_qs).last(),
                 media::openCommand(program_->folder.musicFolder(), u"夏天"_qs));
        QVERIFY(program_->media.isOpen()); // the recording device opens what the real one plays
    }

    void aDropOnTheMainWindowOpensTheMusicSettingsWithTheName() {
        program_->start();
        QTemporaryDir source;
        writeDropped(source.filePath(u"冬天.mid"_qs));
        QVERIFY(drop(main().window(), {QUrl::fromLocalFile(source.filePath(u"冬天.mid"_qs))}));
        QTRY_VERIFY(settings().isLoaded());
        QTRY_COMPARE(combo()->text(), u"冬天"_qs);
        QVERIFY(settings().control(form5::Command1)->isEnabled());
    }

    // The add moves the focus on to the box, whose handler reads every slot, inside the toolkit:
    // a slot file gone at that moment stops the add there, and the repair runs once.
    void addingWhenASlotFileHasGoneRepairsOnce() {
        setSlots({u"a"_qs});
        openSettings();
        type(u"x"_qs);
        settings().control(form5::Command1)->setFocus(Qt::MouseFocusReason);
        program_->folder.remove(u"Data5.ini"_qs);
        QTest::mouseClick(settings().control(form5::Command1), Qt::LeftButton);
        checkRepairedAlone();
    }

    // One slot file that cannot be written is damage the repair mends, not a lost folder.
    void deletingWhenASlotFileCannotBeWrittenRepairs() {
        setSlots({u"a"_qs, u"b"_qs, u"c"_qs});
        openSettings();
        type(u"b"_qs);
        program_->folder.remove(u"Data2.ini"_qs);
        QVERIFY(QDir().mkdir(program_->folder.store(u"Data2.ini"_qs))); // after the list was read
        QTest::mouseClick(settings().control(form5::Command2), Qt::LeftButton);
        checkRepairedAlone();
    }

private:
    app::Program& program() { return **program_; }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file of the drop: a small MIDI file, RIFF-wrapped for .rmi, or text for the name "notes".
    static QByteArray writeDropped(const QString& path) {
        const QByteArray midi = media::testing::midiFile(media::testing::oneSecondPiece());
        const QFileInfo file(path);
        const QByteArray bytes =
            file.completeBaseName() == u"notes"_qs ? QByteArray("not music, just text\n")
            : file.suffix() == u"rmi"_qs           ? media::testing::riff("RMID", {{"data", midi}})
                                                   : midi;
        writeFile(path, bytes);
        return bytes;
    }
    // Drags the files over `target` and drops them there, as the toolkit delivers a drop from a
    // file manager; true when the target took the drag and the drop.
    static bool drop(QWidget* target, const QList<QUrl>& files) {
        QMimeData data;
        data.setUrls(files);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(at, enter.dropAction(), &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
    }

    void checkRepairedAlone() {
        QVERIFY(program().form9().isLoaded());
        for (int n = 1; n <= 8; ++n) {
            QVERIFY2(!program().form(n).isLoaded(), qPrintable(QString::number(n)));
        }
        checkSlots({});
        QCOMPARE(program_->folder.bytes(u"Boom.ini"_qs), storeRecord(u"0"_qs));
        QVERIFY(program_->unusableStoreReports.isEmpty());
        QVERIFY(!program_->ended);
    }
    windows::Form1& main() { return program().form1(); }
    windows::Form5& settings() { return program().form5(); }
    windows::Form6& note() { return program().form6(); }
    framework::Form* activeForm() { return program().manager().activeForm(); }
    framework::ComboBox* combo() { return settings().control<framework::ComboBox>(form5::Combo1); }

    void setSlots(const QStringList& names) {
        for (int n = 1; n <= 10; ++n) {
            program_->folder.setBytes(QStringLiteral("Data%1.ini").arg(n),
                                      storeRecord(n <= names.size() ? names[n - 1] : QString()));
        }
    }
    void checkSlots(const QStringList& names) {
        for (int n = 1; n <= 10; ++n) {
            const QString file = QStringLiteral("Data%1.ini").arg(n);
            QVERIFY2(program_->folder.bytes(file) ==
                         storeRecord(n <= names.size() ? names[n - 1] : QString()),
                     qPrintable(file + u": "_qs +
                                QString::fromLatin1(program_->folder.bytes(file).toHex(' '))));
        }
    }
    QList<int> checkedItems() { return testing::checkedMusicItems(main()); }
    void openSettings() {
        program_->start();
        main().menuItem(form1::sheding)->trigger();
        QVERIFY(settings().isLoaded());
        QTRY_COMPARE(activeForm(), &settings());
        QCOMPARE(QApplication::focusWidget(), combo());
    }
    // Types into the combo box as the player does, key by key, over whatever it held.
    void type(const QString& text) {
        combo()->setFocus(Qt::MouseFocusReason);
        combo()->lineEdit()->selectAll();
        for (const QChar character : text) {
            // Chinese characters too, as an input method hands them over.
            QTest::sendKeyEvent(QTest::Click, combo(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
        QCOMPARE(combo()->text(), text);
    }
};

QTEST_MAIN(MusicSettingsTest)
#include "music_settings_guitest.moc"
