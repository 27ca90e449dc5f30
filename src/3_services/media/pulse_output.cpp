/*
 * Plays stereo float samples from a render callback to the desktop's sound server through
 * libpulse-simple, which is loaded at run time the first time an output starts. start() connects,
 * and the constructor starts one thread that runs until the destructor clears running_. That
 * thread alternates between two modes. In playToServer() each blocking write paces the rendering.
 * In keepTimeUntilAServerAnswers() the piece is rendered against the clock and dropped, and a
 * connection is tried every kRetryInterval. stream_ belongs to the thread while it runs, and the
 * destructor frees it only after join().
 */
#include "pulse_output.h"

#include "library_loading.h"

#include <QLibrary>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <pulse/simple.h>
#include <utility>
#include <vector>

namespace quorndel::media {

// The functions of libpulse-simple the output calls, each named once: the table and its lookup
// are both written out from this list, as for libfluidsynth (fluidsynth_library.h).
// clang-format off
#define QUORNDEL_PULSE_SIMPLE_FUNCTIONS(function)                                                  \
    function(pa_simple_new)                                                                        \
    function(pa_simple_write)                                                                      \
    function(pa_simple_free)
// clang-format on

struct PulseSimpleLibrary {
#define QUORNDEL_PULSE_SIMPLE_MEMBER(name) decltype(&::name) name;
    QUORNDEL_PULSE_SIMPLE_FUNCTIONS(QUORNDEL_PULSE_SIMPLE_MEMBER)
#undef QUORNDEL_PULSE_SIMPLE_MEMBER
};

namespace {

// One stereo frame is 8 bytes, so tlength is 8192 × 8 = 65536 bytes and minreq is 512 × 8 = 4096
// bytes.
constexpr std::uint32_t kFrameBytes = 2 * sizeof(float);
// PulseAudio reads (uint32_t)-1 in a buffer attribute as "server default".
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);

const PulseSimpleLibrary* pulseSimpleLibrary() {
    // Built once, thread-safely, by the first caller. A failed load is remembered, so every later
    // start() returns null without trying again.
    static const std::optional<PulseSimpleLibrary> library =
        []() -> std::optional<PulseSimpleLibrary> {
        QLibrary so(QStringLiteral(QUORNDEL_PULSE_SIMPLE_SONAME));
        if (!loadForGood(so)) {
            return std::nullopt;
        }
        PulseSimpleLibrary f{};
        bool found = true;
// findFunction comes before `&& found`, so every function is still looked up after one is missing.
#define QUORNDEL_PULSE_SIMPLE_FIND(name) found = findFunction(so, #name, f.name) && found;
        QUORNDEL_PULSE_SIMPLE_FUNCTIONS(QUORNDEL_PULSE_SIMPLE_FIND)
#undef QUORNDEL_PULSE_SIMPLE_FIND
        if (!found) {
            return std::nullopt;
        }
        return f;
    }();
    // The pointer stays valid for the whole run, and each PulseOutput keeps a reference to it.
    return library ? &*library : nullptr;
}

// A playback stream to the desktop's sound server; null when no server answers.
pa_simple* connectTo(const PulseSimpleLibrary& pulse, int sampleRate) {
    const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE,
                                .rate = static_cast<std::uint32_t>(sampleRate),
                                .channels = 2};
    // The server asks for more as soon as a block's room is free, and starts playing once the
    // queue is full.
    const pa_buffer_attr buffer{.maxlength = kServerChooses,
                                .tlength = PulseOutput::kQueueFrames * kFrameBytes,
                                .prebuf = kServerChooses,
                                .minreq = PulseOutput::kBlockFrames * kFrameBytes,
                                .fragsize = kServerChooses};
    int error = 0;
    // A null return is the only failure signal used here; the error code is not read.
    return pulse.pa_simple_new(nullptr, "quorndel", PA_STREAM_PLAYBACK, nullptr, "Background music",
                               &format, nullptr, &buffer, &error);
}

} // namespace

