// The music list as the settings files keep it: the tune names of slots 1 to 10 (Data1.ini to
// Data10.ini), the chosen slot (Boom.ini) and the music settings window's front flag (Tood.ini).
// The main window and the music settings window each keep their own copy of what they last read:
// a settings file of zero bytes leaves a copy as it was.
#pragma once

#include "settings_store.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace quorndel::store {

class MusicList {
public:
    static constexpr int kSlots = 10;

    explicit MusicList(const SettingsStore& store) : store_(&store) {}

    // The name of a slot, 1 to kSlots, read from its file, or as last read or set; any other
    // slot throws std::out_of_range. Reading throws StoreReadError as readStoreValue does.
    const QString& readName(int slot);
    const QString& name(int slot) const;
    // Writes the name into the slot's file and keeps it.
    void writeName(int slot, const QString& name);

    // The chosen slot, read from Boom.ini (0: none chosen). Throws
    // StoreReadError when the file cannot be read or its number lies outside the 16-bit range.
    std::int16_t readChoice();
    // Makes `slot` the chosen one: Boom.ini holds the number after a space, " 3".
    void writeChoice(int slot);

    // The music settings window's front flag: while it says KeepInFront the window comes back in
    // front of the main window; NoteInFront lets the note window stay in front of it. Tood.ini
    // holds "k", "m" or nothing.
    //
    // The flag is no setting of the player's, and no reason to reset any: when Tood.ini cannot be
    // written (a folder or a read-only file in its place, a full disk), writeFrontFlag() returns
    // false and the flag is kept here instead, for the rest of the run; reading it then takes the
    // kept flag, without reading the file, until a write succeeds again.
    enum class FrontFlag { None, KeepInFront, NoteInFront };
    bool readKeepInFront();
    [[nodiscard]] bool writeFrontFlag(FrontFlag flag);

private:
    static std::size_t slotIndex(int slot);

    const SettingsStore* store_;
    std::array<QString, kSlots + 1> names_; // slots 1..kSlots; index 0 is never used
    QString choiceText_;
    QString frontFlag_;
    bool frontFlagUnsaved_ = false; // the last write of Tood.ini failed: frontFlag_ holds the flag
};

} // namespace quorndel::store
