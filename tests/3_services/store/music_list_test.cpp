// The music list against real settings files: the bytes it writes are the game's own, each
// window's copy survives a file of zero bytes, and a slot outside 1 to 10 is refused.

#include "3_services/store/music_list.h"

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

// The delete rule as a table: the slots as stored, the chosen slot, the name deleted, and what the
// slots, Boom.ini's slot and the check marks are afterwards.
TEST(MusicListDeletion, PacksTheSlotsAndTheChoiceFollowsItsTune) {
    const struct {
        const char* what;
        QStringList stored; // slots 1.. as the window's list shows them
        int choice;
        QString deleted;
        QString noted; // the chosen name the last delete noted
        QStringList after;
        int newChoice;
        bool chosenGone;
    } cases[] = {
        {"the chosen tune: the choice moves past the end",
         {"a", "b", "c"},
         2,
         "b",
         "",
         {"a", "c"},
         3,
         true},
        {"a later tune: the chosen one keeps its slot",
         {"a", "b", "c"},
         2,
         "c",
         "",
         {"a", "b"},
         2,
         false},
        {"an earlier tune: the choice follows its tune",
         {"a", "b", "c"},
         3,
         "a",
         "",
         {"b", "c"},
         2,
         false},
        {"no tune chosen: the free slot past the end",
         {"a", "b", "c"},
         0,
         "a",
         "",
         {"b", "c"},
         3,
         false},
        {"no tune chosen, a name noted before", {"a", "b", "c"}, 0, "a", "c", {"b", "c"}, 2, false},
        {"letter case counts", {"Spring", "spring"}, 1, "spring", "", {"Spring"}, 1, false},
        {"a name not listed only packs", {"a", "b"}, 1, "x", "", {"a", "b"}, 1, false},
        {"a full list has no free slot past its end",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         10,
         "10",
         "",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         10,
         true},
    };
    for (const auto& c : cases) {
        MusicList::Names names;
        for (int slot = 1; slot <= c.stored.size(); ++slot) {
            names[static_cast<std::size_t>(slot)] = c.stored[slot - 1];
        }
        const MusicList::Deletion deletion =
            MusicList::deleting(c.stored, names, c.choice, c.deleted, c.noted);
        QStringList slotNames;
        for (int slot = 1; slot <= MusicList::kSlots; ++slot) {
            slotNames.append(deletion.names[static_cast<std::size_t>(slot)]);
        }
        QStringList expected = c.after;
        while (expected.size() < MusicList::kSlots) {
            expected.append(QString());
        }
        EXPECT_EQ(slotNames, expected) << c.what;
        EXPECT_EQ(deletion.list, c.after) << c.what;
        EXPECT_EQ(deletion.newChoice, c.newChoice) << c.what;
        EXPECT_EQ(deletion.checked, std::vector<int>{c.newChoice}) << c.what;
        EXPECT_EQ(deletion.chosenGone, c.chosenGone) << c.what;
    }
}

} // namespace
} // namespace quorndel::store
