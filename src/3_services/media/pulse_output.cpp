#include "pulse_output.h"

#include "shared_library.h"

#include <cstdint>
#include <optional>
#include <pulse/simple.h>
#include <utility>
#include <vector>

namespace quorndel::media {

struct PulseSimpleLibrary {
    decltype(&::pa_simple_new) pa_simple_new;
    decltype(&::pa_simple_write) pa_simple_write;
    decltype(&::pa_simple_free) pa_simple_free;
};

namespace {

constexpr std::uint32_t kFrameBytes = 2 * sizeof(float);
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);

const PulseSimpleLibrary* pulseSimpleLibrary() {
    static const std::optional<PulseSimpleLibrary> library =
        []() -> std::optional<PulseSimpleLibrary> {
        SharedLibrary so(QUORNDEL_PULSE_SIMPLE_SONAME);
        PulseSimpleLibrary f{};
        if (!so.find("pa_simple_new", f.pa_simple_new) ||
            !so.find("pa_simple_write", f.pa_simple_write) ||
            !so.find("pa_simple_free", f.pa_simple_free)) {
            return std::nullopt;
        }
        so.keep();
        return f;
    }();
    return library ? &*library : nullptr;
}

} // namespace

std::unique_ptr<PulseOutput> PulseOutput::start(int sampleRate, Render render) {
    const PulseSimpleLibrary* pulse = pulseSimpleLibrary();
    if (pulse == nullptr) {
        return nullptr;
    }
    const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE,
                                .rate = static_cast<std::uint32_t>(sampleRate),
                                .channels = 2};
    // The server asks for more as soon as a block's room is free, and starts playing once the
    // queue is full.
    const pa_buffer_attr buffer{.maxlength = kServerChooses,
                                .tlength = kQueueFrames * kFrameBytes,
                                .prebuf = kServerChooses,
                                .minreq = kBlockFrames * kFrameBytes,
                                .fragsize = kServerChooses};
    int error = 0;
    pa_simple* stream = pulse->pa_simple_new(nullptr, "quorndel", PA_STREAM_PLAYBACK, nullptr,
                                             "Background music", &format, nullptr, &buffer, &error);
    if (stream == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<PulseOutput>(new PulseOutput(*pulse, stream, std::move(render)));
}

PulseOutput::PulseOutput(const PulseSimpleLibrary& pulse, pa_simple* stream, Render render)
    : pulse_(pulse), stream_(stream), render_(std::move(render)) {
    thread_ = std::thread([this] { run(); });
}

PulseOutput::~PulseOutput() {
    running_ = false;
    // The thread waits at most for one block's room in the queue, which the server keeps freeing.
    thread_.join();
    pulse_.pa_simple_free(stream_);
}

void PulseOutput::run() {
    std::vector<float> left(kBlockFrames);
    std::vector<float> right(kBlockFrames);
    std::vector<float> interleaved(2 * kBlockFrames);
    while (running_) {
        render_(kBlockFrames, left.data(), right.data());
        for (int frame = 0; frame < kBlockFrames; ++frame) {
            interleaved[2 * frame] = left[frame];
            interleaved[2 * frame + 1] = right[frame];
        }
        int error = 0;
        if (pulse_.pa_simple_write(stream_, interleaved.data(), kBlockFrames * kFrameBytes,
                                   &error) < 0) {
            return; // the server went away: the music stays silent from here on
        }
    }
}

} // namespace quorndel::media
