#include "music.h"

#include "3_services/media/media_device.h"
#include "3_services/store/settings_store.h"
#include "4_framework/form.h"

#include <QAction>
#include <QTimer>

namespace quorndel::windows {

using Control = Board::Control;
using MenuItem = Board::MenuItem;

Music::Music(Board& board, store::SettingsStore& store, media::MediaDevice& device)
    : board_(board), store_(store), device_(device), list_(store) {}

void Music::connectHandlers() {
    board_.onMenuArrayClick(MenuItem::mymusic, [this](int index) { mymusic_Click(index); });
    board_.onClick(Control::Command7, [this] { Command7_Click(); });
    board_.onClick(Control::Command8, [this] { Command8_Click(); });
    board_.onTimer(Control::Timer1, [this] { Timer1_Timer(); });
    // The loop has nothing to do while no music is meant to play: its timer then sleeps, so a
    // game without music never wakes up by itself.
    board_.timer(Control::Timer1)->stop();
}

void Music::setMusicOn(bool on) {
    musicOn_ = on;
    if (QTimer* loop = board_.timer(Control::Timer1)) {
        on ? loop->start() : loop->stop();
    }
}

void Music::openMusic(const QString& name) {
    // Opening does not play: the next tick finds the piece stopped and starts it.
    device_.open(store_.folder().musicFolder(), name);
}

void Music::closeMusic() {
    setMusicOn(false);
    device_.close();
}

void Music::restoreMusic() {
    const std::int16_t chosen = list_.readChoice();
    if (chosen == 0) {
        return;
    }
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        list_.readName(slot);
    }
    if (chosen < 0 || chosen > store::MusicList::kSlots) {
        // No such menu item: an error like a missing file, answered by the store reset.
        throw store::StoreReadError("the chosen music is no slot of the music menu");
    }
    board_.menuItem(MenuItem::mymusic, chosen)->setChecked(true);
    setMusicOn(true);
    openMusic(list_.name(chosen));
}

void Music::refreshMusicMenu() {
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        const QString& name = list_.readName(slot);
        QAction* item = board_.menuItem(MenuItem::mymusic, slot);
        // A name is a file name, not a caption: no "&" of it becomes an access key.
        item->setText(QString(name).replace(u'&', QLatin1String("&&")));
        item->setVisible(!name.isEmpty());
    }
}

void Music::mymusic_Click(int index) {
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        QAction* item = board_.menuItem(MenuItem::mymusic, slot);
        if (slot == index) {
            item->setChecked(true);
            list_.writeChoice(index);
            closeMusic();
            setMusicOn(true);
            openMusic(item->text().replace(QLatin1String("&&"), QLatin1String("&")));
        } else if (index != 0) {
            item->setChecked(false);
        }
    }
}

void Music::Command7_Click() {
    restoreMusic();
}

void Music::Command8_Click() {
    closeMusic();
}

void Music::Timer1_Timer() {
    if (!musicOn_) {
        return;
    }
    if (media::readsStopped(device_.status())) {
        device_.playFromStart();
    }
}

} // namespace quorndel::windows
