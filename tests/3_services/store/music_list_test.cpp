// The music list against real settings files: the bytes it writes are the game's own, each
// window's copy survives a file of zero bytes, and a slot outside 1 to 10 is refused.

#include "music_list.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace quorndel::store {
namespace {

class MusicListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Store")));
    }

    QByteArray bytesOf(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void putBytes(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder_;
    SettingsStore store_{ProgramFolder(folder_.path())};
};

TEST_F(MusicListTest, WritesTheBytesTheGameKeeps) {
    MusicList list(store_);
    list.writeName(3, QStringLiteral("茉莉花"));
    list.writeChoice(3);
    EXPECT_TRUE(list.writeFrontFlag(MusicList::FrontFlag::KeepInFront));
    EXPECT_EQ(bytesOf(store_.slotPath(3)), QByteArray("\"\xDC\xD4\xC0\xF2\xBB\xA8\"\r\n"));
    EXPECT_EQ(bytesOf(store_.boomPath()), QByteArray("\" 3\"\r\n"));
    EXPECT_EQ(bytesOf(store_.toodPath()), QByteArray("\"k\"\r\n"));

    // Another window's list reads the same.
    MusicList other(store_);
    EXPECT_EQ(other.readName(3), QStringLiteral("茉莉花"));
    EXPECT_EQ(other.readChoice(), 3);
    EXPECT_TRUE(other.readKeepInFront());
    EXPECT_TRUE(list.writeFrontFlag(MusicList::FrontFlag::NoteInFront));
    EXPECT_FALSE(other.readKeepInFront());
}

// A folder of the player's in Tood.ini's place: the flag is kept for the run instead, the folder
// is left alone, and reading the flag neither fails nor reads the folder.
TEST_F(MusicListTest, AFrontFlagThatCannotBeWrittenIsKeptForTheRun) {
    ASSERT_TRUE(QDir().mkpath(store_.toodPath() + QStringLiteral("/kept")));
    MusicList list(store_);
    EXPECT_THROW(list.readKeepInFront(), StoreReadError); // nothing written yet: the file is read
    EXPECT_FALSE(list.writeFrontFlag(MusicList::FrontFlag::KeepInFront));
    EXPECT_TRUE(list.readKeepInFront());
    EXPECT_FALSE(list.writeFrontFlag(MusicList::FrontFlag::NoteInFront));
    EXPECT_FALSE(list.readKeepInFront());
    EXPECT_TRUE(QFileInfo(store_.toodPath() + QStringLiteral("/kept")).isDir());

    // Once the way is clear the flag is written, and read from its file again.
    ASSERT_TRUE(QDir(store_.toodPath()).removeRecursively());
    EXPECT_TRUE(list.writeFrontFlag(MusicList::FrontFlag::KeepInFront));
    EXPECT_EQ(bytesOf(store_.toodPath()), QByteArray("\"k\"\r\n"));
    putBytes(store_.toodPath(), QByteArray("\"m\"\r\n"));
    EXPECT_FALSE(list.readKeepInFront());
}

TEST_F(MusicListTest, EachWindowsCopySurvivesAFileOfZeroBytes) {
    MusicList board(store_);
    MusicList settings(store_);
    board.writeName(1, QStringLiteral("小星星"));
    settings.writeName(1, QStringLiteral("欢乐颂"));
    putBytes(store_.slotPath(1), QByteArray());
    EXPECT_EQ(board.readName(1), QStringLiteral("小星星"));
    EXPECT_EQ(settings.readName(1), QStringLiteral("欢乐颂"));

    putBytes(store_.boomPath(), QByteArray("\" 7\"\r\n"));
    EXPECT_EQ(board.readChoice(), 7);
    putBytes(store_.boomPath(), QByteArray());
    EXPECT_EQ(board.readChoice(), 7);
    EXPECT_EQ(settings.readChoice(), 0); // it never read one
}

TEST_F(MusicListTest, RefusesWhatIsNoSlotAndTellsAMissingFile) {
    MusicList list(store_);
    for (const int slot : {0, 11, -1}) {
        EXPECT_THROW(list.readName(slot), std::out_of_range) << slot;
        EXPECT_THROW(list.writeName(slot, QStringLiteral("x")), std::out_of_range) << slot;
    }
    EXPECT_THROW(list.readName(5), StoreReadError); // Data5.ini was never written
    EXPECT_THROW(list.readChoice(), StoreReadError);
    putBytes(store_.boomPath(), QByteArray("\"70000\"\r\n"));
    EXPECT_THROW(list.readChoice(), StoreReadError);
}

} // namespace
} // namespace quorndel::store
