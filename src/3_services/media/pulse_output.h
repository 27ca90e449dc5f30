// The music's output to the desktop's sound server, PulseAudio or PipeWire serving PulseAudio
// clients, through libpulse-simple, loaded by name when the first output starts.
//
// libfluidsynth has a PulseAudio driver of its own, but it asks the server to queue no more than
// one block of samples: a block small enough that a restart is heard soon after it is asked for
// leaves the server a queue so short that a busy machine lets it run dry, and the music drops out.
// Here the two are apart: the samples are made in small blocks, so a play request waits at most
// one of them, and the server keeps a queue several blocks long.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

struct pa_simple;

namespace quorndel::media {

struct PulseSimpleLibrary;

class PulseOutput {
public:
    // Fills both channel buffers with the next `frames` samples.
    using Render = std::function<void(int frames, float* left, float* right)>;

    // Samples made with each call of the render function.
    static constexpr int kBlockFrames = 512;
    // Samples the server keeps queued.
    static constexpr int kQueueFrames = 8192;

    // Connects to the desktop's sound server and starts the thread that renders for it; null
    // when there is no server to connect to, or no libpulse-simple.
    static std::unique_ptr<PulseOutput> start(int sampleRate, Render render);
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;
    ~PulseOutput(); // returns when the thread has ended; what is still queued is dropped

private:
    PulseOutput(const PulseSimpleLibrary& pulse, pa_simple* stream, Render render);
    void run();

    const PulseSimpleLibrary& pulse_;
    pa_simple* stream_;
    Render render_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};

} // namespace quorndel::media
