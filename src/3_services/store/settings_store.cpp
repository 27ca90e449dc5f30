#include "settings_store.h"

#include "1_rules/settings_record.h"
#include "entry_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <utility>

namespace quorndel::store {
namespace {

constexpr int kLastSlot = 10;

// The header of the music list in Data0.ini: no part of the game reads it back.
const QString kListHeader = QStringLiteral("======请选择音乐======");

// The file that storeFolderUsable() writes and removes; the game reads no file of this name.
constexpr QStringView kProbeName = u"WriteCheck.tmp";

std::string describeFile(const QString& path, const QString& problem) {
    return (path + QStringLiteral(": ") + problem).toStdString();
}

QString folderOf(const QString& path) {
    return QFileInfo(path).path();
}

// Whether a write of `file` failed because the disk or the quota is full, `cause` being the
// system's error number read right after the failing call. The toolkit reports a full disk as a
// resource error; a full quota only by the cause.
bool isFullDisk(const QFileDevice& file, int cause) {
    return file.error() == QFileDevice::ResourceError || isNoRoomLeft(cause);
}

} // namespace

bool isNoRoomLeft(int cause) {
    return cause == ENOSPC || cause == EDQUOT;
}

StoreWriteError::StoreWriteError(const QString& path, const std::string& what)
    : std::runtime_error(what), path_(path) {}

QString StoreWriteError::folder() const {
    return folderOf(path_);
}

SettingsStore::SettingsStore(ProgramFolder folder) : folder_(std::move(folder)) {}

QString SettingsStore::storeFile(const QString& name) const {
    return entryPath(folder_.storeFolder(), name);
}

QString SettingsStore::slotPath(int n) const {
    if (n < 0 || n > kLastSlot) {
        throw std::out_of_range("no music slot " + std::to_string(n));
    }
    return storeFile(QStringLiteral("Data%1.ini").arg(n));
}

QString SettingsStore::boomPath() const {
    return storeFile(QStringLiteral("Boom.ini"));
}

QString SettingsStore::toodPath() const {
    return storeFile(QStringLiteral("Tood.ini"));
}

void SettingsStore::readStoreValue(const QString& path, QString& target) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw StoreReadError(describeFile(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw StoreReadError(describeFile(path, file.errorString()));
    }
    const std::optional<std::string> field =
        rules::lastFieldOf(std::string_view(bytes.constData(), bytes.size()));
    if (field) {
        target = decodeGbk(QByteArray::fromStdString(*field));
    }
}

void SettingsStore::writeStoreValue(const QString& path, const QString& text) {
    const auto fail = [&](const QFileDevice& file, int cause) {
        const std::string what = describeFile(path, file.errorString());
        if (isFullDisk(file, cause)) {
            throw StoreFullError(path, what);
        }
        throw StoreWriteError(path, what);
    };
    const QByteArray encoded = encodeGbk(text);
    const std::string record =
        rules::recordOf(std::string_view(encoded.constData(), encoded.size()));

    // QSaveFile never falls back to writing the file in place unless asked to, so a folder where
    // no temporary file can be made fails here instead of risking a half-written file.
    // A failure leaves the temporary file to `file`, which removes it as it goes.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        fail(file, errno);
    }
    if (file.write(record.data(), static_cast<qint64>(record.size())) !=
        static_cast<qint64>(record.size())) {
        fail(file, errno);
    }
    // commit() writes out what the file still buffers without checking that it went: on a full
    // disk it would put an empty file in the player's file's place and report success.
    if (!file.flush()) {
        fail(file, errno);
    }
    if (!file.commit()) {
        fail(file, errno);
    }
}

std::int16_t SettingsStore::chosenMusicNumber(const QString& text) {
    // The digits, signs, blanks and point of a number are ASCII; any other character only ends
    // the number, whatever bytes it becomes.
    const QByteArray bytes = text.toUtf8();
    const std::optional<std::int16_t> number =
        rules::chosenMusicNumberOf(std::string_view(bytes.constData(), bytes.size()));
    if (!number) {
        throw StoreReadError("chosen music number out of range: " + bytes.toStdString());
    }
    return *number;
}

void SettingsStore::writeDefaults() const {
    repairValue(slotPath(0), kListHeader);
    for (int n = 1; n <= kLastSlot; ++n) {
        repairValue(slotPath(n), QString());
    }
    repairValue(boomPath(), QStringLiteral("0"));
}

void SettingsStore::repairValue(const QString& path, const QString& text) {
    try {
        writeStoreValue(path, text);
        return;
    } catch (const StoreWriteError&) {
        // What stands in the settings file's place goes, if it holds nothing of the player's: a
        // file nobody may write (the repair replaces its text anyway), or an empty folder.
        const QFileInfo inTheWay(path);
        const bool cleared =
            inTheWay.isDir() && !inTheWay.isSymLink()
                ? QDir(inTheWay.path()).rmdir(inTheWay.fileName())
                : inTheWay.exists() && !inTheWay.isWritable() && QFile::remove(path);
        if (!cleared) {
            throw;
        }
    }
    writeStoreValue(path, text);
}

bool SettingsStore::storeFolderUsable() const {
    if (!QFileInfo(folder_.storeFolder()).isDir()) {
        return false;
    }
    // Spelt exactly: a search for it in another case would list the folder at every start.
    const QString probe = childPath(folder_.storeFolder(), kProbeName.toString());
    QFile::remove(probe); // left by a check that was broken off
    // A temporary file made in the folder and put in place, as every settings write does. It is
    // not flushed to the disk as a settings file is, since it goes again at once: the game's start
    // waits for no disk.
    bool placed = false;
    {
        QTemporaryFile file(probe + QStringLiteral(".XXXXXX"));
        placed = file.open() && file.write("created") == qint64(sizeof "created" - 1) &&
                 file.rename(probe);
        if (placed) {
            file.setAutoRemove(false); // removed here below, which the check includes
        }
    }
    return QFile::remove(probe) && placed;
}

} // namespace quorndel::store
