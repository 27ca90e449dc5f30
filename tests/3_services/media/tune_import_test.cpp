// Files dropped into the game's Music folder on a real filesystem: what is refused, what the
// folder holds afterwards, byte for byte, and that nothing but a plain file is ever opened.

#include "3_services/media/music_file.h"
#include "3_services/media/tune_import.h"
#include "midi_fixture.h"
#include "support/small_filesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quorndel::media {
namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry of a folder, hidden ones (a staged copy) included.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class TuneImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath("Music"));
        ASSERT_TRUE(QDir(root_.path()).mkpath("dropped"));
        music_ = root_.filePath("Music");
        tune_ = testing::midiFile(testing::oneSecondPiece());
    }
    QString dropped(const QString& name) const { return root_.filePath("dropped/" + name); }
    QString inMusic(const QString& name) const { return music_ + '/' + name; }

    QTemporaryDir root_;
    QString music_;
    QByteArray tune_;
};

TEST_F(TuneImportTest, CopiesAPlayableFileAndKnowsItAgain) {
    ASSERT_TRUE(write(dropped("春天.mid"), tune_));
    EXPECT_EQ(importTune(music_, dropped("春天.mid"), "春天"), TuneImport::Copied);
    EXPECT_EQ(bytesOf(inMusic("春天.mid")), tune_);
    EXPECT_TRUE(QFile::permissions(inMusic("春天.mid")).testFlag(QFile::ReadOther));
    EXPECT_EQ(importTune(music_, dropped("春天.mid"), "春天"), TuneImport::AlreadyThere);
    EXPECT_EQ(entriesOf(music_), QStringList{"春天.mid"});
}

TEST_F(TuneImportTest, RefusesANameTheSettingsCannotKeepAsItIs) {
    for (const QString& name : {QString("say \"hi\""), QString("\U0001F3B5"), QString("a/b"),
                                QString("a..b"), QString()}) {
        ASSERT_TRUE(write(dropped("x.mid"), tune_));
        EXPECT_EQ(importTune(music_, dropped("x.mid"), name), TuneImport::UnsafeName)
            << name.toStdString();
    }
    EXPECT_EQ(entriesOf(music_), QStringList{});
}

// What stands in Music under the tune's name stays as it is, and nothing is written through it.
TEST_F(TuneImportTest, NeverWritesOverOrThroughWhatStandsAtTheName) {
    const QString elsewhere = root_.filePath("elsewhere.mid");
    const struct {
        const char* what;
        std::function<bool(const QString& target)> make;
    } cases[] = {
        {"a file of other bytes", [](const QString& t) { return write(t, "other bytes"); }},
        {"a dangling link", [&](const QString& t) { return QFile::link(elsewhere, t); }},
        {"a link to the very same tune",
         [&](const QString& t) { return write(elsewhere, tune_) && QFile::link(elsewhere, t); }},
        {"a folder", [](const QString& t) { return QDir().mkdir(t); }},
        {"a FIFO", [](const QString& t) { return ::mkfifo(QFile::encodeName(t), 0644) == 0; }},
    };
    ASSERT_TRUE(write(dropped("x.mid"), tune_));
    for (const auto& c : cases) {
        QDir(music_).removeRecursively();
        QFile::remove(elsewhere);
        ASSERT_TRUE(QDir().mkpath(music_));
        ASSERT_TRUE(c.make(inMusic("x.mid"))) << c.what;
        const QByteArray elsewhereBefore = bytesOf(elsewhere);

        EXPECT_EQ(importTune(music_, dropped("x.mid"), "x"), TuneImport::OtherFileOfThatName)
            << c.what;
        EXPECT_EQ(entriesOf(music_), QStringList{"x.mid"}) << c.what;
        EXPECT_EQ(QFile::exists(elsewhere), !elsewhereBefore.isNull()) << c.what;
        EXPECT_EQ(bytesOf(elsewhere), elsewhereBefore) << c.what;
    }
    struct stat fifo {}; // the last case's, still a FIFO
    ASSERT_EQ(::lstat(QFile::encodeName(inMusic("x.mid")), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
}

// A dropped path that is no plain file is refused without being opened: opening a FIFO would
// wait for a writer that never comes, and the window with it.
TEST_F(TuneImportTest, RefusesWhatIsNoPlainFileWithoutOpeningIt) {
    const QString fifo = dropped("pipe.mid");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0644), 0);
    const QString folder = dropped("folder.mid");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString device = dropped("device.mid");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    const QString text = dropped("notes.mid");
    ASSERT_TRUE(write(text, "not a tune"));
    for (const QString& path : {fifo, folder, device, text}) {
        EXPECT_EQ(importTune(music_, path, tuneNameOf(path)), TuneImport::NotPlayable)
            << path.toStdString();
    }
    EXPECT_EQ(entriesOf(music_), QStringList{});
}

// The copy is put in place by a rename that refuses to replace: a file that came to the name
// after the check stays the player's.
TEST_F(TuneImportTest, PublishingNeverReplacesAFileThatCameMeanwhile) {
    ASSERT_TRUE(write(inMusic(".staged"), tune_));
    ASSERT_TRUE(write(inMusic("x.mid"), "came meanwhile"));
    EXPECT_EQ(publishWithoutReplacing(inMusic(".staged"), inMusic("x.mid")), Publishing::Taken);
    EXPECT_EQ(bytesOf(inMusic("x.mid")), QByteArray("came meanwhile"));
    EXPECT_EQ(bytesOf(inMusic(".staged")), tune_);

    EXPECT_EQ(publishWithoutReplacing(inMusic(".staged"), inMusic("y.mid")), Publishing::Placed);
    EXPECT_EQ(bytesOf(inMusic("y.mid")), tune_);
    EXPECT_EQ(entriesOf(music_), (QStringList{"x.mid", "y.mid"}));
}

// On a real filesystem that fills up: the drop is refused whole, and Music holds no part of it.
TEST_F(TuneImportTest, AFullDiskLeavesNoPartOfTheCopy) {
    const quorndel::testing::SmallFilesystem disk(music_, 64);
    ASSERT_TRUE(disk.mounted()) << disk.why();
    ASSERT_TRUE(write(dropped("big.mid"), tune_));
    ASSERT_TRUE(disk.fill());
    const QStringList before = entriesOf(music_);

    EXPECT_EQ(importTune(music_, dropped("big.mid"), "big"), TuneImport::DiskFull);
    EXPECT_EQ(entriesOf(music_), before);
}

// A Music folder from the classic platform holds JASMINE.MID: a dropped jasmine.mid is that tune
// already, or another file of its name, and never a second file beside it.
TEST_F(TuneImportTest, AFileOfTheNameInAnotherLetterCaseIsThatName) {
    ASSERT_TRUE(write(inMusic("JASMINE.MID"), tune_));
    ASSERT_TRUE(write(dropped("jasmine.mid"), tune_));
    EXPECT_EQ(importTune(music_, dropped("jasmine.mid"), "jasmine"), TuneImport::AlreadyThere);
    ASSERT_TRUE(write(dropped("Jasmine.mid"),
                      testing::midiFile(testing::TestPiece{
                          0, {{64, 0, testing::kTicksPerSecond}}, testing::kTicksPerSecond})));
    EXPECT_EQ(importTune(music_, dropped("Jasmine.mid"), "Jasmine"),
              TuneImport::OtherFileOfThatName);
    EXPECT_EQ(entriesOf(music_), QStringList{"JASMINE.MID"});
    EXPECT_EQ(bytesOf(inMusic("JASMINE.MID")), tune_);
}

} // namespace
} // namespace quorndel::media
