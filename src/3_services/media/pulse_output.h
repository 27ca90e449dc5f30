// The music's output to the desktop's sound server, PulseAudio or PipeWire serving PulseAudio
// clients, through libpulse-simple, loaded by name when the first output starts.
//
// libfluidsynth has a PulseAudio driver of its own, but it asks the server to queue no more than
// one block of samples: a block small enough that a restart is heard soon after it is asked for
// leaves the server a queue so short that a busy machine lets it run dry, and the music drops out.
// Here the two are apart: the samples are made in small blocks, so a play request waits at most
// one of them, and the server keeps a queue several blocks long.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct pa_simple;

namespace quorndel::media {

struct PulseSimpleLibrary;

// A sound server can go away while the music plays (a desktop update restarts it, it crashes) and
// may not be there yet when the first tune opens (a session whose audio comes up late). While no
// server answers, the output asks again every kRetryInterval, and meanwhile keeps the piece's time
// by rendering it in real time into nowhere, so the piece ends and the game's loop starts it again
// as it would be heard; once a server answers, the music is heard again from where it has got to.
class PulseOutput {
public:
    // Fills both channel buffers with the next `frames` samples.
    using Render = std::function<void(int frames, float* left, float* right)>;

    // Samples made with each call of the render function.
    static constexpr int kBlockFrames = 512;
    // Samples the server keeps queued.
    static constexpr int kQueueFrames = 8192;
    // How often a server that has gone, or has not come yet, is asked for again: a returning
    // server is heard within about this long, and an absent one costs a connection attempt.
    static constexpr std::chrono::milliseconds kRetryInterval{500};
    // While no server answers, the piece is rendered this much at a time.
    static constexpr std::chrono::milliseconds kTimeKeepingStep{100};

    enum class WithoutServer {
        Fail, // null when no server answers now, so the caller can turn to another output
        Wait, // the output starts all the same and waits for a server
    };

    // Connects to the desktop's sound server and starts the thread that renders for it. Null
    // without libpulse-simple, and when no server answers and `withoutServer` says Fail.
    static std::unique_ptr<PulseOutput> start(int sampleRate, Render render,
                                              WithoutServer withoutServer);
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;
    ~PulseOutput(); // returns when the thread has ended; what is still queued is dropped

private:
    PulseOutput(const PulseSimpleLibrary& pulse, int sampleRate, pa_simple* stream, Render render);
    void run();
    // Renders for the server until it goes away or the output ends.
    void playToServer(float* left, float* right, float* interleaved);
    // Renders in real time, dropping what it renders, and asks for a server every
    // kRetryInterval; the server's stream once one answers, null when the output ends first.
    pa_simple* keepTimeUntilAServerAnswers(float* left, float* right);
    bool running();

    const PulseSimpleLibrary& pulse_;
    const int sampleRate_;
    pa_simple* stream_; // null while no server answers; the thread's own once it runs
    Render render_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool running_ = true; // guarded by mutex_
    std::thread thread_;
};

} // namespace quorndel::media
