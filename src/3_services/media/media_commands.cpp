/*
 * Each function builds one command string or mode reply, and every command names the alias through
 * musicAlias().
 */
#include "media_commands.h"

namespace quorndel::media {

QString musicAlias() {
    return QStringLiteral("BackgroundMusic");
}

QString openCommand(const QString& musicFolder, const QString& name) {
    // For folder "Music" and name "rain" this gives "OPEN Music\rain.mid TYPE SEQUENCER ALIAS
    // BackgroundMusic". The separator is always a backslash.
    return QStringLiteral("OPEN ") + musicFolder + u'\\' + name +
           QStringLiteral(".mid TYPE SEQUENCER ALIAS ") + musicAlias();
}

QString closeCommand() {
    return QStringLiteral("CLOSE ") + musicAlias();
}

QString statusCommand() {
    return QStringLiteral("STATUS ") + musicAlias() + QStringLiteral(" MODE");
}

QString playCommand() {
    return QStringLiteral("PLAY ") + musicAlias() + QStringLiteral(" FROM 0");
}

QString notOpenMode() {
    // The empty reply differs from every other mode and means nothing is open.
    return {};
}

QString notReadyMode() {
    return QStringLiteral("not ready");
}

QString stoppedMode() {
    return QStringLiteral("stopped");
}

QString playingMode() {
    return QStringLiteral("playing");
}

// "Stopped" and "STOPPED at end" both read as stopped, but "" and "not ready" do not.
bool readsStopped(const QString& reply) {
    return reply.startsWith(stoppedMode(), Qt::CaseInsensitive);
}

} // namespace quorndel::media
