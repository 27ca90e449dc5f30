#include "fluidsynth_device.h"

#include "background_worker.h"
#include "midi_file_check.h"
#include "music_file.h"
#include "playback_state.h"
#include "synth_renderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <functional>
#include <utility>

namespace quorndel::media {
namespace {

// No tune of the game comes near this; a larger file named .mid is taken for something else
// rather than read whole.
constexpr qint64 kLargestTune = 8 * 1024 * 1024;

// The standard MIDI file of the tune at `path` (unwrapped, when it came wrapped in RIFF) when the
// synthesizer can play it; empty if not.
QByteArray readTune(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestTune) {
        return {};
    }
    QByteArray midi = standardMidiFileOf(file.read(kLargestTune));
    return isPlayableMidi(midi) ? midi : QByteArray();
}

} // namespace

QStringList FluidSynthOptions::defaultSoundfonts() {
    const QString chosen = qEnvironmentVariable("QUORNDEL_SOUNDFONT");
    if (!chosen.isEmpty()) {
        return {chosen};
    }
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")};
}

QStringList FluidSynthOptions::defaultAudioDrivers() {
    return {QStringLiteral("pulseaudio"), QStringLiteral("pipewire"), QStringLiteral("alsa")};
}

// The renderer and the worker refer to the state, so all three live and die together; the
// worker is declared last so that it is finished before the others go.
struct FluidSynthDevice::Engine {
    explicit Engine(FluidSynthOptions chosen) : options(std::move(chosen)), renderer(state) {}

    // Worker: everything slow that an open needs before the piece can play.
    void prepare(PlaybackId open, const QByteArray& midi) {
        if (!state.isCurrentOpen(open)) {
            return; // closed again before the worker came to it
        }
        if (!renderer.loadSynth(options.soundfonts)) {
            state.markFailed(open);
            return;
        }
        // The piece's instruments load before the audio output starts, which would otherwise
        // wait for them in the middle of its samples.
        renderer.setPiece(open, midi);
        if (!options.offline && !renderer.startAudio(options.audioDrivers)) {
            renderer.clearPiece(); // nothing plays it: its instruments go again
            state.markFailed(open);
            return;
        }
        state.markReady(open);
    }

    // Worker: no sound, and no audio thread, while nothing is open.
    void shutDown() {
        renderer.stopAudio();
        renderer.clearPiece();
    }

    // Posts the work of an open to the worker. An open that comes while the program is still
    // starting (on the thread of its event loop, which has not run yet) waits for the loop: the
    // synthesizer library and its soundfont then load once the windows are up, instead of
    // competing with building them. The wait is dropped with the device.
    void postOpen(std::function<void()> job) {
        const QCoreApplication* application = QCoreApplication::instance();
        if (application != nullptr && application->thread() == QThread::currentThread() &&
            QThread::currentThread()->loopLevel() == 0) {
            QMetaObject::invokeMethod(
                &startingUp, [this, job] { worker.post(job); }, Qt::QueuedConnection);
        } else {
            worker.post(std::move(job));
        }
    }

    FluidSynthOptions options;
    PlaybackState state;
    SynthRenderer renderer;
    QObject startingUp; // the receiver of opens that wait for the event loop
    BackgroundWorker worker;
};

FluidSynthDevice::FluidSynthDevice(FluidSynthOptions options)
    : engine_(std::make_unique<Engine>(std::move(options))) {}

FluidSynthDevice::~FluidSynthDevice() {
    engine_->worker.finish();
}

void FluidSynthDevice::open(const QString& musicFolder, const QString& name) {
    const std::optional<QString> path = musicFilePath(musicFolder, name);
    if (!path) {
        return;
    }
    const std::optional<PlaybackId> open = engine_->state.open();
    if (!open) {
        return; // the alias is taken: the piece that is open goes on
    }
    // A tune is a few kilobytes: reading and checking it here lets a missing or damaged file
    // fail the open at once, without ever loading the synthesizer for it.
    const QByteArray midi = readTune(*path);
    if (midi.isEmpty()) {
        engine_->state.markFailed(*open);
        return;
    }
    Engine* engine = engine_.get();
    engine->postOpen([engine, id = *open, midi] { engine->prepare(id, midi); });
}

void FluidSynthDevice::close() {
    if (engine_->state.close()) {
        Engine* engine = engine_.get();
        engine->worker.post([engine] { engine->shutDown(); });
    }
}

QString FluidSynthDevice::status() {
    return engine_->state.mode();
}

void FluidSynthDevice::playFromStart() {
    // The rendering picks the request up before its next block of samples.
    engine_->state.requestPlay();
}

void FluidSynthDevice::render(int frames, std::vector<float>& left, std::vector<float>& right) {
    const auto size = static_cast<std::size_t>(std::max(frames, 0));
    left.assign(size, 0.0f);
    right.assign(size, 0.0f);
    if (engine_->options.offline && frames > 0) {
        engine_->renderer.render(frames, left.data(), right.data());
    }
}

int FluidSynthDevice::sampleRate() {
    return SynthRenderer::kSampleRate;
}

} // namespace quorndel::media
