#include "music_file.h"

#include "3_services/store/entry_lookup.h"
#include "3_services/store/gbk_text.h"

#include <QChar>
#include <QDir>

namespace quorndel::media {
namespace {

bool isSafeTuneName(const QString& name) {
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QStringLiteral(".."))) {
        return false; // ".." alone is caught here too, "." below
    }
    if (name == QStringLiteral(".")) {
        return false;
    }
    for (const QChar c : name) {
        // Control characters include NUL, line breaks, tabs, DEL and the C1 range: none belongs in
        // a file name the player typed, and a line break would split the command.
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<QString> musicFilePath(const QString& musicFolder, const QString& name) {
    if (!isSafeTuneName(name)) {
        return std::nullopt;
    }
    // QDir keeps an empty folder relative ("./<name>.mid"), never the root folder.
    return store::entryPath(QDir(musicFolder).path(), name + QStringLiteral(".mid"));
}

bool canStandInTuneName(char32_t c) {
    // One character at a time, as the box is typed.
    return c != U'"' && store::fitsGbk(QString::fromUcs4(&c, 1));
}

bool isTuneName(const QString& name) {
    const QList<uint> characters = name.toUcs4(); // half of a surrogate pair is none GBK holds
    for (const uint c : characters) {
        if (!canStandInTuneName(c)) {
            return false;
        }
    }
    return isSafeTuneName(name);
}

} // namespace quorndel::media
