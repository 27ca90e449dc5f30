/*
 * Reads and writes the music list's settings files through SettingsStore, keeping each value last
 * read or written in the object, so name() answers without touching the disk. deleting() is static
 * and writes nothing: it only computes the list, choice and checked slots a deletion leaves.
 */
#include "music_list.h"

#include <stdexcept>
#include <string>

namespace quorndel::store {

std::size_t MusicList::slotIndex(int slot) {
    // Names has an unused index 0, so a checked slot is its own index: slot 10 is index 10 of 11.
    if (slot < 1 || slot > kSlots) {
        throw std::out_of_range("no music slot " + std::to_string(slot));
    }
    return static_cast<std::size_t>(slot);
}

const QString& MusicList::readName(int slot) {
    QString& name = names_[slotIndex(slot)];
    // The value is read straight into the kept name, and the returned reference stays valid as
    // long as the object does.
    SettingsStore::readStoreValue(store_->slotPath(slot), name);
    return name;
}

const QString& MusicList::name(int slot) const {
    return names_[slotIndex(slot)];
}

void MusicList::writeName(int slot, const QString& name) {
    names_[slotIndex(slot)] = name;
    SettingsStore::writeStoreValue(store_->slotPath(slot), name);
}

std::int16_t MusicList::readChoice() {
    SettingsStore::readStoreValue(store_->boomPath(), choiceText_);
    return SettingsStore::chosenMusicNumber(choiceText_);
}

void MusicList::writeChoice(int slot) {
    choiceText_ = QStringLiteral(" %1").arg(slot);
    SettingsStore::writeStoreValue(store_->boomPath(), choiceText_);
}

bool MusicList::readKeepInFront() {
    // After a failed write the file may hold some other flag, so the kept one is used until a
    // write succeeds.
    if (!frontFlagUnsaved_) {
        SettingsStore::readStoreValue(store_->toodPath(), frontFlag_);
    }
    return frontFlag_ == QLatin1String("k");
}

bool MusicList::writeFrontFlag(FrontFlag flag) {
    QString text;
    switch (flag) {
    case FrontFlag::None:
        break;
    case FrontFlag::KeepInFront:
        text = QStringLiteral("k");
        break;
    case FrontFlag::NoteInFront:
        text = QStringLiteral("m");
        break;
    }
    try {
        SettingsStore::writeStoreValue(store_->toodPath(), text);
    } catch (const StoreWriteError&) {
        frontFlag_ = text;
        frontFlagUnsaved_ = true;
        return false;
    }
    frontFlagUnsaved_ = false;
    return true;
}

MusicList::Deletion MusicList::deleting(const QStringList& shown, const Names& names, int choice,
                                        const QString& text, const QString& chosenName) {
    Deletion deletion;
    Names kept = names;
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Only the first matching position is emptied; chosenGone is set only when that slot is
        // the chosen one.
        if (slot - 1 < shown.size() && shown[slot - 1] == text) {
            deletion.chosenGone = choice == slot;
            kept[static_cast<std::size_t>(slot)].clear();
            break;
        }
    }
    deletion.chosenName = chosenName;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString& name = kept[static_cast<std::size_t>(slot)];
        // With choice 0 no slot matches, so the chosenName passed in is kept.
        if (slot == choice) {
            deletion.chosenName = name;
        }
        if (!name.isEmpty()) {
            deletion.list.append(name);
        }
    }
    // Slots 1.. take the list back, one position past its end included (an empty name there).
    for (int position = 0; position <= deletion.list.size() && position < kSlots; ++position) {
        const int slot = position + 1;
        const QString entry = position < deletion.list.size() ? deletion.list[position] : QString();
        // Example: A, B, C in slots 1 to 3, choice 2, delete B: the noted name is the emptied
        // slot's "", the list becomes A, C, and the empty entry at position 2 makes slot 3 the new
        // choice.
        if (entry == deletion.chosenName) {
            deletion.newChoice = slot; // the last slot of that name is the one Boom.ini keeps
            deletion.checked.push_back(slot);
        }
        deletion.names[static_cast<std::size_t>(slot)] = entry;
    }
    return deletion;
}

} // namespace quorndel::store
