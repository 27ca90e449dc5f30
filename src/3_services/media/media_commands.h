// The words of the game's music device: the four commands it understands on its one alias, the
// mode replies of its status query, and how the game reads a reply. This file is their one home:
// the devices answer with these replies, and the game and the tests read them only through the
// functions below. A backend that drives a synthesizer directly carries out the same four
// operations by other means, and the recording stand-in of the tests writes down what the game
// asked for in these words.
#pragma once

#include <QString>

namespace quorndel::media {

// The one name under which the background music is ever open.
QString musicAlias(); // "BackgroundMusic"

// "OPEN <musicFolder>\<name>.mid TYPE SEQUENCER ALIAS BackgroundMusic". Folder and name go in as
// they are, without quotes: the command is the game's record of what it asked for.
QString openCommand(const QString& musicFolder, const QString& name);
QString closeCommand();  // "CLOSE BackgroundMusic"
QString statusCommand(); // "STATUS BackgroundMusic MODE"
QString playCommand();   // "PLAY BackgroundMusic FROM 0"

// Replies to the status query.
QString notOpenMode();  // "": no device is open under the alias
QString notReadyMode(); // "not ready": the synthesizer is still being set up
QString stoppedMode();  // "stopped": just opened, or the piece has come to its end
QString playingMode();  // "playing"

// How the game's music loop reads a reply: as stopped when it begins with "stopped" in any
// letter case (its first seven characters read "STOPPED" once upper-cased).
bool readsStopped(const QString& reply);

} // namespace quorndel::media
