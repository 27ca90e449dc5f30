// Runs jobs one after another on a thread of its own, so that slow work (loading a soundfont,
// starting or stopping the audio output) never holds up the caller. The thread starts with the
// first job: a worker that is never given one costs nothing.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quorndel::media {

class BackgroundWorker {
public:
    BackgroundWorker() = default;
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;
    ~BackgroundWorker(); // finish()

    // Queues a job; jobs run in the order they were posted.
    void post(std::function<void()> job);

    // Runs the jobs still queued, then ends the thread. Jobs posted afterwards are dropped.
    void finish();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool finishing_ = false;
    std::thread thread_;
};

} // namespace quorndel::media
