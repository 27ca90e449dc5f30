#include "synth_renderer.h"

#include "fluidsynth_library.h"
#include "pulse_output.h"

#include <QFile>
#include <QFileInfo>

namespace quorndel::media {
namespace {

constexpr int kSustainPedal = 64;
constexpr int kSostenutoPedal = 66;
constexpr int kResetAllControllers = 121;

// The game writes no log, and a missing sound card is not worth a word on the console.
void silenceLibraryLog(const FluidSynthLibrary& fluid) {
    static std::once_flag once;
    std::call_once(once, [&fluid] {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid.fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

fluid_settings_t* newSettings(const FluidSynthLibrary& fluid) {
    fluid_settings_t* settings = fluid.new_fluid_settings();
    if (settings == nullptr) {
        return nullptr;
    }
    fluid.fluid_settings_setnum(settings, "synth.sample-rate", SynthRenderer::kSampleRate);
    // The player's clock is the count of rendered samples, so the piece keeps time with what is
    // heard, and a test that renders offline gets the same timing as the sound card would.
    fluid.fluid_settings_setstr(settings, "player.timing-source", "sample");
    // The player must not reset the synthesizer when a piece ends: a restart sets its own state.
    fluid.fluid_settings_setint(settings, "player.reset-synth", 0);
    // Louder than the library's quiet default of 0.2, still background music: the game's tunes
    // peak about 15 dB below full scale, which leaves room for a player's own, fuller pieces.
    fluid.fluid_settings_setnum(settings, "synth.gain", 0.5);
    // Background music needs no pinned memory, and a desktop session may not grant it.
    fluid.fluid_settings_setint(settings, "synth.lock-memory", 0);
    // Samples are loaded by instrument as the pieces choose them, not the whole soundfont.
    fluid.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // For libfluidsynth's own outputs (the game's PulseAudio output has sizes of its own): blocks
    // of 1024 samples (23 ms), at most four of them buffered: few wake-ups of the audio thread,
    // and a restart still heard well within a tick of the game's music timer.
    fluid.fluid_settings_setint(settings, "audio.period-size", 1024);
    fluid.fluid_settings_setint(settings, "audio.periods", 4);
    return settings;
}

// The id of the first soundfont of the list that loads, or FLUID_FAILED. No channel chooses an
// instrument of it yet, so none of its samples are loaded.
int loadFirstSoundfont(const FluidSynthLibrary& fluid, fluid_synth_t* synth,
                       const QStringList& soundfonts) {
    for (const QString& path : soundfonts) {
        if (QFileInfo(path).isFile()) {
            const int id = fluid.fluid_synth_sfload(synth, QFile::encodeName(path).constData(), 0);
            if (id != FLUID_FAILED) {
                return id;
            }
        }
    }
    return FLUID_FAILED;
}

} // namespace

SynthRenderer::SynthRenderer(PlaybackState& state) : state_(state) {}

SynthRenderer::~SynthRenderer() {
    stopAudio();
    std::lock_guard lock(renderMutex_);
    deletePlayer();
    if (synth_ != nullptr) {
        fluid_->delete_fluid_synth(synth_);
    }
    if (settings_ != nullptr) {
        fluid_->delete_fluid_settings(settings_);
    }
}

bool SynthRenderer::loadSynth(const QStringList& soundfonts) {
    if (settings_ != nullptr) {
        return true; // loaded by an earlier open
    }
    fluid_ = fluidSynthLibrary();
    if (fluid_ == nullptr) {
        return false;
    }
    silenceLibraryLog(*fluid_);
    fluid_settings_t* settings = newSettings(*fluid_);
    if (settings == nullptr) {
        return false;
    }
    fluid_synth_t* synth = fluid_->new_fluid_synth(settings);
    const int soundfontId =
        synth != nullptr ? loadFirstSoundfont(*fluid_, synth, soundfonts) : FLUID_FAILED;
    if (soundfontId == FLUID_FAILED) {
        if (synth != nullptr) {
            fluid_->delete_fluid_synth(synth);
        }
        fluid_->delete_fluid_settings(settings);
        return false;
    }
    std::lock_guard lock(renderMutex_);
    settings_ = settings;
    synth_ = synth;
    soundfontId_ = soundfontId;
    return true;
}

bool SynthRenderer::startAudio(const QStringList& drivers) {
    if (driver_ != nullptr || pulse_ != nullptr) {
        return true;
    }
    if (settings_ == nullptr) {
        return false;
    }
    const auto renderForPulse = [this](int frames, float* left, float* right) {
        render(frames, left, right);
    };
    const QLatin1String pulse("pulseaudio");
    for (const QString& name : drivers) {
        if (name == pulse) {
            pulse_ =
                PulseOutput::start(kSampleRate, renderForPulse, PulseOutput::WithoutServer::Fail);
            if (pulse_ != nullptr) {
                return true;
            }
            continue;
        }
        fluid_->fluid_settings_setstr(settings_, "audio.driver", name.toUtf8().constData());
        driver_ = fluid_->new_fluid_audio_driver2(settings_, &SynthRenderer::renderForDriver, this);
        if (driver_ != nullptr) {
            return true;
        }
    }
    // No output opens now, yet the desktop's sound server may only be late: the game's own output
    // then plays as soon as one answers, and keeps the piece's time until it does.
    if (drivers.contains(pulse)) {
        pulse_ = PulseOutput::start(kSampleRate, renderForPulse, PulseOutput::WithoutServer::Wait);
    }
    return pulse_ != nullptr;
}

void SynthRenderer::stopAudio() {
    // Not under the render lock: the audio thread may be waiting for it, and ending an output
    // waits for that thread to end.
    pulse_.reset();
    if (driver_ != nullptr) {
        fluid_->delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
}

void SynthRenderer::setPiece(PlaybackId open, const QByteArray& midi) {
    const TuneInstruments instruments = tuneInstruments(midi);
    std::lock_guard lock(renderMutex_);
    if (synth_ != nullptr) {
        releaseInstruments();
        loadInstruments(instruments);
    }
    piece_ = midi;
    pieceOpen_ = open;
}

void SynthRenderer::clearPiece() {
    std::lock_guard lock(renderMutex_);
    deletePlayer();
    if (synth_ != nullptr) {
        releaseInstruments();
    }
    piece_.clear();
    pieceOpen_ = 0;
    playing_ = 0;
}

void SynthRenderer::render(int frames, float* left, float* right) {
    // The synthesizer adds to what the buffers hold, and not every audio output hands them over
    // cleared.
    std::fill_n(left, frames, 0.0f);
    std::fill_n(right, frames, 0.0f);
    std::lock_guard lock(renderMutex_);
    if (synth_ == nullptr) {
        return;
    }
    startRequestedPlay();
    // The reverb and chorus are mixed into the two channels rather than kept apart.
    float* effects[] = {left, right, left, right};
    float* dry[] = {left, right};
    fluid_->fluid_synth_process(synth_, frames, 4, effects, 2, dry);
    if (player_ != nullptr && fluid_->fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
        reportEnd(); // a player that could not read the piece ends without a tick
    }
}

int SynthRenderer::renderForDriver(void* renderer, int frames, int /*effectCount*/,
                                   float* /*effects*/[], int outputCount, float* outputs[]) {
    if (outputCount < 2) {
        return FLUID_FAILED;
    }
    static_cast<SynthRenderer*>(renderer)->render(frames, outputs[0], outputs[1]);
    return FLUID_OK;
}

int SynthRenderer::onPlayerTick(void* renderer, int tick) {
    // Called inside render(), under its lock. The piece ends at its last event, the end of its
    // longest track: the player itself only reports its end once the last notes have faded,
    // which would leave a gap in the loop.
    auto* self = static_cast<SynthRenderer*>(renderer);
    if (self->totalTicks_ < 0) {
        self->totalTicks_ = self->fluid_->fluid_player_get_total_ticks(self->player_);
    }
    if (tick >= self->totalTicks_) {
        self->reportEnd();
    }
    return FLUID_OK;
}

void SynthRenderer::startRequestedPlay() {
    const PlayRequest request = state_.playRequest();
    if (request.play != 0 && request.play != playing_ && request.open == pieceOpen_ &&
        !piece_.isEmpty()) {
        restartPiece(request.play);
    }
}

void SynthRenderer::restartPiece(PlaybackId play) {
    deletePlayer();
    releaseHeldNotes();
    playing_ = play;
    endReported_ = false;
    totalTicks_ = -1;
    player_ = fluid_->new_fluid_player(synth_);
    if (player_ == nullptr ||
        fluid_->fluid_player_add_mem(player_, piece_.constData(),
                                     static_cast<size_t>(piece_.size())) != FLUID_OK) {
        reportEnd();
        return;
    }
    fluid_->fluid_player_set_tick_callback(player_, &SynthRenderer::onPlayerTick, this);
    fluid_->fluid_player_play(player_);
}

void SynthRenderer::deletePlayer() {
    if (player_ != nullptr) {
        fluid_->delete_fluid_player(player_);
        player_ = nullptr;
    }
}

void SynthRenderer::releaseHeldNotes() {
    // Notes still sounding from the last pass (a held pedal, a note without its note-off) are
    // let go, so that a restart never stacks notes that hang on. They fade as released notes do.
    const int channels = fluid_->fluid_synth_count_midi_channels(synth_);
    for (int channel = 0; channel < channels; ++channel) {
        fluid_->fluid_synth_cc(synth_, channel, kSustainPedal, 0);
        fluid_->fluid_synth_cc(synth_, channel, kSostenutoPedal, 0);
        fluid_->fluid_synth_all_notes_off(synth_, channel);
        fluid_->fluid_synth_cc(synth_, channel, kResetAllControllers, 0);
    }
}

void SynthRenderer::reportEnd() {
    if (!endReported_) {
        endReported_ = true;
        state_.markEnded(playing_);
    }
}

} // namespace quorndel::media
