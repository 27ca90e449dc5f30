// Bringing a MIDI file of the player's into the game's Music folder, as the music settings window
// does with the files dropped on it. The player's files are never overwritten, and a copy never
// stands half-written in the folder.
#pragma once

#include <QString>

namespace quorndel::media {

// Whether the file's name ends as a MIDI file's does: .mid, .midi, .rmi or .kar, in any case.
bool hasMidiFileName(const QString& path);

// The tune name a file would get in the music list: its file name without the extension.
QString tuneNameOf(const QString& path);

enum class TuneImport {
    Copied,              // now in Music as <name>.mid
    AlreadyThere,        // the very same file was in Music already
    NotPlayable,         // not a MIDI file the game can play (RIFF-wrapped ones are)
    UnsafeName,          // not a name a tune may have (see musicFilePath)
    OtherFileOfThatName, // a different file of that name is in Music: it stays as it is
    CannotCopy,          // the Music folder did not take the copy
};

// Copies `source` into the game's Music folder, `musicFolder`, as <name>.mid, staged and renamed
// into place, when it is a playable MIDI file, `name` is a safe tune name, and no other file of
// that name is there.
TuneImport importTune(const QString& musicFolder, const QString& source, const QString& name);

} // namespace quorndel::media
