/*
 * Tests SettingsStore against real folders on disk. It checks the paths of the Store files and
 * reading the last quoted field of a file as GBK. It checks writing one quoted record by replacing
 * the file, and the order in which writeDefaults writes the thirteen files and where it stops on
 * failure. It also covers the errors for missing, blocked, read-only and full folders, how
 * Boom.ini's text becomes a slot number, and files found in any letter case. Most tests share a
 * fixture that gives each test its own temporary program folder holding an empty Store folder. The
 * helpers read and write raw bytes, so every expectation is about the exact bytes on disk.
 */
#include "3_services/store/settings_store.h"
#include "support/small_filesystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorndel::store {
namespace {

// Bytes as hexadecimal pairs, so a failing comparison shows exactly which byte differs.
std::string hexDump(const QByteArray& bytes) {
    // Upper-case pairs separated by spaces, in the same form as the pairs given to fromHex, so a
    // failure message can be read against the expected literal byte by byte.
    return bytes.toHex(' ').toUpper().toStdString();
}

// Bytes written as hexadecimal pairs, e.g. "22 6B 22 0D 0A".
QByteArray fromHex(const char* pairs) {
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces between pairs
    // are ignored.
    return QByteArray::fromHex(pairs);
}

// A text with its characters as UTF-16 code units, for failure messages about non-ASCII texts.
std::string describe(const QString& text) {
    // Each UTF-16 unit is printed as four upper-case hex digits, so "A" appears as ["A" [0041]]
    // and a lone surrogate or look-alike letter is visible even when the terminal draws it the
    // same.
    std::string dump = "\"" + text.toStdString() + "\" [";
    for (const QChar c : text) {
        dump += QStringLiteral("%1 ").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper().toStdString();
    }
    // Drops the space after the last unit; an empty text has no units and so no space to drop.
    if (!text.isEmpty()) {
        dump.pop_back();
    }
    return dump + "]";
}

// On an open failure it records a failure but still returns an empty array, so the caller's
// comparison also runs and reports what was expected.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    return file.readAll();
}

// Truncate matters: without it a shorter new content would leave the tail of an older, longer
// file. An ASSERT here ends only this helper, not the calling test.
void putBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// readStoreValue leaves the target as it was for a zero-byte file, so `before` is what comes back
// then; a StoreReadError still reaches the caller.
QString readValue(const QString& path, const QString& before = QString()) {
    QString value = before;
    SettingsStore::readStoreValue(path, value);
    return value;
}

// The header record writeDefaults puts in Data0.ini; its GBK bytes are the 22-byte middle of the
// expected header below.
const QString kListHeader = QStringLiteral("======请选择音乐======");

// Each test gets a program folder of its own with an empty Store folder in it.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programDir_.isValid());
        ASSERT_TRUE(QDir(programDir_.path()).mkdir(QStringLiteral("Store")));
    }

    // Taken from the store's own ProgramFolder, so the tests name the same folder the store uses,
    // including any letter-case lookup it did.
    QString storeFolder() const { return store_.folder().storeFolder(); }

    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would still be caught; sorting by name keeps the comparisons stable.
    QStringList storeEntries() const {
        return QDir(storeFolder())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    void removeStoreFolder() { ASSERT_TRUE(QDir(storeFolder()).removeRecursively()); }

    // The Store path becomes a plain file, so both reading and writing meet a path that exists but
    // is not a folder.
    void putPlainFileInPlaceOfStore() {
        removeStoreFolder();
        putBytes(storeFolder(), "not a folder");
    }

    // Makes the Store folder read-only; false when the permissions do not stop this process from
    // writing (root does not heed them), and the folder is writable again then.
    bool makeStoreReadOnly() {
        // Owner and user keep read and search rights but lose write, so listing still works while
        // creating files should fail.
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadUser | QFileDevice::ExeUser;
        if (!QFile::setPermissions(storeFolder(), readOnly)) {
            return false;
        }
        // Permissions alone prove nothing for root, so an actual file creation decides; if it
        // succeeds the probe is removed and write rights are given back before reporting false.
        QFile probe(storeFolder() + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            restoreStorePermissions();
            return false;
        }
        return true;
    }

    void restoreStorePermissions() {
        // Puts the write bits back so that the test can read the old file and the temporary folder
        // can be cleared afterwards.
        QFile::setPermissions(storeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                 QFileDevice::WriteUser | QFileDevice::ExeUser);
    }

    QTemporaryDir programDir_;
    // Members are built in declaration order, so programDir_ exists before the store is given its
    // path.
    SettingsStore store_{ProgramFolder(programDir_.path())};
};

