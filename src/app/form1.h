#pragma once

#include "game/play_flow.h"
#include "windows/form.h"

namespace quorndel::app {

class Program;

// The main window: the game board, its menus and the music buttons. Loading places it and sets the
// picture area; closing it closes every secondary window with it.
class Form1 : public windows::Form {
    Q_OBJECT
public:
    explicit Form1(Program& program);

    game::PlayFlow& playFlow() { return playFlow_; }

    void Form_Load() override;
    void Form_Unload() override;

    void quit_Click();
    void Command6_Click();

protected:
    void connectHandlers() override;

private:
    Program& program_;
    game::PlayFlow playFlow_; // the game and its state, kept across unloading
};

} // namespace quorndel::app
