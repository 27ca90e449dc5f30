// What the game can know about its music device, kept in one place for the three threads that
// touch it: the user-interface thread opens, closes, plays and asks for the mode; the worker
// reports when an open is ready or has failed; the thread that renders the audio learns from it
// which play to carry out and reports when the piece has reached its end.
//
// Every open and every play gets an id of its own, never reused, so a late report about an
// earlier open or play can never be mistaken for one about the current one.
#pragma once

#include <QString>
#include <cstdint>
#include <mutex>
#include <optional>

namespace quorndel::media {

using PlaybackId = std::uint64_t; // 0 stands for "none"

// The play the rendering thread should be carrying out: the latest play of the open piece.
struct PlayRequest {
    PlaybackId open = 0;
    PlaybackId play = 0; // 0 while the open piece has not been played yet
};

class PlaybackState {
public:
    // User-interface thread.
    std::optional<PlaybackId> open(); // takes the alias; nothing when it is taken already
    bool close();                     // frees the alias; false when nothing was open
    bool requestPlay();               // false when nothing is open
    QString mode() const;             // the reply to the status query

    // Worker: the open `id` is ready to play, or failed (which frees the alias). Reports about
    // an open that has been closed meanwhile change nothing.
    bool isCurrentOpen(PlaybackId id) const;
    void markReady(PlaybackId id);
    void markFailed(PlaybackId id);

    // Rendering thread.
    PlayRequest playRequest() const;
    void markEnded(PlaybackId play); // the play `play` has passed the piece's last event

private:
    mutable std::mutex mutex_;
    PlaybackId lastId_ = 0;
    PlaybackId open_ = 0;
    bool ready_ = false;
    PlaybackId play_ = 0;
    PlaybackId ended_ = 0;
};

} // namespace quorndel::media