struct FolderCase {
    const char* given;
    const char* path;
    const char* store;
    const char* music;
};

TEST(ProgramFolder, PutsStoreAndMusicInsideTheProgramFolder) {
    // A trailing slash and "." parts are cleaned away; an empty path becomes ".", so the store
    // lands in "./Store".
    const FolderCase cases[] = {
        {"/games/quorndel", "/games/quorndel", "/games/quorndel/Store", "/games/quorndel/Music"},
        {"/games/quorndel/", "/games/quorndel", "/games/quorndel/Store", "/games/quorndel/Music"},
        {"/games/./quorndel", "/games/quorndel", "/games/quorndel/Store", "/games/quorndel/Music"},
        {"/", "/", "/Store", "/Music"},
        {"", ".", "./Store", "./Music"},
    };
    for (const FolderCase& c : cases) {
        const ProgramFolder folder(QString::fromUtf8(c.given));
        SCOPED_TRACE(c.given);
        EXPECT_EQ(folder.path(), QString::fromUtf8(c.path));
        EXPECT_EQ(folder.storeFolder(), QString::fromUtf8(c.store));
        EXPECT_EQ(folder.musicFolder(), QString::fromUtf8(c.music));
    }
}

// Slots 0 to 10, Boom.ini and Tood.ini make thirteen files; a slot outside 0 to 10 throws instead
// of naming a file.
TEST_F(SettingsStoreTest, NamesTheThirteenFilesInTheStoreFolder) {
    const QString store = storeFolder() + u'/';
    EXPECT_EQ(store_.slotPath(0), store + QStringLiteral("Data0.ini"));
    EXPECT_EQ(store_.slotPath(7), store + QStringLiteral("Data7.ini"));
    EXPECT_EQ(store_.slotPath(10), store + QStringLiteral("Data10.ini"));
    EXPECT_EQ(store_.boomPath(), store + QStringLiteral("Boom.ini"));
    EXPECT_EQ(store_.toodPath(), store + QStringLiteral("Tood.ini"));
    EXPECT_THROW(store_.slotPath(-1), std::out_of_range);
    EXPECT_THROW(store_.slotPath(11), std::out_of_range);
}

struct DiskReadCase {
    const char* what;
    QByteArray bytes;
    QString value; // the value read over the old value "old"
};

TEST_F(SettingsStoreTest, ReadsTheLastFieldOfTheFileDecodedFromGbk) {
    // Each case is read over "old". Only the last field of the last record counts: an inner quote
    // ends the value, a trailing blank line reads empty, and zero bytes leave "old" in place. A
    // lead byte with no proper trail byte reads as U+FFFD.
    const DiskReadCase cases[] = {
        {"a slot holding 春天", fromHex("22 B4 BA CC EC 22 0D 0A"), QStringLiteral("春天")},
        {"the header after a store reset",
         fromHex("22 3D 3D 3D 3D 3D 3D C7 EB D1 A1 D4 F1 D2 F4 C0 D6 3D 3D 3D 3D 3D 3D 22 0D 0A"),
         kListHeader},
        {"Boom.ini after the third music was chosen", fromHex("22 20 33 22 0D 0A"),
         QStringLiteral(" 3")},
        {"a free slot", fromHex("22 22 0D 0A"), QString()},
        {"a name with a comma and leading blanks", "\"  Spring, Summer\"\r\n",
         QStringLiteral("  Spring, Summer")},
        {"a name with an inner quote", "\"say \"hi\"\"\r\n", QStringLiteral("say ")},
        {"several records: the last wins", "\"one\"\r\n\"two\"\r\n\"three\"\r\n",
         QStringLiteral("three")},
        {"a trailing blank line reads empty", "\"\xB4\xBA\xCC\xEC\"\r\n\r\n", QString()},
        {"lone LF line ends", "\"a\"\n\"b\"\n", QStringLiteral("b")},
        {"zero bytes keep the old value", QByteArray(), QStringLiteral("old")},
        {"a lead byte before the closing quote", "\"A\x81\"\r\n", QStringLiteral("A\uFFFD")},
        {"a lead byte without a trail byte", "\x81\x30\r\n", QStringLiteral("\uFFFD0")},
        {"a character cut off at the end", "\"\xB4\xBA\xCC", QStringLiteral("春\uFFFD")},
    };
    const QString path = store_.slotPath(1);
    for (const DiskReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(path, c.bytes);
        QString value = QStringLiteral("old");
        // ASSERT so that a throw stops this case before a comparison against a value that was
        // never read.
        ASSERT_NO_THROW(SettingsStore::readStoreValue(path, value)) << hexDump(c.bytes);
        EXPECT_EQ(value, c.value) << "bytes " << hexDump(c.bytes) << "\n  read " << describe(value)
                                  << "\n  want " << describe(c.value);
    }
}

