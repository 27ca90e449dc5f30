// How the game finds a file or folder of its own by name. A player's game folder may come from
// the classic platform, whose file systems ignore letter case: there the game's Music\jasmine.mid
// opens JASMINE.MID, and a folder copied off a CD or a FAT disk may read STORE or DATA1.INI. Here
// the same name finds the same entry, and a file found this way is written back under the name it
// already has, never as a second file beside it.
#pragma once

#include <QString>

namespace quorndel::store {

// `name` in `folder`, exactly as given: folder + "/" + name ("/" + name in the root folder).
QString childPath(const QString& folder, const QString& name);

// The path of the entry `name` in `folder`, as the game reads and writes it:
// - childPath(folder, name) when an entry of exactly that name is there, of any kind (a dangling
//   link too): an exact match always wins, so two entries that differ only in case each stay
//   reachable by their own spelling;
// - else the entry whose name matches `name` when letter case is ignored, by the toolkit's
//   comparison, which folds the case of more than ASCII letters. When several match, the first of
//   them by character codes, which puts upper case before lower case: "JASMINE.MID" before
//   "Jasmine.mid", the spelling of an old disk's short names, whatever order the folder lists;
// - else childPath(folder, name), where a new entry of that name goes.
// The folder is listed only when the exact name is missing.
QString entryPath(const QString& folder, const QString& name);

} // namespace quorndel::store
