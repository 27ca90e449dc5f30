#pragma once

#include "3_services/store/music_list.h"
#include "board.h"

#include <QString>

namespace quorndel::media {
class MediaDevice;
}

namespace quorndel::windows {

// The main window's background music: the music menu mymusic(0..10), the music-on and mute
// buttons and the loop on the window's timer. The piece is chosen from the music slots of the
// settings store and played by the music device under its one alias; the loop restarts it from
// its beginning whenever the device reports that it has stopped.
//
// Reading the settings can fail; the failure is left to the handler's caller (the window
// manager), which answers it with the store reset.
class Music {
public:
    Music(Board& board, store::SettingsStore& store, media::MediaDevice& device);

    // Attaches the menu, button and timer handlers of the freshly built board.
    void connectHandlers();

    void openMusic(const QString& name);
    void closeMusic();
    void restoreMusic();
    void refreshMusicMenu();

    void mymusic_Click(int index);
    void Command7_Click(); // music on
    void Command8_Click(); // mute
    void Timer1_Timer();   // the endless loop

    bool musicOn() const { return musicOn_; }

private:
    // musicOn, and the loop's timer with it: it ticks only while music is meant to play.
    void setMusicOn(bool on);

    Board& board_;
    store::SettingsStore& store_;
    media::MediaDevice& device_;

    // Kept for the whole run: unloading the window leaves them as they are.
    bool musicOn_ = false;
    store::MusicList list_;
};

} // namespace quorndel::windows
