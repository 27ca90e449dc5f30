#pragma once

#include "windows/form.h"

namespace quorndel::app {
class Program;
}

namespace quorndel::windows {

// The help launcher: rules, About, the download page, close.
class Form2 : public Form {
    Q_OBJECT
public:
    explicit Form2(app::Program& program);

    void Form_Deactivate() override;

    void Command1_Click(); // rules
    void Command2_Click(); // About
    void Command3_Click(); // close
    void Command4_Click(); // download page

protected:
    void connectHandlers() override;

private:
    app::Program& program_;
};

} // namespace quorndel::windows
