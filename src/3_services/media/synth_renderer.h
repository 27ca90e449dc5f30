// The synthesizer behind the music device: libfluidsynth's synth with its soundfont, the MIDI
// player of the piece, and the audio output that pulls samples from it.
//
// Samples are made in one place, render(), under one lock, whether the audio output's thread
// or a test pulls them. A play request of the game is carried out there too, between two blocks
// of samples: the piece restarts with the next block, and the player is replaced only while
// nothing renders, which libfluidsynth requires.
//
// Each play gets a fresh player. A finished player of libfluidsynth 2.3 does not start again
// reliably, and a fresh one always begins at the first event with its clock at zero.
//
// The soundfont's samples are loaded as the tunes need them, not all at once: a General MIDI set
// can weigh a hundred megabytes and more, of which a tune plays a few instruments. When a piece
// is set, the instruments it chooses are loaded and held (pinned) for as long as it is the piece,
// so its program changes find them in memory while it plays; a channel the piece does not play
// keeps no instrument. Clearing the piece lets all of them go, and their samples with them.
//
// Loading (the library itself, fluidsynth_library.h, the soundfont and a piece's instruments)
// and the audio output are slow and belong on the worker thread; render() is for the audio
// thread or the test that stands in for it.
#pragma once

#include "playback_state.h"
#include "tune_instruments.h"

#include <QByteArray>
#include <QStringList>
#include <fluidsynth.h>
#include <memory>
#include <mutex>
#include <vector>

namespace quorndel::media {

struct FluidSynthLibrary;
class PulseOutput;

class SynthRenderer {
public:
    static constexpr int kSampleRate = 44100;

    explicit SynthRenderer(PlaybackState& state);
    SynthRenderer(const SynthRenderer&) = delete;
    SynthRenderer& operator=(const SynthRenderer&) = delete;
    ~SynthRenderer(); // stops the audio output and frees the synthesizer

    // Worker thread. Loads libfluidsynth and creates the synthesizer with the first soundfont of
    // the list that exists and loads; once loaded it stays for the next piece. False when the
    // library or every soundfont fails to load.
    bool loadSynth(const QStringList& soundfonts);
    // Starts the first audio output of the list that opens; true when one is running. The
    // output "pulseaudio" is the game's own (pulse_output.h), the others are libfluidsynth's.
    // When none opens and "pulseaudio" is in the list, the game's own output starts all the same
    // and waits for a sound server to answer.
    bool startAudio(const QStringList& drivers);
    // Stops the audio output, if any; returns when its thread has ended.
    void stopAudio();
    // The piece of the open `open`, as the bytes of a checked MIDI file; loads the instruments it
    // chooses, in place of those of the piece before. Call it before the audio output starts,
    // which it would otherwise hold up while the samples load.
    void setPiece(PlaybackId open, const QByteArray& midi);
    // Forgets the piece, cuts every sound, returns the channels to their start-up state, so the
    // next piece begins as the first one did, and lets the piece's instruments go.
    void clearPiece();

    // Writes the next `frames` samples into the two channel buffers, which must hold that many:
    // silence until the synthesizer is loaded.
    void render(int frames, float* left, float* right);

private:
    static int renderForDriver(void* renderer, int frames, int effectCount, float* effects[],
                               int outputCount, float* outputs[]);
    static int onPlayerTick(void* renderer, int tick);

    // Under the render lock.
    void resetChannels();
    void loadInstruments(const TuneInstruments& instruments);
    void holdChannelInstrument(int channel);
    void releaseInstruments();
    void startRequestedPlay();
    void restartPiece(PlaybackId play);
    void deletePlayer();
    void releaseHeldNotes();
    void reportEnd();

    PlaybackState& state_;

    // Touched by the worker only (and the destructor). The library is set before the
    // synthesizer, and is there whenever the synthesizer is.
    const FluidSynthLibrary* fluid_ = nullptr;
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    std::unique_ptr<PulseOutput> pulse_;

    // Guarded by renderMutex_: everything the rendering touches.
    std::mutex renderMutex_;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    QByteArray piece_;
    PlaybackId pieceOpen_ = 0;
    PlaybackId playing_ = 0;
    bool endReported_ = false;
    int totalTicks_ = -1; // the piece's length in ticks, known once the player has read it
    int soundfontId_ = -1;
    struct HeldInstrument {
        int soundfontId;
        int bank;
        int program;
        bool operator==(const HeldInstrument&) const = default;
    };
    std::vector<HeldInstrument> held_; // the piece's instruments, pinned in memory
};

} // namespace quorndel::media
