// Where the game keeps its settings and tunes. A game laid out where it was built (or unpacked)
// has its Store folder beside the program and keeps using that folder, as it always has. An
// installed game cannot write beside its program, so each player gets a folder of their own in
// the desktop's data folder, filled on the first start from the shared data the package installs.
#pragma once

#include <QString>

namespace quorndel::app {

// The application id, which also names the per-user folder.
inline constexpr char applicationId[] = "org.quorndel.Quorndel";

// The folder the game should use as its program folder (the one holding Store and Music).
//
// When `programDir` holds a Store folder the game can write (or one it cannot even read, which the
// game then names), `programDir` itself. Otherwise the player's folder
// `dataHome`/org.quorndel.Quorndel: on the first start its Store and Music folders are made and
// filled with the files of `sharedDataDir`/Store and `sharedDataDir`/Music, or with those beside
// the program when its Store can be read but not written (read-only media or a read-only mount). A
// folder the player already has is never touched: no file is overwritten, and none the player
// removed comes back (the game repairs missing settings itself). Each folder appears whole or not
// at all, so a start that is cut short leaves nothing half-filled behind. When the player's folder
// cannot be made, it is returned all the same, and the game then names it in its message about an
// unusable Store.
QString chooseProgramFolder(const QString& programDir, const QString& sharedDataDir,
                            const QString& dataHome);

// The same for the running program: its own folder, the shared data of an installation
// (../share/quorndel from the program's folder) and the desktop's data folder ($XDG_DATA_HOME,
// by default ~/.local/share).
QString chooseProgramFolder();

} // namespace quorndel::app
