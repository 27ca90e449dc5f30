// The libfluidsynth backend with real synthesis. The device runs offline: the test pulls the
// samples as a sound card would, so the piece's time is the count of samples rendered and every
// duration below is measured in rendered sample time, not on the clock.
#include "3_services/media/fluidsynth_device.h"
#include "3_services/media/media_commands.h"
#include "device_settling.h"
#include "midi_fixture.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <malloc.h>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define QUORNDEL_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORNDEL_ADDRESS_SANITIZER
#endif
#endif
#ifdef QUORNDEL_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace quorndel::media {
namespace {

using testing::kTicksPerQuarter;
using testing::kTicksPerSecond;
using testing::midiFile;
using testing::modesUntilSettled;
using testing::oneSecondPiece;
using testing::TestPiece;

constexpr int kBlock = 64; // the synthesizer's own block: the finest step of the player's clock
const QString kTune = QString::fromUtf8("茉莉花"); // a Chinese name, as the game's tunes have

long long frames(double seconds) {
    return std::llround(seconds * FluidSynthDevice::sampleRate());
}

// What the synthesizer gives out when nothing sounds: not exact zeros, as its reverb keeps a
// faint offset against denormal numbers, but far below anything heard (-100 dB).
constexpr double kSilence = 1e-5;

// The music timer's tick: a piece must read "stopped" within one tick of its last event.
const long long kOneTick = frames(0.123);

FluidSynthOptions offline() {
    FluidSynthOptions options;
    options.offline = true;
    return options;
}

// A Music folder of the test's own.
class MusicFolder {
public:
    MusicFolder() { QDir(dir_.path()).mkdir("Music"); }
    QString path() const { return dir_.filePath("Music"); }
    void add(const QString& name, const QByteArray& bytes) { addFile(name + ".mid", bytes); }
    void addFile(const QString& fileName, const QByteArray& bytes) {
        QFile file(dir_.filePath("Music/" + fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir dir_;
};

// Pulls samples block by block, as the audio output would, and keeps the count.
class Listener {
public:
    explicit Listener(FluidSynthDevice& device) : device_(device) {}

    long long rendered() const { return rendered_; }

    // Renders `count` frames; returns their root-mean-square level over both channels.
    double level(long long count) {
        double sum = 0;
        for (long long done = 0; done < count; done += kBlock) {
            const int block = static_cast<int>(std::min<long long>(kBlock, count - done));
            device_.render(block, left_, right_);
            rendered_ += block;
            for (int i = 0; i < block; ++i) {
                sum += double(left_[i]) * left_[i] + double(right_[i]) * right_[i];
            }
        }
        return count > 0 ? std::sqrt(sum / (2.0 * count)) : 0.0;
    }

    // Renders until the mode is no longer `mode`, at most `limit` frames; returns the frames
    // rendered meanwhile, measured from the start of the call.
    long long untilModeLeaves(const QString& mode, long long limit) {
        const long long start = rendered_;
        while (device_.status() == mode && rendered_ - start < limit) {
            level(kBlock);
        }
        return rendered_ - start;
    }

    // Renders until a whole block is silent, at most `limit` frames of it, giving the worker
    // real time to act between blocks. True once silent.
    bool untilSilent(long long limit) {
        for (long long done = 0; done < limit; done += kBlock) {
            if (level(kBlock) < kSilence) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

private:
    FluidSynthDevice& device_;
    std::vector<float> left_;
    std::vector<float> right_;
    long long rendered_ = 0;
};

// An environment variable set for as long as the object lives, then as it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class FluidSynthDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        bool anySoundfont = false;
        for (const QString& path : FluidSynthOptions::defaultSoundfonts()) {
            anySoundfont = anySoundfont || QFile::exists(path);
        }
        ASSERT_TRUE(anySoundfont) << "these tests play through an installed General MIDI "
                                     "soundfont (Debian: timgm6mb-soundfont)";
        folder_.add(kTune, midiFile(oneSecondPiece()));
    }

    // Opens `name` and waits until the soundfont is loaded.
    void openAndSettle(FluidSynthDevice& device, const QString& name) {
        device.open(folder_.path(), name);
        ASSERT_EQ(modesUntilSettled(device).last(), stoppedMode());
    }

    MusicFolder folder_;
};

TEST_F(FluidSynthDeviceTest, ModeRunsFromNotReadyToStoppedAndEndsAtTheLastEvent) {
    FluidSynthDevice device(offline());
    Listener listener(device);
    device.open(folder_.path(), kTune);
    // Never "stopped" before the synthesizer can play: the game would send its play too early.
    EXPECT_EQ(modesUntilSettled(device), QStringList({notReadyMode(), stoppedMode()}));
    EXPECT_LT(listener.level(frames(0.2)), kSilence) << "an open piece waits for its play";
    EXPECT_EQ(device.status(), stoppedMode());

    const long long playedAt = listener.rendered();
    device.playFromStart();
    EXPECT_EQ(device.status(), playingMode());
    EXPECT_GT(listener.level(frames(0.4)), 0.005) << "the piece sounds while it plays";
    EXPECT_EQ(device.status(), playingMode());

    const long long end = frames(1.0); // the second note's release, the piece's last event
    listener.untilModeLeaves(playingMode(), frames(5));
    const long long stoppedAt = listener.rendered() - playedAt;
    EXPECT_EQ(device.status(), stoppedMode());
    EXPECT_GE(stoppedAt, end - kBlock) << "not before the last event";
    EXPECT_LE(stoppedAt, end + kOneTick) << "within one tick of the last event, not after the "
                                            "notes have faded";
}

TEST_F(FluidSynthDeviceTest, ARiffWrappedTuneNamedMidSoundsAsTheFileItWraps) {
    folder_.add("wrapped", testing::riff("RMID", {{"data", midiFile(oneSecondPiece())}}));
    double levels[2] = {};
    long long lengths[2] = {};
    for (const int wrapped : {0, 1}) {
        FluidSynthDevice device(offline());
        Listener listener(device);
        ASSERT_NO_FATAL_FAILURE(openAndSettle(device, wrapped ? QStringLiteral("wrapped") : kTune));
        device.playFromStart();
        levels[wrapped] = listener.level(frames(0.4));
        lengths[wrapped] = frames(0.4) + listener.untilModeLeaves(playingMode(), frames(5));
    }
    EXPECT_GT(levels[1], 0.005) << "the wrapped tune sounds, not silence";
    EXPECT_NEAR(levels[1], levels[0], levels[0] * 0.01) << "as loud as the file it wraps";
    EXPECT_EQ(lengths[1], lengths[0]) << "and as long";
}

TEST_F(FluidSynthDeviceTest, PlayStartsThePieceAgainFromItsBeginning) {
    FluidSynthDevice device(offline());
    Listener listener(device);
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, kTune));
    const long long length = frames(1.0);

    device.playFromStart();
    const long long firstPass = listener.untilModeLeaves(playingMode(), frames(5));
    ASSERT_EQ(device.status(), stoppedMode());
    // The loop of the game: the next tick finds the piece stopped and plays it again.
    const double fading = listener.level(kOneTick);
    device.playFromStart();
    EXPECT_EQ(device.status(), playingMode());
    const double again = listener.level(frames(0.25));
    EXPECT_GT(again, 5 * fading) << "the notes sound again after the end";
    const long long secondPass = frames(0.25) + listener.untilModeLeaves(playingMode(), frames(5));
    EXPECT_NEAR(secondPass, firstPass, kBlock) << "the whole piece again, from its beginning";

    // Played again half-way through: the piece starts over and runs its full length from there.
    device.playFromStart();
    listener.level(frames(0.5));
    device.playFromStart();
    const long long restarted = listener.untilModeLeaves(playingMode(), frames(5));
    EXPECT_GE(restarted, length - kBlock);
    EXPECT_LE(restarted, length + kOneTick);
}

TEST_F(FluidSynthDeviceTest, NotesLeftSoundingAreLetGoOnRestartAndCutOnClose) {
    // An organ: its notes sound for as long as they are held. The second note is never let go
    // by the piece, and still sounds when the piece ends.
    const TestPiece hanging{
        19, {{60, 0, kTicksPerQuarter / 2}, {67, kTicksPerSecond, 0}}, kTicksPerSecond * 3 / 2};
    folder_.add("Organ", midiFile(hanging));
    FluidSynthDevice device(offline());
    Listener listener(device);
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, "Organ"));

