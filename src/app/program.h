#pragma once

#include "game/engine.h"
#include "windows/link_opener.h"
#include "windows/window_manager.h"

#include <memory>

namespace quorndel::app {

class Form1;

// What the game asks of the desktop; a test hands in stand-ins.
struct ProgramServices {
    windows::LinkOpener* links = nullptr; // null: the desktop's own
    game::RandomSource* random = nullptr; // null: the clock-seeded generator
};

// The whole game: the window manager, the services it asks of the desktop, and the single
// instance of each window, kept for the whole run.
class Program {
public:
    explicit Program(ProgramServices services = {});
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads and shows the main window, as the program does when it starts.
    void start();

    windows::WindowManager& windows() { return windows_; }
    windows::LinkOpener& links() { return *links_; }
    game::RandomSource& random() { return *random_; }

    Form1& form1() { return *form1_; }

private:
    windows::WindowManager windows_;
    std::unique_ptr<windows::LinkOpener> ownLinks_;
    windows::LinkOpener* links_;
    std::unique_ptr<game::RandomSource> ownRandom_;
    game::RandomSource* random_;
    std::unique_ptr<Form1> form1_;
};

} // namespace quorndel::app