// Every failure to read throws StoreReadError and leaves the target as "old", whether the file,
// the folder, or the kind of entry is wrong.
TEST_F(SettingsStoreTest, ReadingAMissingFileOrFolderThrowsAndKeepsTheTarget) {
    const QString boom = store_.boomPath();
    const auto expectReadError = [&](const char* what) {
        SCOPED_TRACE(what);
        QString value = QStringLiteral("old");
        EXPECT_THROW(SettingsStore::readStoreValue(boom, value), StoreReadError);
        EXPECT_EQ(value, QStringLiteral("old"));
    };
    expectReadError("missing file");
    // A folder named Boom.ini exists at the path but is not a file to read.
    ASSERT_TRUE(QDir(storeFolder()).mkdir(QStringLiteral("Boom.ini")));
    expectReadError("a folder in place of the file");
    removeStoreFolder();
    expectReadError("missing Store folder");
    putPlainFileInPlaceOfStore();
    expectReadError("a plain file in place of the Store folder");
}

struct WriteCase {
    QString text;
    QByteArray bytes;
    QString readBack;
};

TEST_F(SettingsStoreTest, WritesOneQuotedRecordInGbkAndReadsItBack) {
    // Each value is written as one record, quote, GBK bytes, quote, CR LF. For example " 3" gives
    // 22 20 33 22 0D 0A. Nothing is escaped, so "a\"b" reads back as "a".
    const WriteCase cases[] = {
        {QStringLiteral(" 3"), fromHex("22 20 33 22 0D 0A"), QStringLiteral(" 3")},
        {QStringLiteral("0"), fromHex("22 30 22 0D 0A"), QStringLiteral("0")},
        {QString(), fromHex("22 22 0D 0A"), QString()},
        {QStringLiteral("k"), fromHex("22 6B 22 0D 0A"), QStringLiteral("k")},
        {QStringLiteral("m"), fromHex("22 6D 22 0D 0A"), QStringLiteral("m")},
        {QStringLiteral("春天"), fromHex("22 B4 BA CC EC 22 0D 0A"), QStringLiteral("春天")},
        {QStringLiteral("  a, b"), fromHex("22 20 20 61 2C 20 62 22 0D 0A"),
         QStringLiteral("  a, b")},
        // Nothing is escaped: an inner quote ends the value that is read back.
        {QStringLiteral("a\"b"), fromHex("22 61 22 62 22 0D 0A"), QStringLiteral("a")},
        // Characters GBK cannot hold become '?', and only they.
        {QStringLiteral("春😀天"), fromHex("22 B4 BA 3F CC EC 22 0D 0A"), QStringLiteral("春?天")},
        {QString(QChar(0xD800)) + u'x', fromHex("22 3F 78 22 0D 0A"), QStringLiteral("?x")},
    };
    const QString path = store_.slotPath(3);
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(describe(c.text));
        // The longer old content shows that a write replaces the whole file; any leftover tail
        // would show up in `written`.
        putBytes(path, "\"a much longer name that was here before\"\r\n");
        ASSERT_NO_THROW(SettingsStore::writeStoreValue(path, c.text));
        const QByteArray written = bytesOf(path);
        EXPECT_EQ(written, c.bytes)
            << "wrote " << hexDump(written) << "\n  want  " << hexDump(c.bytes);
        EXPECT_EQ(readValue(path), c.readBack);
    }
    // Only the written slot file may remain after all the writes, so no temporary file is left
    // beside it.
    EXPECT_EQ(storeEntries(), QStringList{QStringLiteral("Data3.ini")})
        << "a write leaves no temporary file behind";
}