    device.playFromStart();
    listener.level(frames(1.1));
    const double held = listener.level(frames(0.3));
    ASSERT_GT(held, 0.005);
    listener.untilModeLeaves(playingMode(), frames(5));
    ASSERT_EQ(device.status(), stoppedMode());

    device.playFromStart();
    listener.level(frames(0.6));
    // Between the first note's end and the second note's start the piece rests: only what fades
    // of the first note may sound, not the organ note of the last pass.
    EXPECT_LT(listener.level(frames(0.35)), held / 10) << "the held note was let go";

    listener.level(frames(0.4)); // the organ note sounds again
    device.close();
    EXPECT_EQ(device.status(), notOpenMode());
    EXPECT_TRUE(listener.untilSilent(frames(30))) << "closing cuts every sound";
    EXPECT_LT(listener.level(frames(1.0)), kSilence) << "and nothing comes back";
}

TEST_F(FluidSynthDeviceTest, OpenFailsSilentlyForFilesItCannotPlay) {
    QFile text(folder_.path() + "/Text.mid");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("These are the words of a song, not its notes.\n");
    text.close();
    const QString absolute = folder_.path() + "/" + kTune;

    FluidSynthDevice device(offline());
    for (const QString& name :
         {QString("Missing"), QString("Text"), "../Music/" + kTune, "Music/" + kTune, absolute}) {
        device.open(folder_.path(), name);
        EXPECT_EQ(device.status(), notOpenMode()) << name.toStdString();
        device.playFromStart(); // silent, as the game's loop never gets to send it
        EXPECT_EQ(device.status(), notOpenMode()) << name.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, kTune)); // nothing was left holding the alias
}

