// The game's background music device: one MIDI piece open at a time under the alias of
// media_commands.h, played from its beginning on request and polled for its mode. The main
// window's timer makes the endless loop out of these four operations: whenever the mode reads
// stopped (readsStopped()), it plays the piece from the start again.
//
// Every operation returns at once and reports nothing: the game ignores the outcome of its
// music commands, so a failure simply leaves the game silent.
#pragma once

#include "media_commands.h"

#include <QString>

namespace quorndel::media {

class MediaDevice {
public:
    virtual ~MediaDevice() = default;

    // Opens the tune `name` from the game's Music folder, `musicFolder`, as the one device under
    // the alias, without playing it. Fails silently: missing or unplayable file, no soundfont, no
    // audio output, or the alias already open (the piece that is open then goes on unchanged).
    virtual void open(const QString& musicFolder, const QString& name) = 0;

    // Closes the device under the alias; silent when none is open.
    virtual void close() = 0;

    // The mode reply, one of the replies of media_commands.h: notReadyMode() while the
    // synthesizer is still loading, stoppedMode() right after an open and at the end of the
    // piece, playingMode(); notOpenMode() when no device is open.
    virtual QString status() = 0;

    // Plays the open piece from its beginning; silent when none is open.
    virtual void playFromStart() = 0;
};

} // namespace quorndel::media
