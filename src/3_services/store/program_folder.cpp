/*
 * Keeps the game's folder path and builds the Store and Music folder paths beneath it, both looked
 * up through entryPath().
 */
#include "program_folder.h"

#include "entry_lookup.h"

#include <QDir>
#include <utility>

namespace quorndel::store {

ProgramFolder::ProgramFolder(QString path) : path_(QDir::cleanPath(std::move(path))) {
    if (path_.isEmpty()) {
        path_ = QStringLiteral(".");
    }
}

QString ProgramFolder::storeFolder() const {
    return entryPath(path_, QStringLiteral("Store"));
}

QString ProgramFolder::musicFolder() const {
    return entryPath(path_, QStringLiteral("Music"));
}

} // namespace quorndel::store
