#include "recording_media_device.h"

#include "media_commands.h"

namespace quorndel::media {

void RecordingMediaDevice::open(const QString& musicFolder, const QString& name) {
    commands_.append(openCommand(musicFolder, name));
    // A second open under the alias fails and leaves the open piece as it is.
    if (!isOpen_ && openSucceeds_) {
        isOpen_ = true;
    }
}

void RecordingMediaDevice::close() {
    commands_.append(closeCommand());
    isOpen_ = false;
}

QString RecordingMediaDevice::status() {
    commands_.append(statusCommand());
    return isOpen_ ? statusReply_ : notOpenMode();
}

void RecordingMediaDevice::playFromStart() {
    commands_.append(playCommand());
}

} // namespace quorndel::media
