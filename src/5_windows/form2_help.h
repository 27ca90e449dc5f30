#pragma once

#include "2_layouts/form2_ids.h"
#include "4_framework/form.h"

namespace quorndel::windows {

class GameWindows;

// The help launcher: rules, About, the download page, close.
class Form2 : public framework::FormOf<layout::form2::Control> {
    Q_OBJECT
public:
    explicit Form2(GameWindows& game);

    void Command1_Click(); // rules
    void Command2_Click(); // About
    void Command3_Click(); // close
    void Command4_Click(); // download page

protected:
    void connectHandlers() override;

private:
    GameWindows& game_;
};

} // namespace quorndel::windows
