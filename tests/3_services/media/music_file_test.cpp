#include "3_services/media/music_file.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorndel::media {
namespace {

TEST(MusicFilePath, PutsASafeNameInTheMusicFolder) {
    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"/games/quorndel/Music", "Song", "/games/quorndel/Music/Song.mid"},
        {"/games/quorndel/Music/", "Song", "/games/quorndel/Music/Song.mid"},
        {"game/Music", "茉莉花", "game/Music/茉莉花.mid"},
        {"game/Music", "My song (2).v1", "game/Music/My song (2).v1.mid"}, // one dot is fine
        {"game/Music", ".hidden", "game/Music/.hidden.mid"},
        {"", "Song", "./Song.mid"}, // an empty folder stays relative, never the root
    };
    for (const auto& c : cases) {
        EXPECT_EQ(musicFilePath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.path))
            << c.folder << " + " << c.name;
    }
}

TEST(MusicFilePath, RefusesNamesThatLeaveTheMusicFolderOrBendTheCommand) {
    const QString unsafe[] = {
        "",
        ".",
        "..",
        "../x",
        "a/b",
        "a\\b",
        "..\\x",
        "x..",
        "a..b",
        "/etc/passwd",
        "\\\\server\\share",
        QString("a") + QChar(u'\0') + "b",
        "a\nOPEN x",
        "tab\there",
        QString("del") + QChar(0x7F),
        QString("c1") + QChar(0x85),
    };
    for (const QString& name : unsafe) {
        EXPECT_EQ(musicFilePath("game", name), std::nullopt) << name.toStdString();
    }
}

// A tune's name comes back from the settings files as it was shown, and is a safe file name.
TEST(TuneName, IsKeptAsShownAndSafeAsAFileName) {
    const struct {
        QString name;
        bool tuneName;
    } cases[] = {
        {"茉莉花", true},
        {"Ode (2).v1", true},
        {"ＡＢＣ·—“”", true},   // full-width letters and GBK punctuation, curly quotes included
        {"say \"hi\"", false},  // the straight quote ends the name's field
        {"\U0001F600x", false}, // an emoji: GBK has no place for it
        {QString(QChar(0xD83D)) + "x", false}, // half of one
        {"\u00B5", false}, // GBK holds no micro sign, only a look-alike Greek mu
        {"a/b", false},
        {"..", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isTuneName(c.name), c.tuneName) << c.name.toStdString();
    }
    EXPECT_TRUE(canStandInTuneName(U'茉'));
    EXPECT_FALSE(canStandInTuneName(U'"'));
    EXPECT_FALSE(canStandInTuneName(U'\U0001F600'));
}

TEST(MusicFilePath, FindsAChineseNameOnDisk) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("Music"));
    QFile tune(folder.filePath(QString::fromUtf8("Music/茉莉花.mid")));
    ASSERT_TRUE(tune.open(QIODevice::WriteOnly));
    tune.close();

    const auto path = musicFilePath(folder.filePath("Music"), QString::fromUtf8("茉莉花"));
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(QFile::exists(*path));
    EXPECT_FALSE(
        QFile::exists(*musicFilePath(folder.filePath("Music"), QString::fromUtf8("欢乐颂"))));
}

// A Music folder brought over from the classic platform, where "jasmine" opened JASMINE.MID: the
// tunes of the list are found whatever the case of their files, and a file of the exact name is
// always the one taken.
TEST(MusicFilePath, FindsATuneSavedInAnotherLetterCase) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("Music"));
    const QString music = folder.filePath("Music");
    for (const QString& file :
         {QString("JASMINE.MID"), QString("Ode.Mid"), QString::fromUtf8("茉莉.MID"),
          QString("Spring.mid"), QString("SPRING.MID")}) {
        QFile tune(music + '/' + file);
        ASSERT_TRUE(tune.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"jasmine", "JASMINE.MID"}, {"ode", "Ode.Mid"},       {"茉莉", "茉莉.MID"},
        {"Spring", "Spring.mid"},   {"SPRING", "SPRING.MID"}, {"欢乐颂", "欢乐颂.mid"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(musicFilePath(music, QString::fromUtf8(c.name)),
                  music + '/' + QString::fromUtf8(c.file))
            << c.name;
    }
}

} // namespace
} // namespace quorndel::media