std::unique_ptr<PulseOutput> PulseOutput::start(int sampleRate, Render render,
                                                WithoutServer withoutServer) {
    const PulseSimpleLibrary* pulse = pulseSimpleLibrary();
    if (pulse == nullptr) {
        return nullptr;
    }
    pa_simple* stream = connectTo(*pulse, sampleRate);
    // With Wait, a missing server still yields an output, built with a null stream, so its thread
    // starts by keeping time.
    if (stream == nullptr && withoutServer == WithoutServer::Fail) {
        return nullptr;
    }
    return std::unique_ptr<PulseOutput>(
        new PulseOutput(*pulse, sampleRate, stream, std::move(render)));
}

PulseOutput::PulseOutput(const PulseSimpleLibrary& pulse, int sampleRate, pa_simple* stream,
                         Render render)
    : pulse_(pulse), sampleRate_(sampleRate), stream_(stream), render_(std::move(render)) {
    // Started last, once every member it reads is set.
    thread_ = std::thread([this] { run(); });
}

PulseOutput::~PulseOutput() {
    {
        std::lock_guard lock(mutex_);
        // Cleared under the mutex, so a thread about to wait in wait_until cannot miss the notify
        // that follows.
        running_ = false;
    }
    stop_.notify_all();
    // The thread waits at most for one block's room in the queue, which the server keeps freeing,
    // or for one attempt to connect.
    thread_.join();
    // Read after join(), when the thread can no longer replace or free the stream.
    if (stream_ != nullptr) {
        pulse_.pa_simple_free(stream_);
    }
}

bool PulseOutput::running() {
    std::lock_guard lock(mutex_);
    return running_;
}

void PulseOutput::run() {
    std::vector<float> left(kBlockFrames);
    std::vector<float> right(kBlockFrames);
    std::vector<float> interleaved(2 * kBlockFrames);
    while (running()) {
        if (stream_ == nullptr) {
            stream_ = keepTimeUntilAServerAnswers(left.data(), right.data());
        } else {
            playToServer(left.data(), right.data(), interleaved.data());
        }
    }
}

void PulseOutput::playToServer(float* left, float* right, float* interleaved) {
    while (running()) {
        render_(kBlockFrames, left, right);
        for (int frame = 0; frame < kBlockFrames; ++frame) {
            interleaved[2 * frame] = left[frame];
            interleaved[2 * frame + 1] = right[frame];
        }
        int error = 0;
        // The write blocks until the server's queue has room, which is what paces this loop.
        if (pulse_.pa_simple_write(stream_, interleaved, kBlockFrames * kFrameBytes, &error) < 0) {
            // The server went away (a write also fails at once on a connection already lost).
            pulse_.pa_simple_free(stream_);
            stream_ = nullptr;
            return;
        }
    }
}

pa_simple* PulseOutput::keepTimeUntilAServerAnswers(float* left, float* right) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point since = Clock::now();
    Clock::time_point nextAttempt = since + kRetryInterval;
    long long kept = 0; // frames rendered since `since`
    std::unique_lock lock(mutex_);
    while (running_) {
        // Unlocked while rendering and connecting, so the destructor can take the mutex meanwhile.
        lock.unlock();
        const Clock::time_point now = Clock::now();
        // Frames the clock says have played. For example, after 250 ms: 250000 × 44100 / 1000000 =
        // 11025 frames. The loop then renders 21 blocks (10752 frames), and the other 273 frames
        // wait for the next turn.
        const long long due =
            std::chrono::duration_cast<std::chrono::microseconds>(now - since).count() *
            sampleRate_ / 1'000'000;
        for (; kept + kBlockFrames <= due; kept += kBlockFrames) {
            render_(kBlockFrames, left, right);
        }
        if (now >= nextAttempt) {
            if (pa_simple* stream = connectTo(pulse_, sampleRate_)) {
                return stream;
            }
            // Measured from after the attempt, since a failed connect can itself take time.
            nextAttempt = Clock::now() + kRetryInterval;
        }
        lock.lock();
        // Wakes at the next attempt or after one time-keeping step, whichever comes first, or at
        // once when the output ends.
        stop_.wait_until(lock, std::min(nextAttempt, now + kTimeKeepingStep),
                         [this] { return !running_; });
    }
    return nullptr;
}

} // namespace quorndel::media