TEST_F(FluidSynthDeviceTest, OpenFailsSilentlyWithoutSoundfontOrAudioOutput) {
    QFile notASoundfont(folder_.path() + "/text.sf2");
    ASSERT_TRUE(notASoundfont.open(QIODevice::WriteOnly));
    notASoundfont.write("RIFF but not really");
    notASoundfont.close();

    FluidSynthOptions noSoundfont = offline();
    noSoundfont.soundfonts = {folder_.path() + "/none.sf2"};
    FluidSynthOptions brokenSoundfont = offline();
    brokenSoundfont.soundfonts = {notASoundfont.fileName()};
    FluidSynthOptions noAudioOutput; // a real output, of a kind this machine does not have
    noAudioOutput.audioDrivers = {"no-such-audio-output"};
    // The soundfont named in the environment stands in for the installed ones.
    qputenv("QUORNDEL_SOUNDFONT", QFile::encodeName(folder_.path() + "/none.sf2"));
    FluidSynthOptions soundfontNamedMissing = offline();
    qunsetenv("QUORNDEL_SOUNDFONT");

    const struct {
        const char* what;
        FluidSynthOptions options;
    } cases[] = {{"no soundfont", noSoundfont},
                 {"a soundfont that does not load", brokenSoundfont},
                 {"no audio output", noAudioOutput},
                 {"the soundfont named in QUORNDEL_SOUNDFONT missing", soundfontNamedMissing}};
    for (const auto& c : cases) {
        FluidSynthDevice device(c.options);
        device.open(folder_.path(), kTune);
        // The worker can find the failure before the first look at the mode, and then "not
        // ready" is over already; never is any other mode shown on the way.
        const QStringList seen = modesUntilSettled(device);
        EXPECT_TRUE(seen == QStringList({notReadyMode(), notOpenMode()}) ||
                    seen == QStringList({notOpenMode()}))
            << c.what << ": " << seen.join(" | ").toStdString();
        device.playFromStart();
        EXPECT_EQ(device.status(), notOpenMode()) << c.what;
    }
}

