// Where the file of a tune lies. The name comes from the player's music list, so it is checked
// before it becomes a path: every way of opening a tune goes through here.
#pragma once

#include <QString>
#include <optional>

namespace quorndel::media {

// The path of the tune `name` in the game's Music folder, `musicFolder`:
// musicFolder + "/" + name + ".mid", or where that file is missing, the one whose name matches it
// when letter case is ignored, as store::entryPath() finds it (JASMINE.MID for "jasmine"). Nothing
// when the name could reach outside the Music folder or change what the open command says: an
// empty name, a '/' or '\', the names "." and "..", any "..", an absolute path, a NUL or any
// other control character.
std::optional<QString> musicFilePath(const QString& musicFolder, const QString& name);

// Whether the character `c` (a code point) can stand in a tune's name: the music list keeps it as
// it is shown, since GBK holds it and it is no double quote, which would end the name's field in
// its settings file. The music settings window's box takes no other character.
bool canStandInTuneName(char32_t c);

// Whether `name` can be a new tune's name, as a file dropped into the game gets one: every
// character can stand in a tune's name (above), and musicFilePath takes it.
bool isTuneName(const QString& name);

} // namespace quorndel::media
