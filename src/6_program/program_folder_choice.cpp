#include "program_folder_choice.h"

#include "3_services/store/entry_lookup.h"
#include "3_services/store/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quorndel::app {
namespace {

// Copies the files of `shipped` into a new folder `target`, made whole in a staging folder beside
// it and then renamed into place. Does nothing when `target` exists already: it is the player's.
void seedFolder(const QString& shipped, const QString& target) {
    if (QFileInfo::exists(target)) {
        return;
    }
    const QFileInfo targetInfo(target);
    QTemporaryDir staging(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                          QStringLiteral("-XXXXXX"));
    if (!staging.isValid()) {
        return;
    }
    const QDir from(shipped);
    for (const QString& name : from.entryList(QDir::Files | QDir::Hidden)) {
        const QString copy = staging.filePath(name);
        if (!QFile::copy(from.filePath(name), copy)) {
            return; // the staging folder goes; the next start tries again
        }
        // The shipped files may be read-only; the player's copies are the player's to change.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ReadOwner |
                                        QFileDevice::WriteOwner);
    }
    // A start running at the same moment may have put its folder in place first; then it stays.
    if (QDir().rename(staging.path(), target)) {
        staging.setAutoRemove(false);
    }
}

// Whether the game can keep its settings in `storeFolder`: it can write there, or it cannot even
// read it, and then the game names it rather than start without the player's settings.
bool keepsSettingsIn(const QFileInfo& storeFolder) {
    const bool readable = storeFolder.isReadable() && storeFolder.isExecutable();
    return storeFolder.isWritable() || !readable;
}

} // namespace

QString chooseProgramFolder(const QString& programDir, const QString& sharedDataDir,
                            const QString& dataHome) {
    const store::ProgramFolder beside(programDir);
    const store::ProgramFolder shared(sharedDataDir);
    // An installed game's program lies among the system's programs (/usr/games), a folder that
    // holds no Store of the game's in another letter case and is not listed to look for one.
    const bool installed = QFileInfo(shared.storeFolder()).isDir();
    const QFileInfo besideStore(installed ? store::childPath(programDir, QStringLiteral("Store"))
                                          : beside.storeFolder());
    const bool storeBeside = besideStore.isDir();
    if (storeBeside && keepsSettingsIn(besideStore)) {
        return programDir;
    }
    if (dataHome.isEmpty()) {
        return programDir; // no data folder known: the game names the Store it cannot use
    }
    const QString folder = QDir(dataHome).filePath(QLatin1String(applicationId));
    if (!QDir().mkpath(folder)) {
        return folder;
    }
    // A Store that can be read but not written (a game on read-only media or a read-only mount)
    // fills the player's folder the first time, in place of the installation's data, so the
    // player keeps its list and its chosen tune; it is never written itself.
    const store::ProgramFolder& shipped = storeBeside ? beside : shared;
    const store::ProgramFolder own(folder);
    seedFolder(shipped.storeFolder(), own.storeFolder());
    seedFolder(shipped.musicFolder(), own.musicFolder());
    return folder;
}

QString chooseProgramFolder() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return chooseProgramFolder(
        programDir, QDir::cleanPath(programDir + QStringLiteral("/../share/quorndel")),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace quorndel::app
