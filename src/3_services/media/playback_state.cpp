/*
 * A mutex guards every field, so each call is one atomic step. Opens and plays draw ids from the
 * one counter lastId_, so no id repeats.
 */
#include "playback_state.h"

#include "media_commands.h"

namespace quorndel::media {

std::optional<PlaybackId> PlaybackState::open() {
    std::lock_guard lock(mutex_);
    if (open_ != 0) {
        return std::nullopt;
    }
    // Clearing ready_ and play_ makes a fresh open read "not ready" until the worker marks this id
    // ready.
    open_ = ++lastId_;
    ready_ = false;
    play_ = 0;
    return open_;
}

bool PlaybackState::close() {
    std::lock_guard lock(mutex_);
    if (open_ == 0) {
        return false;
    }
    open_ = 0;
    play_ = 0;
    return true;
}

bool PlaybackState::requestPlay() {
    std::lock_guard lock(mutex_);
    if (open_ == 0) {
        return false;
    }
    play_ = ++lastId_;
    return true;
}

QString PlaybackState::mode() const {
    std::lock_guard lock(mutex_);
    if (open_ == 0) {
        return notOpenMode();
    }
    if (!ready_) {
        return notReadyMode();
    }
    // ended_ survives a close, but play ids are new. So after open 1, play 2 ended, close, open 3
    // and play 4, ended_ is still 2 and the mode reads playing until markEnded(4).
    return play_ == 0 || ended_ == play_ ? stoppedMode() : playingMode();
}

bool PlaybackState::isCurrentOpen(PlaybackId id) const {
    std::lock_guard lock(mutex_);
    return open_ == id;
}

void PlaybackState::markReady(PlaybackId id) {
    std::lock_guard lock(mutex_);
    if (open_ == id) {
        ready_ = true;
    }
}

void PlaybackState::markFailed(PlaybackId id) {
    std::lock_guard lock(mutex_);
    if (open_ == id) {
        open_ = 0;
        play_ = 0;
    }
}

PlayRequest PlaybackState::playRequest() const {
    std::lock_guard lock(mutex_);
    return {open_, play_};
}

void PlaybackState::markEnded(PlaybackId play) {
    std::lock_guard lock(mutex_);
    ended_ = play;
}

} // namespace quorndel::media
