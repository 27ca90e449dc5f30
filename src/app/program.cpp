#include "program.h"

#include "form1.h"

namespace quorndel::app {

Program::Program(ProgramServices services)
    : ownLinks_(services.links == nullptr ? std::make_unique<windows::DesktopLinkOpener>()
                                          : nullptr),
      links_(services.links == nullptr ? ownLinks_.get() : services.links),
      form1_(std::make_unique<Form1>(*this)) {
    windows_.setMainForm(*form1_);
}

Program::~Program() = default;

void Program::start() {
    windows_.open(*form1_);
}

} // namespace quorndel::app
