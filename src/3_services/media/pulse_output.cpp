#include "pulse_output.h"

#include "library_loading.h"

#include <QLibrary>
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

constexpr std::uint32_t kFrameBytes = 2 * sizeof(float);
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);

const PulseSimpleLibrary* pulseSimpleLibrary() {
    static const std::optional<PulseSimpleLibrary> library =
        []() -> std::optional<PulseSimpleLibrary> {
        QLibrary so(QStringLiteral(QUORNDEL_PULSE_SIMPLE_SONAME));
        if (!loadForGood(so)) {
            return std::nullopt;
        }
        PulseSimpleLibrary f{};
        bool found = true;
#define QUORNDEL_PULSE_SIMPLE_FIND(name) found = findFunction(so, #name, f.name) && found;
        QUORNDEL_PULSE_SIMPLE_FUNCTIONS(QUORNDEL_PULSE_SIMPLE_FIND)
#undef QUORNDEL_PULSE_SIMPLE_FIND
        if (!found) {
            return std::nullopt;
        }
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
