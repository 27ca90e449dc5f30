// When the libfluidsynth backend loads its libraries: not with the program, and not for music that
// never plays, but on the worker once a piece is opened, and after the program's start-up. A
// process of its own, so that nothing else has loaded them before.
#include "3_services/media/fluidsynth_device.h"
#include "3_services/media/media_commands.h"
#include "device_settling.h"
#include "midi_fixture.h"
#include "qstring_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <link.h>
#include <string>

namespace quorndel::media {
namespace {

using testing::settledMode;

// Whether a library whose file name begins with `name` is loaded in this process.
bool loaded(const std::string& name) {
    struct Search {
        std::string name;
        bool found = false;
    } search{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            const std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const std::string file = path.substr(path.find_last_of('/') + 1);
            search->found = search->found || file.rfind(search->name, 0) == 0;
            return 0;
        },
        &search);
    return search.found;
}

// A Music folder with the one-second piece as "Tune".
class TuneFolder {
public:
    TuneFolder() {
        QDir(folder_.path()).mkdir("Music");
        QFile tune(folder_.filePath("Music/Tune.mid"));
        if (tune.open(QIODevice::WriteOnly)) {
            tune.write(testing::midiFile(testing::oneSecondPiece()));
        }
    }
    QString path() const { return folder_.filePath("Music"); }

private:
    QTemporaryDir folder_;
};

FluidSynthOptions offline() {
    FluidSynthOptions options;
    options.offline = true;
    return options;
}

int threadsOfThisProcess() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(FluidSynthLoadingTest, TheSynthesizerIsLoadedWhenTheFirstPieceIsOpened) {
    // Neither the synthesizer nor the sound server's client it would bring in with it.
    ASSERT_FALSE(loaded("libfluidsynth")) << "the program itself must not bring it in";
    ASSERT_FALSE(loaded("libpulse")) << "the program itself must not bring it in";
    TuneFolder folder;
    FluidSynthDevice device(offline());
    device.status();
    device.playFromStart();
    device.open(folder.path(), "Missing");
    device.close();
    EXPECT_FALSE(loaded("libfluidsynth")) << "music that never played loaded the synthesizer";
    EXPECT_FALSE(loaded("libpulse"));

    device.open(folder.path(), "Tune");
    EXPECT_EQ(settledMode(device), stoppedMode());
    EXPECT_TRUE(loaded("libfluidsynth"));
}

TEST(FluidSynthLoadingTest, AnOpenWhileTheProgramStartsWaitsForItsEventLoop) {
    int argc = 1;
    char name[] = "fluidsynth_loading_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    TuneFolder folder;
    const int before = threadsOfThisProcess();
    {
        FluidSynthDevice dropped(offline());
        dropped.open(folder.path(), "Tune");
    }
    QCoreApplication::processEvents(); // the dropped device's open must not come to life here
    EXPECT_EQ(threadsOfThisProcess(), before);

    FluidSynthDevice device(offline());
    device.open(folder.path(), "Tune");
    EXPECT_EQ(device.status(), notReadyMode());
    EXPECT_EQ(threadsOfThisProcess(), before) << "the worker started before the event loop ran";
    QCoreApplication::processEvents();
    EXPECT_GT(threadsOfThisProcess(), before);
    EXPECT_EQ(settledMode(device), stoppedMode());
}

} // namespace
} // namespace quorndel::media
