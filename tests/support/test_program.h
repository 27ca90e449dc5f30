#pragma once

#include "link_opener.h"
#include "program.h"

#include <QStringList>
#include <memory>

namespace quorndel::testing {

// Stands in for the desktop: remembers what the game asked to open instead of starting a browser.
class RecordingLinkOpener : public desktop::LinkOpener {
public:
    void open(const QString& target) override { opened.append(target); }
    QStringList opened;
};

// A whole game program for one test: real windows, with the desktop's link opening replaced and
// the end of the program recorded instead of ending the test.
class TestProgram {
public:
    // The secret of each new game comes from `random` where a test gives one.
    explicit TestProgram(game::RandomSource* random = nullptr);
    ~TestProgram();

    app::Program& operator*() { return *program_; }
    app::Program* operator->() { return program_.get(); }

    // Starts the game as the program does and waits until the main window is active.
    void start();

    RecordingLinkOpener links;
    bool ended = false;

private:
    std::unique_ptr<app::Program> program_;
};

} // namespace quorndel::testing
