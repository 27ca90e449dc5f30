#pragma once

#include "2_layouts/form5_ids.h"
#include "3_services/store/music_list.h"
#include "4_framework/form.h"

#include <QString>
#include <QStringList>

namespace quorndel::framework {
class ComboBox;
}

namespace quorndel::windows {

class GameWindows;

// The music settings: the list of up to ten tunes the music menu offers, kept in the music slots
// of the settings store. The player types or picks a name, adds it to the first free slot or
// deletes it (the slots stay packed, and the chosen tune follows its name), and can read the note
// on how it all works. The main window's menu shows the changes at its next activation.
//
// While it is open the window stays in front of the main window: its activation writes "k" to
// Tood.ini, and its deactivation brings it back only while Tood.ini still says so. The note button
// writes "m" first, so the window lets the note window stay in front. When Tood.ini cannot be
// written, the flag is kept for the rest of the run instead, and the player is told once which
// file it is; nothing is reset for it.
class Form5 : public framework::FormOf<layout::form5::Control> {
    Q_OBJECT
public:
    explicit Form5(GameWindows& game);

    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload() override;
    void Combo1_GotFocus();
    void Combo1_Click();
    void Combo1_Change();
    void Command1_Click(); // add
    void Command2_Click(); // delete
    void Command3_Click(); // note
    void Command4_Click(); // done
    // MIDI files dropped on the window from a file manager: each one that plays is copied into
    // the Music folder, and the first one's name is put in the box, ready to be added. The player
    // is told of every file that was not taken, and why.
    void Form_OLEDragDrop(const QStringList& files);

protected:
    void connectHandlers() override;

private:
    framework::ComboBox* combo() const;
    void setMusicChecked(int slot, bool checked);
    void writeFrontFlag(store::MusicList::FrontFlag flag);

    GameWindows& game_;

    // Kept for the whole run: unloading the window leaves them as they are.
    store::MusicList list_;
    QString chosenName_; // the chosen tune's name, as the last delete found it
    bool toldFlagUnsaved_ = false;
};

} // namespace quorndel::windows
