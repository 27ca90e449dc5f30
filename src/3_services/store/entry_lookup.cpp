/*
 * Resolves a name in a folder to the path to use: the exact spelling when any entry has it,
 * otherwise the lowest case-insensitive match from a folder listing, otherwise the exact path.
 */
#include "entry_lookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <optional>

namespace quorndel::store {

QString childPath(const QString& folder, const QString& name) {
    // The root folder "/" (or "C:/") already ends in a separator.
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString entryPath(const QString& folder, const QString& name) {
    const QString exact = childPath(folder, name);
    const QFileInfo exactEntry(exact);
    // exists() follows links, so a dangling link is only seen through isSymLink().
    if (exactEntry.exists() || exactEntry.isSymLink()) {
        return exact;
    }
    std::optional<QString> found;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString entry = entries.nextFileInfo().fileName();
        // Keeping the lowest match makes the result independent of listing order.
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (!found || entry < *found)) {
            found = entry;
        }
    }
    return found ? childPath(folder, *found) : exact;
}

} // namespace quorndel::store