TEST_F(SettingsStoreTest, WritesTheDefaultsAndLeavesToodAlone) {
    // Tood.ini is given a value first so the test can show that writeDefaults leaves it untouched.
    putBytes(store_.toodPath(), fromHex("22 6B 22 0D 0A"));
    putBytes(store_.slotPath(4), "\"an old name\"\r\n");
    putBytes(store_.boomPath(), "\" 4\"\r\n");

    store_.writeDefaults();

    const QByteArray header = bytesOf(store_.slotPath(0));
    const QByteArray expectedHeader =
        fromHex("22 3D 3D 3D 3D 3D 3D C7 EB D1 A1 D4 F1 D2 F4 C0 D6 3D 3D 3D 3D 3D 3D 22 0D 0A");
    // 26 bytes: one quote, six '=' bytes, ten GBK bytes for five characters, six '=' bytes, one
    // quote, then CR LF.
    EXPECT_EQ(header.size(), 26);
    EXPECT_EQ(header, expectedHeader) << hexDump(header);
    for (int n = 1; n <= 10; ++n) {
        const QByteArray slot = bytesOf(store_.slotPath(n));
        EXPECT_EQ(slot, fromHex("22 22 0D 0A")) << "Data" << n << ".ini: " << hexDump(slot);
    }
    const QByteArray boom = bytesOf(store_.boomPath());
    EXPECT_EQ(boom, fromHex("22 30 22 0D 0A")) << hexDump(boom);
    EXPECT_EQ(bytesOf(store_.toodPath()), fromHex("22 6B 22 0D 0A"));
    EXPECT_EQ(SettingsStore::chosenMusicNumber(readValue(store_.boomPath())), 0);
    // 13 entries: Data0 to Data10 (eleven), Boom.ini and the Tood.ini written before.
    EXPECT_EQ(storeEntries().size(), 13) << storeEntries().join(u' ').toStdString();
}

TEST_F(SettingsStoreTest, TheDefaultsReplaceAnEmptyFolderInAFilesPlace) {
    // An empty folder in a file's place does not stop writeDefaults: the slot and the files after
    // it are written.
    ASSERT_TRUE(QDir(storeFolder()).mkdir(QStringLiteral("Data5.ini")));
    store_.writeDefaults();
    EXPECT_EQ(bytesOf(store_.slotPath(5)), fromHex("22 22 0D 0A"));
    EXPECT_EQ(bytesOf(store_.boomPath()), fromHex("22 30 22 0D 0A"));
}

TEST_F(SettingsStoreTest, WritesTheDefaultsInOrderAndStopsAtTheFirstFailure) {
    // A folder standing where Data5.ini belongs, holding a file of the player's, stays.
    ASSERT_TRUE(QDir(storeFolder()).mkpath(QStringLiteral("Data5.ini/kept")));
    EXPECT_THROW(store_.writeDefaults(), StoreWriteError);
    EXPECT_TRUE(QDir(store_.slotPath(5) + QStringLiteral("/kept")).exists());
    // Files are written in the order Data0 to Data10 and then Boom.ini, with nothing after the
    // first failure, so Data0 to Data4 exist and the rest do not.
    for (int n = 0; n <= 4; ++n) {
        EXPECT_TRUE(QFile::exists(store_.slotPath(n))) << "Data" << n << ".ini comes before Data5";
    }
    for (int n = 6; n <= 10; ++n) {
        EXPECT_FALSE(QFile::exists(store_.slotPath(n))) << "Data" << n << ".ini comes after Data5";
    }
    EXPECT_FALSE(QFile::exists(store_.boomPath())) << "Boom.ini comes last";
    EXPECT_FALSE(QFile::exists(store_.toodPath()));
}

