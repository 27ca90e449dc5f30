// Where the file of a tune lies. The name comes from the player's music list, so it is checked
// before it becomes a path: every way of opening a tune goes through here.
#pragma once

#include <QString>
#include <optional>

namespace quorndel::media {

// The path of the tune `name` in the game's Music folder, `musicFolder`:
// musicFolder + "/" + name + ".mid". Nothing when the name could reach outside the
// Music folder or change what the open command says: an empty name, a '/' or '\', the names
// "." and "..", any "..", an absolute path, a NUL or any other control character.
std::optional<QString> musicFilePath(const QString& musicFolder, const QString& name);

} // namespace quorndel::media
