// The folder the game treats as its own: the folders Store (settings files) and Music (MIDI
// files) lie in it. This is the one place that turns it into paths; the program hands in the
// folder it was started from, tests hand in a temporary folder.
#pragma once

#include <QString>

namespace quorndel::store {

class ProgramFolder {
public:
    // The path is kept in clean form ("a/b/" becomes "a/b"); an empty path means the current
    // folder, so that an empty path can never turn into the root folder's "/Store".
    explicit ProgramFolder(QString path);

    const QString& path() const { return path_; }
    // path + "/Store" and path + "/Music", each found as entryPath() finds it: a folder copied
    // from the classic platform may read STORE or music.
    QString storeFolder() const;
    QString musicFolder() const;

private:
    QString path_;
};

} // namespace quorndel::store