TEST_F(SettingsStoreTest, AWriteToAStoreFolderThatCannotBeWrittenNamesTheFolder) {
    // The error carries the Store folder and names the file, so the player can be told which
    // folder to fix.
    const auto expectWriteError = [&](const char* what) {
        SCOPED_TRACE(what);
        try {
            SettingsStore::writeStoreValue(store_.boomPath(), QStringLiteral("0"));
            ADD_FAILURE() << "the write succeeded";
        } catch (const StoreWriteError& error) {
            EXPECT_EQ(error.folder(), storeFolder());
            EXPECT_NE(std::string(error.what()).find("Boom.ini"), std::string::npos)
                << error.what();
        }
    };
    removeStoreFolder();
    expectWriteError("missing Store folder");
    // Writing never creates the Store folder: a missing folder stays missing.
    EXPECT_FALSE(QFileInfo::exists(storeFolder())) << "a write never creates the folder";
    putPlainFileInPlaceOfStore();
    expectWriteError("a plain file in place of the Store folder");
}

// A disk that fills up while the game runs: the write is reported as a full disk, the player's
// file keeps its bytes, and no temporary file is left behind.
TEST(SettingsStoreOnAFullDisk, AFailedWriteKeepsTheOldFileWholeAndSaysTheDiskIsFull) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Store")));
    const SettingsStore store{ProgramFolder(folder.path())};
    // A small file system mounted over the Store folder; if mounting is not possible here, the
    // test stops with the reason.
    testing::SmallFilesystem disk(folder.path() + QStringLiteral("/Store"), 64);
    ASSERT_TRUE(disk.mounted()) << disk.why();
    const QByteArray kept("\"alpha\"\r\n");
    putBytes(store.slotPath(1), kept);
    // fill() uses up the space left after Data1.ini was written, so any later write finds the disk
    // full.
    ASSERT_TRUE(disk.fill());

    // A short text and a long one of 9000 two-byte GBK characters (18000 bytes), so the failure
    // shows both at a small write and at a large one.
    for (const QString& text :
         {QStringLiteral("beta"), QString(QStringLiteral("长")).repeated(9000)}) {
        SCOPED_TRACE(text.size());
        try {
            SettingsStore::writeStoreValue(store.slotPath(1), text);
            ADD_FAILURE() << "the write on a full disk was reported as done";
        } catch (const StoreFullError& full) {
            EXPECT_EQ(full.path(), store.slotPath(1));
            EXPECT_EQ(full.folder(), folder.path() + QStringLiteral("/Store"));
        }
        EXPECT_EQ(hexDump(bytesOf(store.slotPath(1))), hexDump(kept));
        // Only the kept Data1.ini and the file fill() made remain; the failed write left no
        // temporary file.
        EXPECT_EQ(QDir(folder.path() + QStringLiteral("/Store")).entryList(QDir::Files),
                  (QStringList{QStringLiteral("Data1.ini"), QStringLiteral("filler")}));
    }
}

TEST_F(SettingsStoreTest, AWriteToAReadOnlyStoreFolderThrows) {
    putBytes(store_.boomPath(), fromHex("22 20 33 22 0D 0A"));
    // Skipped for a process that writes anyway, such as one run as root.
    if (!makeStoreReadOnly()) {
        GTEST_SKIP() << "this process writes into read-only folders (root); the missing folder "
                        "and the plain file in its place stand in for it";
    }
    try {
        SettingsStore::writeStoreValue(store_.boomPath(), QStringLiteral("0"));
        ADD_FAILURE() << "the write succeeded";
    } catch (const StoreWriteError& error) {
        EXPECT_EQ(error.folder(), storeFolder());
    }
    // The usability check agrees with the failed write.
    EXPECT_FALSE(store_.storeFolderUsable());
    restoreStorePermissions();
    // Read only after the write rights are back, since the file must be opened; the old record is
    // intact.
    EXPECT_EQ(bytesOf(store_.boomPath()), fromHex("22 20 33 22 0D 0A"));
}

