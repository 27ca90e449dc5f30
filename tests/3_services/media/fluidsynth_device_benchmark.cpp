// Figures of the libfluidsynth backend, printed rather than judged: how long an open takes until
// the piece can play (cold, with the soundfont to load, and warm), how fast samples render, and
// how long the game's loop leaves between the end of a piece and its restart, in rendered time.
//
// Usage: fluidsynth_device_benchmark [music folder with .mid files]
#include "3_services/media/fluidsynth_device.h"
#include "3_services/media/media_commands.h"
#include "midi_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace quorndel::media;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double waitUntilSettled(FluidSynthDevice& device) {
    const auto start = Clock::now();
    while (device.status() == notReadyMode()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return millisecondsSince(start);
}

// Plays the open piece `loops` times the way the game does: a status query every 123 ms of
// rendered time, and a play whenever it reads "stopped". Prints the piece's length as played
// and the gaps from each end of the piece to its restart.
void measureLoop(FluidSynthDevice& device, const QString& label, int loops) {
    const int rate = FluidSynthDevice::sampleRate();
    const int tick = rate * 123 / 1000;
    std::vector<float> left;
    std::vector<float> right;
    long long rendered = 0;
    long long playedAt = -1;
    long long endedAt = -1;
    double longestGap = 0;
    double gapSum = 0;
    double length = 0;
    int restarts = 0;
    const auto start = Clock::now();
    while (restarts <= loops) {
        if (device.status() == stoppedMode()) {
            if (endedAt >= 0) {
                const double gap = 1000.0 * double(rendered - endedAt) / rate;
                gapSum += gap;
                longestGap = std::max(longestGap, gap);
            }
            device.playFromStart();
            playedAt = rendered;
            endedAt = -1;
            ++restarts;
        }
        // Between two ticks, render in the synthesizer's blocks and note when the end came.
        for (int done = 0; done < tick; done += 64) {
            device.render(64, left, right);
            rendered += 64;
            if (endedAt < 0 && device.status() == stoppedMode()) {
                endedAt = rendered;
                length = double(endedAt - playedAt) / rate;
            }
        }
    }
    const double seconds = double(rendered) / rate;
    std::printf("%-28s length as played %7.3f s; end to restart over %d loops: mean %6.1f ms, "
                "longest %6.1f ms; rendering %5.1fx real time\n",
                label.toUtf8().constData(), length, loops, gapSum / loops, longestGap,
                seconds / (millisecondsSince(start) / 1000.0));
}

// Processor time of the whole process while `work` runs, per second of the clock.
template <typename Work> double processorMillisecondsPerSecond(Work work) {
    const auto cpu = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec * 1000.0 + usage.ru_utime.tv_usec / 1000.0 +
               usage.ru_stime.tv_sec * 1000.0 + usage.ru_stime.tv_usec / 1000.0;
    };
    const double cpuBefore = cpu();
    const auto start = Clock::now();
    work();
    return (cpu() - cpuBefore) / (millisecondsSince(start) / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("Music");
    QFile fixture(folder.filePath("Music/OneSecond.mid"));
    if (!fixture.open(QIODevice::WriteOnly)) {
        return 1;
    }
    fixture.write(testing::midiFile(testing::oneSecondPiece()));
    fixture.close();

    FluidSynthOptions offline;
    offline.offline = true;
    FluidSynthDevice device(offline);

    const auto start = Clock::now();
    device.open(folder.filePath("Music"), "OneSecond");
    const double openCall = millisecondsSince(start);
    const double cold = waitUntilSettled(device);
    std::printf("open returned after %.3f ms; stopped (ready) after %.1f ms, soundfont loaded\n",
                openCall, cold);
    measureLoop(device, "one-second test piece", 5);
    device.close();

    device.open(folder.filePath("Music"), "OneSecond");
    const QString first = device.status();
    std::printf("reopen: first reply \"%s\", stopped after %.3f ms (synthesizer kept)\n",
                first.toUtf8().constData(), waitUntilSettled(device));
    device.close();

    if (argc > 1) {
        const QString musicFolder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
        const auto tunes = QDir(QString::fromLocal8Bit(argv[1])).entryInfoList({"*.mid"});
        for (const QFileInfo& tune : tunes) {
            device.open(musicFolder, tune.completeBaseName());
            waitUntilSettled(device);
            measureLoop(device, tune.completeBaseName(), 2);
            device.close();
        }
    }

    // With a real audio output, if this machine has one: processor time and threads while a
    // piece plays, and once it is closed.
    FluidSynthDevice speakers;
    const auto threads = [] {
        return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const auto before = threads();
    speakers.open(folder.filePath("Music"), "OneSecond");
    const double ready = waitUntilSettled(speakers);
    if (speakers.status() != stoppedMode()) {
        std::printf("audio output: none on this machine, the open failed silently\n");
        return 0;
    }
    std::printf("audio output: ready after %.1f ms; threads %lld before the open, ", ready,
                static_cast<long long>(before));
    speakers.playFromStart();
    const double playingCpu = processorMillisecondsPerSecond([&] {
        for (int i = 0; i < 20; ++i) { // the game's loop, one query a tick
            if (speakers.status() == stoppedMode()) {
                speakers.playFromStart();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(123));
        }
    });
    std::printf("%lld while playing; ", static_cast<long long>(threads()));
    speakers.close();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double closedCpu = processorMillisecondsPerSecond(
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(2000)); });
    std::printf("%lld after close\n", static_cast<long long>(threads()));
    std::printf("processor time: %.1f ms per second while playing, %.2f ms per second closed\n",
                playingCpu, closedCpu);
    return 0;
}
