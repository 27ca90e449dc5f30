// Waiting for a music device to settle after an open: the synthesizer loads on a worker, and the
// mode reads "not ready" until it has, or until the open has failed.
#pragma once

#include "3_services/media/media_commands.h"
#include "3_services/media/media_device.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <thread>

namespace quorndel::media::testing {

// The modes read from the moment of an open until the device has settled (it no longer reads
// "not ready"), each change written down once. A device still loading after a minute is left
// as it is, its last mode "not ready".
inline QStringList modesUntilSettled(MediaDevice& device) {
    QStringList seen{device.status()};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (seen.last() == notReadyMode() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const QString mode = device.status();
        if (mode != seen.last()) {
            seen.append(mode);
        }
    }
    return seen;
}

// The mode the device settles in after an open.
inline QString settledMode(MediaDevice& device) {
    return modesUntilSettled(device).last();
}

} // namespace quorndel::media::testing
