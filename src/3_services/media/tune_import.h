// Bringing a MIDI file of the player's into the game's Music folder, as the music settings window
// does with the files dropped on it. The player's files are never overwritten nor written
// through, a copy never stands half-written in the folder, and nothing but a plain file is read.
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
    NotPlayable,         // not a plain file, or not a MIDI file the game can play (RIFF-wrapped
                         // ones are)
    UnsafeName,          // not a name a tune may have (see isTuneName)
    OtherFileOfThatName, // something else stands at <name>.mid in Music (another file, a link, a
                         // folder), or came there while copying: it stays as it is
    DiskFull,            // the disk or the quota is full: nothing was left in Music
    CannotCopy,          // the Music folder did not take the copy
};

// Copies `source` into the game's Music folder, `musicFolder`, as <name>.mid, staged and then put
// in place by a rename that never replaces a file, when it is a plain, playable MIDI file, `name`
// is a tune name, and nothing of that name is there. The name is looked for as the device opens
// tunes (musicFilePath): a JASMINE.MID there is the tune "jasmine" already, the very same one or
// another file of that name.
TuneImport importTune(const QString& musicFolder, const QString& source, const QString& name);

// Puts the finished file `staged` in place as `target` in the same folder, unless something
// already stands there (then `staged` stays as it is): Placed, Taken or Failed.
enum class Publishing { Placed, Taken, Failed };
Publishing publishWithoutReplacing(const QString& staged, const QString& target);

} // namespace quorndel::media
