// Where the settings live: beside the program when a Store stands there, else in the player's own
// folder, filled once from the shared data of the installation and then left to the player.

#include "6_program/program_folder_choice.h"
#include "support/read_only_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace quorndel;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class ProgramFolderChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        programDir_ = root_->filePath(u"bin"_qs);
        shared_ = root_->filePath(u"share/quorndel"_qs);
        dataHome_ = root_->filePath(u"data"_qs);
        QVERIFY(QDir().mkpath(programDir_));
        QVERIFY(QDir().mkpath(dataHome_));
        // The shared data as a package installs it: the game's own files, read-only.
        const QDir dist(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../dist"));
        for (const QString& folder : {u"Store"_qs, u"Music"_qs}) {
            const QStringList names = QDir(dist.filePath(folder)).entryList(QDir::Files);
            QVERIFY(!names.isEmpty());
            QVERIFY(QDir().mkpath(shared_ + u'/' + folder));
            for (const QString& name : names) {
                const QString copy = shared_ + u'/' + folder + u'/' + name;
                QVERIFY(QFile::copy(dist.filePath(folder + u'/' + name), copy));
                QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup |
                                                        QFile::ReadOther));
            }
        }
    }

    void aStoreBesideTheProgramKeepsThePortableLayout() {
        QVERIFY(QDir(programDir_).mkdir(u"Store"_qs));
        QCOMPARE(app::chooseProgramFolder(programDir_, shared_, dataHome_), programDir_);
        QCOMPARE(filesIn(dataHome_), QStringList()); // no folder of the player's made
    }

    void anInstalledProgramFillsThePlayersFolderFromTheSharedData() {
        const QString chosen = app::chooseProgramFolder(programDir_, shared_, dataHome_);
        QCOMPARE(chosen, dataHome_ + u"/org.quorndel.Quorndel"_qs);
        QCOMPARE(filesIn(chosen), (QStringList{u"Music"_qs, u"Store"_qs})); // nothing staged left
        for (const QString& folder : {u"Store"_qs, u"Music"_qs}) {
            const QString shipped = shared_ + u'/' + folder;
            QCOMPARE(filesIn(chosen + u'/' + folder), filesIn(shipped));
            for (const QString& name : filesIn(shipped)) {
                const QString copy = chosen + u'/' + folder + u'/' + name;
                QCOMPARE(bytesOf(copy), bytesOf(shipped + u'/' + name));
                QVERIFY2(QFile::permissions(copy).testFlag(QFile::WriteOwner), qPrintable(copy));
            }
        }
    }

    void aLaterStartLeavesThePlayersFilesAsTheyAre() {
        const QString chosen = app::chooseProgramFolder(programDir_, shared_, dataHome_);
        const QString changed = chosen + u"/Store/Data5.ini"_qs;
        const QByteArray named = QByteArray::fromHex("22CED2B5C4B8E8220D0A"); // "我的歌" in GBK
        write(changed, named);
        const QString removedStore = chosen + u"/Store/Tood.ini"_qs;
        QVERIFY(QFile::remove(removedStore));
        const QStringList tunes = filesIn(chosen + u"/Music"_qs);
        QVERIFY(QFile::remove(chosen + u"/Music/"_qs + tunes.first()));

        QCOMPARE(app::chooseProgramFolder(programDir_, shared_, dataHome_), chosen);
        QCOMPARE(bytesOf(changed), named);
        QVERIFY(!QFile::exists(removedStore)); // the game repairs its settings itself
        QCOMPARE(filesIn(chosen + u"/Music"_qs), tunes.mid(1));
    }

    void aFolderThePlayerRemovedWholeIsFilledAgain() {
        const QString chosen = app::chooseProgramFolder(programDir_, shared_, dataHome_);
        const QString changed = chosen + u"/Store/Boom.ini"_qs;
        write(changed, "\"2\"\r\n");
        QVERIFY(QDir(chosen + u"/Music"_qs).removeRecursively());

        app::chooseProgramFolder(programDir_, shared_, dataHome_);
        QCOMPARE(filesIn(chosen + u"/Music"_qs), filesIn(shared_ + u"/Music"_qs));
        QCOMPARE(bytesOf(changed), QByteArray("\"2\"\r\n"));
    }

    // A game on read-only media: its Store reads but takes no file. The player plays with the
    // settings and tunes found there, kept from then on in the player's own folder.
    void aReadOnlyStoreFillsThePlayersFolderAndIsNeverWritten() {
        const QByteArray listed = QByteArray::fromHex("22CED2B5C4B8E8220D0A"); // "我的歌" in GBK
        write(programDir_ + u"/Store/Data1.ini"_qs, listed);
        write(programDir_ + u"/Store/Boom.ini"_qs, "\"1\"\r\n");
        write(programDir_ + u"/Music/我的歌.mid"_qs, "MThd tune of the player's");
        const QStringList storeFiles = filesIn(programDir_ + u"/Store"_qs);
        const testing::ReadOnlyView readOnly(programDir_);
        QVERIFY2(readOnly.readOnly(), readOnly.why().c_str());

        const QString chosen = app::chooseProgramFolder(programDir_, shared_, dataHome_);
        QCOMPARE(chosen, dataHome_ + u"/org.quorndel.Quorndel"_qs);
        QCOMPARE(filesIn(chosen + u"/Store"_qs), storeFiles);
        QCOMPARE(bytesOf(chosen + u"/Store/Data1.ini"_qs), listed);
        QCOMPARE(bytesOf(chosen + u"/Store/Boom.ini"_qs), QByteArray("\"1\"\r\n"));
        QCOMPARE(filesIn(chosen + u"/Music"_qs), QStringList{u"我的歌.mid"_qs});
        QVERIFY(QFile::permissions(chosen + u"/Store/Data1.ini"_qs).testFlag(QFile::WriteOwner));
        QCOMPARE(filesIn(programDir_ + u"/Store"_qs), storeFiles); // nothing left beside them

        // From then on the player's folder is the game's; a change there stays.
        write(chosen + u"/Store/Boom.ini"_qs, "\"2\"\r\n");
        QCOMPARE(app::chooseProgramFolder(programDir_, shared_, dataHome_), chosen);
        QCOMPARE(bytesOf(chosen + u"/Store/Boom.ini"_qs), QByteArray("\"2\"\r\n"));
        QCOMPARE(bytesOf(programDir_ + u"/Store/Boom.ini"_qs), QByteArray("\"1\"\r\n"));
    }

    // A game folder brought over from the classic platform, its folders spelt as a CD or a FAT
    // disk left them: a STORE beside the program is the game's Store. Played from the CD itself,
    // read-only, it fills the player's folder, whose STORE and MUSIC then stay the game's.
    void aStoreSpeltInAnotherCaseIsTheGamesStore() {
        QVERIFY(QDir(shared_).removeRecursively()); // no installation: a folder of its own
        write(programDir_ + u"/STORE/DATA1.INI"_qs, "\"jasmine\"\r\n");
        write(programDir_ + u"/MUSIC/JASMINE.MID"_qs, "MThd tune of the player's");
        QCOMPARE(app::chooseProgramFolder(programDir_, shared_, dataHome_), programDir_);
        QCOMPARE(filesIn(dataHome_), QStringList());

        const testing::ReadOnlyView readOnly(programDir_);
        QVERIFY2(readOnly.readOnly(), readOnly.why().c_str());
        const QString chosen = app::chooseProgramFolder(programDir_, shared_, dataHome_);
        QCOMPARE(chosen, dataHome_ + u"/org.quorndel.Quorndel"_qs);
        QCOMPARE(filesIn(chosen + u"/Store"_qs), QStringList{u"DATA1.INI"_qs});
        QCOMPARE(filesIn(chosen + u"/Music"_qs), QStringList{u"JASMINE.MID"_qs});

        QVERIFY(QDir(chosen).rename(u"Store"_qs, u"STORE"_qs));
        QVERIFY(QDir(chosen).rename(u"Music"_qs, u"music"_qs));
        QCOMPARE(app::chooseProgramFolder(programDir_, shared_, dataHome_), chosen);
        QCOMPARE(filesIn(chosen), (QStringList{u"STORE"_qs, u"music"_qs})); // none filled again
    }

    void aPlayersFolderThatCannotBeMadeIsStillNamed() {
        const QString blocked = root_->filePath(u"file"_qs);
        write(blocked, "not a folder");
        const QString chosen = app::chooseProgramFolder(programDir_, shared_, blocked);
        QCOMPARE(chosen, blocked + u"/org.quorndel.Quorndel"_qs);
        QCOMPARE(bytesOf(blocked), QByteArray("not a folder"));
    }

private:
    std::unique_ptr<QTemporaryDir> root_; // a fresh one for each test
    QString programDir_;
    QString shared_;
    QString dataHome_;
};

QTEST_GUILESS_MAIN(ProgramFolderChoiceTest)
#include "program_folder_choice_guitest.moc"
