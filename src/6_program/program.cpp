#include "program.h"

#include "form1.h"
#include "form2_help.h"
#include "form3_rules.h"
#include "form4_about.h"
#include "form7_form8_scenes.h"
#include "forms.h"

namespace quorndel::app {

Program::Program(ProgramServices services)
    : ownLinks_(services.links == nullptr ? std::make_unique<desktop::DesktopLinkOpener>()
                                          : nullptr),
      links_(services.links == nullptr ? ownLinks_.get() : services.links),
      ownRandom_(services.random == nullptr ? std::make_unique<game::ClockSeededRandom>()
                                            : nullptr),
      random_(services.random == nullptr ? ownRandom_.get() : services.random),
      form1_(std::make_unique<windows::Form1>(*this)),
      form2_(std::make_unique<windows::Form2>(*this)),
      form3_(std::make_unique<windows::Form3>(*this)),
      form4_(std::make_unique<windows::Form4>(*this)),
      form5_(std::make_unique<framework::Form>(windows_, layout::form5Layout())),
      form6_(std::make_unique<framework::Form>(windows_, layout::form6Layout())),
      form7_(std::make_unique<windows::Form7>(*this)),
      form8_(std::make_unique<windows::Form8>(*this)),
      form9_(std::make_unique<framework::Form>(windows_, layout::form9Layout())) {
    windows_.setMainForm(*form1_);
    form7_->setOther(*form8_);
    form8_->setOther(*form7_);
}

Program::~Program() = default;

framework::Form& Program::form(int number) {
    framework::Form* const forms[] = {form1_.get(), form2_.get(), form3_.get(),
                                      form4_.get(), form5_.get(), form6_.get(),
                                      form7_.get(), form8_.get(), form9_.get()};
    return *forms[number - 1];
}

void Program::start() {
    windows_.open(*form1_);
}

} // namespace quorndel::app
