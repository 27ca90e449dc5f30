/*
 * A single thread, started lazily, drains a shared queue under one mutex; finish sets a flag that
 * refuses new posts and lets the thread exit once the queue is empty.
 */
#include "background_worker.h"

#include <utility>

namespace quorndel::media {

BackgroundWorker::~BackgroundWorker() {
    finish();
}

void BackgroundWorker::post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (finishing_) {
        return;
    }
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BackgroundWorker::finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return finishing_ || !jobs_.empty(); });
        // Only an empty queue when finishing gets past the wait here.
        if (jobs_.empty()) {
            return; // finishing, and nothing left to do
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the job runs, so post can queue more meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace quorndel::media
