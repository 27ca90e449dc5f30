/*
 * Wires the game's desktop services and main window together, owning a default service wherever
 * none is handed in, and opens the main window on start.
 */
#include "program.h"

#include "form1.h"

namespace quorndel::app {

// Each raw service pointer reads the owning pointer declared just before it, so the order of the
// members matters.
Program::Program(ProgramServices services)
    : ownLinks_(services.links == nullptr ? std::make_unique<windows::DesktopLinkOpener>()
                                          : nullptr),
      links_(services.links == nullptr ? ownLinks_.get() : services.links),
      ownRandom_(services.random == nullptr ? std::make_unique<game::ClockSeededRandom>()
                                            : nullptr),
      random_(services.random == nullptr ? ownRandom_.get() : services.random),
      form1_(std::make_unique<Form1>(*this)) {
    windows_.setMainForm(*form1_);
}

Program::~Program() = default;

void Program::start() {
    windows_.open(*form1_);
}

} // namespace quorndel::app
