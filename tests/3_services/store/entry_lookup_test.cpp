// Names found as the classic platform's file systems find them, ignoring letter case, on a real
// folder: an exact name always wins, several matches fall to the first by character codes, and
// a name that matches nothing stays as it was given.

#include "3_services/store/entry_lookup.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorndel::store {
namespace {

struct LookupCase {
    const char* what;
    QStringList entries; // made in this order; a name ending in '/' is a folder
    QString name;
    QString found; // the name of the path entryPath() gives
};

class EntryLookupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // A fresh folder holding `entries`.
    QString folderOf(const QStringList& entries) {
        const QString folder = root_.filePath(QString::number(++made_));
        EXPECT_TRUE(QDir().mkdir(folder));
        for (const QString& entry : entries) {
            if (entry.endsWith(u'/')) {
                EXPECT_TRUE(QDir(folder).mkdir(entry.chopped(1)));
            } else {
                QFile file(folder + u'/' + entry);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << entry.toStdString();
            }
        }
        return folder;
    }

    QTemporaryDir root_;
    int made_ = 0;
};

TEST_F(EntryLookupTest, FindsTheEntryOfTheNameInAnyLetterCase) {
    const LookupCase cases[] = {
        {"an 8.3 name in upper case", {"JASMINE.MID"}, "jasmine.mid", "JASMINE.MID"},
        {"mixed case", {"Ode.Mid"}, "ode.mid", "Ode.Mid"},
        {"a Chinese name with an upper-case extension", {"茉莉.MID"}, "茉莉.mid", "茉莉.MID"},
        {"accented Latin letters", {"ÉTÉ.MID"}, "été.mid", "ÉTÉ.MID"},
        {"Greek", {"ΩΔΉ.mid"}, "ωδή.mid", "ΩΔΉ.mid"},
        {"Cyrillic", {"ПЕСНЯ.MID"}, "песня.mid", "ПЕСНЯ.MID"},
        {"full-width letters", {"ＡＢＣ.mid"}, "ａｂｃ.mid", "ＡＢＣ.mid"},
        {"a folder", {"STORE/"}, "Store", "STORE"},
        {"a hidden file", {".HIDDEN.MID"}, ".hidden.mid", ".HIDDEN.MID"},
        {"the exact name beside another spelling",
         {"JASMINE.MID", "jasmine.mid"},
         "jasmine.mid",
         "jasmine.mid"},
        {"the other spelling by its own name",
         {"jasmine.mid", "JASMINE.MID"},
         "JASMINE.MID",
         "JASMINE.MID"},
        {"nothing of that name", {"other.mid"}, "jasmine.mid", "jasmine.mid"},
        {"no part of a longer name",
         {"jasmine.mid.bak", "Xjasmine.mid", "jasmine.midi"},
         "jasmine.mid",
         "jasmine.mid"},
        {"no different letter", {"JASMlNE.MID"}, "jasmine.mid", "jasmine.mid"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = folderOf(c.entries);
        EXPECT_EQ(entryPath(folder, c.name), folder + u'/' + c.found);
    }
}

// Several spellings and none exact: the first by character codes, upper case before lower case,
// whatever order the entries were made in, and so whatever order the folder lists them in.
TEST_F(EntryLookupTest, SeveralMatchesFallToTheFirstByCharacterCodes) {
    const QStringList spellings = {"jasmine.MID", "Jasmine.mid", "JASMINE.MID", "jaSMINE.mid"};
    for (const QStringList& entries :
         {spellings, QStringList(spellings.rbegin(), spellings.rend())}) {
        const QString folder = folderOf(entries);
        EXPECT_EQ(entryPath(folder, "jasmine.mid"), folder + "/JASMINE.MID");
        EXPECT_EQ(entryPath(folder, "jasmine.mId"), folder + "/JASMINE.MID");
    }
}

// Whatever stands at the exact name is the entry, even a link to nowhere: the game never turns
// to another file in its place.
TEST_F(EntryLookupTest, AnExactEntryOfAnyKindWins) {
    const QString folder = folderOf({"JASMINE.MID"});
    ASSERT_TRUE(QFile::link(root_.filePath("nowhere"), folder + "/jasmine.mid"));
    EXPECT_EQ(entryPath(folder, "jasmine.mid"), folder + "/jasmine.mid");
}

TEST_F(EntryLookupTest, AFolderThatIsNotThereGivesTheNameAsItIs) {
    const QString missing = root_.filePath("missing");
    EXPECT_EQ(entryPath(missing, "Store"), missing + "/Store");
    EXPECT_EQ(childPath("/", "Store"), "/Store");
    EXPECT_EQ(entryPath(".", "does not exist"), "./does not exist");
}

} // namespace
} // namespace quorndel::store