TEST_F(SettingsStoreTest, AWriteStoppedBeforeTheReplaceKeepsTheOldFile) {
    // writeStoreValue writes through QSaveFile; these are the two ways such a write can stop
    // between filling the temporary file and putting it in place.
    const QString boom = store_.boomPath();
    SettingsStore::writeStoreValue(boom, QStringLiteral(" 3"));
    // One pass cancels the save file and one lets it be destroyed without commit; neither may
    // replace Boom.ini.
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "destroyed without commit");
        {
            QSaveFile file(boom);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write("\" 7\"\r\n"), 6);
            if (cancelled) {
                file.cancelWriting();
                EXPECT_FALSE(file.commit());
            }
        }
        // Both passes must still read the old " 3" and find nothing but Boom.ini in the folder.
        EXPECT_EQ(readValue(boom), QStringLiteral(" 3"));
        EXPECT_EQ(storeEntries(), QStringList{QStringLiteral("Boom.ini")});
    }
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryFileIsNeverReadAsTheSettingsFile) {
    const QString boom = store_.boomPath();
    SettingsStore::writeStoreValue(boom, QStringLiteral(" 3"));
    // What a crash between writing and replacing leaves beside the file.
    QTemporaryFile leftover(boom + QStringLiteral(".XXXXXX"));
    leftover.setAutoRemove(false);
    ASSERT_TRUE(leftover.open());
    ASSERT_EQ(leftover.write("\" 7\"\r\n"), 6);
    leftover.close();

    // Reads and writes use only Boom.ini itself: the leftover is neither read nor touched, as its
    // bytes below show.
    EXPECT_EQ(readValue(boom), QStringLiteral(" 3"));
    SettingsStore::writeStoreValue(boom, QStringLiteral(" 5"));
    EXPECT_EQ(readValue(boom), QStringLiteral(" 5"));
    EXPECT_EQ(bytesOf(leftover.fileName()), QByteArray("\" 7\"\r\n"));
}

#ifdef Q_OS_UNIX
TEST_F(SettingsStoreTest, AWriteReplacesTheFileInsteadOfRewritingIt) {
    // A reader that opened the old file keeps reading the old record whole: the new record went
    // into a new file, and the old bytes were never touched.
    const QString boom = store_.boomPath();
    // The first write makes the file that the reader below opens and holds.
    SettingsStore::writeStoreValue(boom, QStringLiteral(" 3"));
    QFile oldFile(boom);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    SettingsStore::writeStoreValue(boom, QStringLiteral("0"));
    // The open handle still sees the old bytes, since the new record went into a new file put in
    // the old one's place, not into the old file.
    EXPECT_EQ(oldFile.readAll(), fromHex("22 20 33 22 0D 0A"));
    EXPECT_EQ(bytesOf(boom), fromHex("22 30 22 0D 0A"));
}
#endif

struct NumberCase {
    QString text;
    std::optional<std::int16_t> number;
};

TEST(ChosenMusicNumber, ReadsTheSlotFromTheTextOfBoomIni) {
    // Leading digits count and the rest is ignored ("7春" gives 7, "abc" gives 0). Halves round to
    // even, so 2.5 gives 2 and 3.5 gives 4. Results outside a 16-bit signed range throw: 32767.5
    // rounds to 32768, one past the largest.
    const NumberCase cases[] = {
        {QStringLiteral(" 3"), 3},
        {QStringLiteral("3"), 3},
        {QStringLiteral("0"), 0},
        {QStringLiteral("abc"), 0},
        {QString(), 0},
        {QStringLiteral("春天"), 0},
        {QStringLiteral("2.5"), 2},
        {QStringLiteral("3.5"), 4},
        {QStringLiteral("7春"), 7},
        {QStringLiteral("11"), 11},
        {QStringLiteral("-1"), -1},
        {QStringLiteral("-32768"), -32768},
        {QStringLiteral("32767"), 32767},
        {QStringLiteral("40000"), std::nullopt},
        {QStringLiteral("32767.5"), std::nullopt},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(describe(c.text));
        if (c.number) {
            EXPECT_EQ(SettingsStore::chosenMusicNumber(c.text), *c.number);
        } else {
            EXPECT_THROW(SettingsStore::chosenMusicNumber(c.text), StoreReadError);
        }
    }
}

// The check leaves nothing behind: after it the folder holds only Boom.ini.
TEST_F(SettingsStoreTest, TellsWhetherTheStoreFolderIsUsableWithoutLeavingAFile) {
    putBytes(store_.boomPath(), fromHex("22 30 22 0D 0A"));
    EXPECT_TRUE(store_.storeFolderUsable());
    EXPECT_EQ(storeEntries(), QStringList{QStringLiteral("Boom.ini")});

    removeStoreFolder();
    EXPECT_FALSE(store_.storeFolderUsable());
    // Checking a missing folder never creates it.
    EXPECT_FALSE(QFileInfo::exists(storeFolder())) << "the check never creates the folder";

    putPlainFileInPlaceOfStore();
    EXPECT_FALSE(store_.storeFolderUsable());
}