TEST_F(FluidSynthDeviceTest, ASecondOpenFailsAndTheFirstPiecePlaysOn) {
    folder_.add("Long", midiFile({0, {{60, 0, 3 * kTicksPerSecond}}, 3 * kTicksPerSecond}));
    FluidSynthDevice device(offline());
    Listener listener(device);
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, kTune));
    device.playFromStart();
    listener.level(frames(0.5));

    device.open(folder_.path(), "Long");
    EXPECT_EQ(device.status(), playingMode());
    const long long rest = listener.untilModeLeaves(playingMode(), frames(5));
    EXPECT_GE(rest, frames(0.5) - kBlock) << "the one-second piece went on where it was";
    EXPECT_LE(rest, frames(0.5) + kOneTick) << "the one-second piece ended, not the long one";
    EXPECT_EQ(device.status(), stoppedMode());

    device.close();
    EXPECT_EQ(device.status(), notOpenMode());
    device.close(); // silent when nothing is open
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, "Long"));
    device.playFromStart();
    EXPECT_GT(listener.untilModeLeaves(playingMode(), frames(5)), frames(3) - kBlock);
}

// A Music folder brought over from the classic platform: "jasmine" plays its JASMINE.MID. A file of
// the exact name is the one opened, even when it is no tune and another spelling is one.
TEST_F(FluidSynthDeviceTest, PlaysATuneSavedInAnotherLetterCaseUnlessTheExactNameIsThere) {
    folder_.addFile("JASMINE.MID", midiFile(oneSecondPiece()));
    folder_.addFile("ODE.MID", midiFile(oneSecondPiece()));
    folder_.addFile("ode.mid", "the words of the ode, not its notes\n");

    FluidSynthDevice device(offline());
    Listener listener(device);
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, "jasmine"));
    device.playFromStart();
    EXPECT_GT(listener.level(frames(0.4)), 0.005) << "JASMINE.MID sounds for \"jasmine\"";
    device.close();

    device.open(folder_.path(), "ode");
    EXPECT_EQ(testing::settledMode(device), notOpenMode()) << "ode.mid, not ODE.MID, was opened";
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, "ODE"));
}

// With no sound server to play to, the piece still keeps its time, as it would be heard: the mode
// the game reads goes from "stopped" to "playing" and back at the piece's end, so the game's loop
// goes on until a server answers. The server asked for is a socket of the test's own that nothing
// serves, and the client may start no server of its own.
TEST_F(FluidSynthDeviceTest, WithoutASoundServerThePieceKeepsItsTimeAsIfHeard) {
    QTemporaryDir nowhere;
    ASSERT_TRUE(nowhere.isValid());
    QFile clientConfig(nowhere.filePath("client.conf"));
    ASSERT_TRUE(clientConfig.open(QIODevice::WriteOnly));
    clientConfig.write("autospawn = no\n");
    clientConfig.close();
    const ScopedEnvironment server("PULSE_SERVER",
                                   QFile::encodeName("unix:" + nowhere.filePath("native")));
    const ScopedEnvironment config("PULSE_CLIENTCONFIG",
                                   QFile::encodeName(clientConfig.fileName()));
    FluidSynthOptions serverOnly;
    serverOnly.audioDrivers = {"pulseaudio"};

    FluidSynthDevice device(serverOnly);
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, kTune));
    device.playFromStart();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    QStringList seen{device.status()};
    while (seen.last() != stoppedMode() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (device.status() != seen.last()) {
            seen.append(device.status());
        }
    }
    EXPECT_EQ(seen, QStringList({playingMode(), stoppedMode()})) << "the piece ended in time";
    device.playFromStart();
    EXPECT_EQ(device.status(), playingMode()) << "and the loop plays it again";
}

TEST_F(FluidSynthDeviceTest, EveryChannelSoundsTheInstrumentTheTuneChoosesForIt) {
    // No instrument is chosen before the first note, so the channel plays with the one it starts
    // with; half-way the tune changes to an organ, whose note sounds for as long as it is held.
    // The synthesizer loads an instrument's samples only for a channel that chooses it.
    const TestPiece changing{-1,
                             {{67, 0, kTicksPerSecond * 4 / 10},
                              {60, kTicksPerSecond * 6 / 10, kTicksPerSecond * 4 / 10}},
                             kTicksPerSecond,
                             {{kTicksPerSecond / 2, 19}}};
    folder_.add("Changing", midiFile(changing));
    FluidSynthDevice device(offline());
    Listener listener(device);
    ASSERT_NO_FATAL_FAILURE(openAndSettle(device, "Changing"));
    for (const char* pass : {"first pass", "second pass"}) {
        device.playFromStart();
        EXPECT_GT(listener.level(frames(0.4)), 0.005)
            << pass << ": the note before any instrument is chosen";
        listener.level(frames(0.25));
        EXPECT_GT(listener.level(frames(0.3)), 0.005) << pass << ": the organ chosen later";
        listener.untilModeLeaves(playingMode(), frames(5));
        ASSERT_EQ(device.status(), stoppedMode());
    }
}

