#include "program_folder.h"

#include <QDir>
#include <utility>

namespace quorndel::store {
namespace {

// A folder inside the given one; the root folder "/" (or "C:/") already ends in a separator.
QString childOf(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

ProgramFolder::ProgramFolder(QString path) : path_(QDir::cleanPath(std::move(path))) {
    if (path_.isEmpty()) {
        path_ = QStringLiteral(".");
    }
}

QString ProgramFolder::storeFolder() const {
    return childOf(path_, QStringLiteral("Store"));
}

QString ProgramFolder::musicFolder() const {
    return childOf(path_, QStringLiteral("Music"));
}

} // namespace quorndel::store
