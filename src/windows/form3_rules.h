#pragma once

#include "windows/form.h"

namespace quorndel::app {
class Program;
}

namespace quorndel::windows {

// The rules of the game, to read and scroll.
class Form3 : public Form {
    Q_OBJECT
public:
    explicit Form3(app::Program& program);

    void Form_Deactivate() override;
    void Command1_Click(); // close

protected:
    void connectHandlers() override;
};

} // namespace quorndel::windows
