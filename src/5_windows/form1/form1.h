#pragma once

#include "board.h"
#include "music.h"
#include "play_flow.h"

#include <QStringList>

namespace quorndel::windows {

class GameWindows;

// The main window: the game board, its menus and the music buttons. Loading places it, puts the
// saved music choice into effect and sets the picture area; every activation rebuilds the music
// menu; closing it closes the music and every secondary window with it. The game itself is the
// play flow's and the music the music's; this class opens the other windows and ends the
// program.
class Form1 : public Board {
    Q_OBJECT
public:
    explicit Form1(GameWindows& game);

    PlayFlow& playFlow() { return playFlow_; }
    Music& music() { return music_; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    void quit_Click();     // exit, also the button Command6
    void Command5_Click(); // help
    void gametext_Click(); // rules
    void guanyu_Click();   // About
    void gengxin_Click();  // download page
    void sheding_Click();  // music settings
    void mGreen_Click();   // green jungle scene
    void mRedBlue_Click(); // red-blue room scene
    // MIDI files dropped on the board: the music settings window opens and takes them.
    void Form_OLEDragDrop(const QStringList& files);

protected:
    void connectHandlers() override;

private:
    GameWindows& game_;
    PlayFlow playFlow_; // the game and its state, kept across unloading
    Music music_;       // the background music and its copies of the settings
};

} // namespace quorndel::windows
