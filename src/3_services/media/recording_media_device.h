// A music device for tests of the game's windows: it plays nothing and writes down every
// operation as the command the game sent, in the words of media_commands.h. It keeps the rule
// of the real device that only one piece is open under the alias at a time.
#pragma once

#include "media_commands.h"
#include "media_device.h"

#include <QString>
#include <QStringList>

namespace quorndel::media {

class RecordingMediaDevice : public MediaDevice {
public:
    void open(const QString& musicFolder, const QString& name) override;
    void close() override;
    QString status() override;
    void playFromStart() override;

    // Every command in the order the game sent it, status queries included.
    const QStringList& commands() const { return commands_; }
    void clearCommands() { commands_.clear(); }

    // The reply to a status query while a piece is open (stoppedMode() unless set otherwise).
    void setStatusReply(const QString& reply) { statusReply_ = reply; }

    // False makes every open fail, as for a missing file or a machine without sound.
    void setOpenSucceeds(bool succeeds) { openSucceeds_ = succeeds; }

    bool isOpen() const { return isOpen_; }

private:
    QStringList commands_;
    QString statusReply_ = stoppedMode();
    bool openSucceeds_ = true;
    bool isOpen_ = false;
};

} // namespace quorndel::media