TEST_F(SettingsStoreTest, AFileLeftByABrokenOffCheckDoesNotMakeTheStoreUnusable) {
    putBytes(store_.boomPath(), fromHex("22 30 22 0D 0A"));
    // A file left by an earlier check that was broken off; the check still says usable and removes
    // it, so only Boom.ini remains.
    putBytes(storeFolder() + QStringLiteral("/WriteCheck.tmp"), QByteArray("created"));
    EXPECT_TRUE(store_.storeFolderUsable());
    EXPECT_EQ(storeEntries(), QStringList{QStringLiteral("Boom.ini")});
}

// A Store copied from the classic platform, whose names a CD or a FAT disk turned upper case: its
// folder and files are found whatever their case, read, and written back under their own names,
// never as second files beside them; a file that is missing in every case is made as the game
// names it.
TEST(SettingsStoreInAnotherLetterCase, ReadsAndWritesTheFilesUnderTheNamesTheyHave) {
    QTemporaryDir programDir;
    ASSERT_TRUE(programDir.isValid());
    // The folder and files are named in other letter cases than the game uses, so the store must
    // find them by a case-blind lookup.
    ASSERT_TRUE(QDir(programDir.path()).mkdir(QStringLiteral("STORE")));
    const QString folder = programDir.filePath(QStringLiteral("STORE"));
    putBytes(folder + QStringLiteral("/DATA1.INI"), fromHex("22 B4 BA CC EC 22 0D 0A"));
    putBytes(folder + QStringLiteral("/boom.ini"), fromHex("22 20 31 22 0D 0A"));
    putBytes(folder + QStringLiteral("/Data2.INI"), fromHex("22 22 0D 0A"));
    const SettingsStore store{ProgramFolder(programDir.path())};

    // The store uses the existing STORE folder rather than naming a new Store beside it.
    EXPECT_EQ(store.folder().storeFolder(), folder);
    EXPECT_EQ(readValue(store.slotPath(1)), QStringLiteral("春天"));
    EXPECT_EQ(readValue(store.boomPath()), QStringLiteral(" 1"));
    EXPECT_TRUE(store.storeFolderUsable());

    SettingsStore::writeStoreValue(store.slotPath(1), QStringLiteral("夏天"));
    SettingsStore::writeStoreValue(store.slotPath(2), QStringLiteral("秋天"));
    SettingsStore::writeStoreValue(store.slotPath(3), QStringLiteral("冬天"));
    // Slots 1 and 2 are written back under their own names. Slot 3 exists in no case, so it is
    // made as the game names it, Data3.ini.
    EXPECT_EQ(bytesOf(folder + QStringLiteral("/DATA1.INI")), fromHex("22 CF C4 CC EC 22 0D 0A"));
    EXPECT_EQ(bytesOf(folder + QStringLiteral("/Data2.INI")), fromHex("22 C7 EF CC EC 22 0D 0A"));
    EXPECT_EQ(bytesOf(folder + QStringLiteral("/Data3.ini")), fromHex("22 B6 AC CC EC 22 0D 0A"));

    // writeDefaults also writes into the existing upper-case and lower-case files, so the folder
    // ends with one file per name.
    store.writeDefaults();
    QStringList expected = {QStringLiteral("DATA1.INI"), QStringLiteral("Data2.INI"),
                            QStringLiteral("boom.ini")};
    for (const int n : {0, 3, 4, 5, 6, 7, 8, 9, 10}) {
        expected.append(QStringLiteral("Data%1.ini").arg(n));
    }
    expected.sort();
    EXPECT_EQ(
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
        expected);
    EXPECT_EQ(bytesOf(folder + QStringLiteral("/boom.ini")), fromHex("22 30 22 0D 0A"));
    EXPECT_EQ(bytesOf(folder + QStringLiteral("/DATA1.INI")), fromHex("22 22 0D 0A"));
    // The program folder still holds only STORE; no second Store folder was made beside it.
    EXPECT_EQ(QDir(programDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("STORE")});
}

} // namespace
} // namespace quorndel::store
