// The game's music device on Linux: MIDI pieces played by libfluidsynth through the desktop's
// sound server.
//
// The user-interface thread never waits for the synthesizer. Nothing happens before the first
// open (a game with no tune chosen loads nothing and starts no thread); the first open loads
// libfluidsynth and the soundfont on a worker thread, and until they are loaded the mode reads
// "not ready". An open made while the program starts, before its event loop runs, has the
// worker begin once the loop runs. The audio output runs only while a piece is open, so music
// that is switched off costs no processor time.
#pragma once

#include "media_device.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace quorndel::media {

struct FluidSynthOptions {
    // The first of these that exists and loads is used: Debian's choice of General MIDI
    // soundfont (the best one installed, by its ranking), else the two it usually chooses from.
    // A path in the environment variable QUORNDEL_SOUNDFONT stands in for all three (for the
    // benchmarks, which measure the music with more than one soundfont on one machine).
    QStringList soundfonts = defaultSoundfonts();
    // Tried in order until one starts: the sound servers a desktop offers (PipeWire desktops
    // also serve PulseAudio clients), then the sound card itself. When none starts, the open
    // still succeeds with "pulseaudio" in the list: the piece plays, silently, until a server
    // answers (pulse_output.h); a server that goes away while it plays is waited for too.
    QStringList audioDrivers = defaultAudioDrivers();
    // No audio output at all: the owner pulls the samples with render(), and the piece's time
    // advances with the samples pulled. For tests, which need neither a sound card nor a clock.
    bool offline = false;

    static QStringList defaultSoundfonts();
    static QStringList defaultAudioDrivers();
};

class FluidSynthDevice : public MediaDevice {
public:
    explicit FluidSynthDevice(FluidSynthOptions options = {});
    FluidSynthDevice(const FluidSynthDevice&) = delete;
    FluidSynthDevice& operator=(const FluidSynthDevice&) = delete;
    ~FluidSynthDevice() override; // waits for the worker, then frees the synthesizer

    void open(const QString& musicFolder, const QString& name) override;
    void close() override;
    QString status() override;
    void playFromStart() override;

    // Offline only: the next `frames` samples of each channel, at sampleRate(). Silence while
    // nothing plays, and always with a real audio output (which takes the samples itself).
    void render(int frames, std::vector<float>& left, std::vector<float>& right);
    static int sampleRate();

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace quorndel::media