// Bytes the program holds allocated now: the allocator's own count, exact and free of what the
// system's page handling does.
std::size_t allocatedBytes() {
#ifdef QUORNDEL_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST_F(FluidSynthDeviceTest, ATuneHoldsTheSamplesOfItsInstrumentsAndLetsThemGoWhenItCloses) {
    // A tune that chooses no instrument and plays no note: the synthesizer with nothing loaded.
    folder_.add("Nothing", midiFile({-1, {}, kTicksPerSecond / 2}));
    folder_.add("Strings", midiFile({48, {{60, 0, kTicksPerQuarter}}, kTicksPerSecond}));
    FluidSynthDevice device(offline());
    Listener listener(device);
    const auto openAndPlay = [&](const QString& name) {
        device.close(); // the worker lets the piece before go, then opens this one
        ASSERT_NO_FATAL_FAILURE(openAndSettle(device, name));
        device.playFromStart();
        listener.level(frames(0.3));
    };
    ASSERT_NO_FATAL_FAILURE(openAndPlay("Nothing"));
    const std::size_t bare = allocatedBytes();

    ASSERT_NO_FATAL_FAILURE(openAndPlay("Strings"));
    const std::size_t withStrings = allocatedBytes();
    EXPECT_GT(withStrings, bare + 256 * 1024) << "the strings' samples load with their tune";
    for (int change = 0; change < 4; ++change) {
        ASSERT_NO_FATAL_FAILURE(openAndPlay("Nothing"));
        ASSERT_NO_FATAL_FAILURE(openAndPlay("Strings"));
    }
    EXPECT_LT(allocatedBytes(), withStrings + 64 * 1024) << "changes of tune hold no more";

    ASSERT_NO_FATAL_FAILURE(openAndPlay("Nothing"));
    EXPECT_LT(allocatedBytes(), bare + 64 * 1024) << "the strings' samples went with their tune";
}

TEST_F(FluidSynthDeviceTest, TheGamesTunesSoundWithEveryInstrumentLoadedBeforeTheyPlay) {
    const QDir shipped(QStringLiteral(QUORNDEL_SHIPPED_MUSIC));
    const QStringList tunes = shipped.entryList({"*.mid"}, QDir::Files);
    ASSERT_FALSE(tunes.isEmpty()) << shipped.path().toStdString();
    FluidSynthDevice device(offline());
    Listener listener(device);
    for (const QString& file : tunes) {
        const QString name = QFileInfo(file).completeBaseName();
        device.close();
        device.open(shipped.path(), name);
        ASSERT_EQ(testing::settledMode(device), stoppedMode()) << name.toStdString();
        const std::size_t ready = allocatedBytes();
        device.playFromStart();
        double quietest = 1.0;
        for (int second = 0; second < 4; ++second) {
            quietest = std::min(quietest, listener.level(frames(1.0)));
        }
        EXPECT_GT(quietest, 0.005) << name.toStdString() << " sounds throughout";
        // Samples loaded while the music plays would hold it up: the worker loaded every one
        // the tune chooses before it counted as ready.
        EXPECT_LT(allocatedBytes(), ready + 64 * 1024) << name.toStdString();
    }
}

int threadsOfThisProcess() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST_F(FluidSynthDeviceTest, StartsNothingUntilAPieceIsOpenedAndLeavesNothingBehind) {
    const int before = threadsOfThisProcess();
    {
        FluidSynthDevice device(offline());
        device.status();
        device.playFromStart();
        device.close();
        device.open(folder_.path(), "Missing");
        EXPECT_EQ(threadsOfThisProcess(), before) << "a game without music costs no thread";

        device.open(folder_.path(), kTune);
        EXPECT_GT(threadsOfThisProcess(), before);
        // Ends while the soundfont may still be loading: the device waits for its worker.
    }
    EXPECT_EQ(threadsOfThisProcess(), before);
}

} // namespace
} // namespace quorndel::media
