// The music list as the settings files keep it: the tune names of slots 1 to 10 (Data1.ini to
// Data10.ini), the chosen slot (Boom.ini) and the music settings window's front flag (Tood.ini).
// The main window and the music settings window each keep their own copy of what they last read:
// a settings file of zero bytes leaves a copy as it was.
#pragma once

#include "settings_store.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorndel::store {

class MusicList {
public:
    static constexpr int kSlots = 10;
    using Names = std::array<QString, kSlots + 1>; // slots 1..kSlots; index 0 is never used

    // What deleting a tune does to the list, the music settings window's delete rule.
    struct Deletion {
        Names names;              // what each slot holds afterwards: the tunes packed from slot 1
        QStringList list;         // the names the window's list shows afterwards, in slot order
        bool chosenGone = false;  // the chosen tune was the one deleted: it stops
        int newChoice = 0;        // the slot Boom.ini names afterwards; 0: Boom.ini stays as it is
        std::vector<int> checked; // the slots whose music item is checked afterwards
        QString chosenName;       // the chosen tune's name, as the rule noted it
    };
    // The name `text` is looked for in `shown`, the window's list, whose position p - 1 stands for
    // slot p, and its slot emptied. The tunes left are packed into slots 1.., and one slot past
    // them is emptied as well. The choice follows the chosen tune's name: the first delete notes
    // that name (from `names` and `choice`, the slots and the chosen slot as stored), a later one
    // keeps the name the last one noted, `chosenName`, when no slot is chosen. When the chosen
    // tune is gone, the free slot past the list (its name is empty) becomes the choice, so the next
    // tune added is the one played; a full list has no free slot past its end.
    static Deletion deleting(const QStringList& shown, const Names& names, int choice,
                             const QString& text, const QString& chosenName);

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
    Names names_;
    QString choiceText_;
    QString frontFlag_;
    bool frontFlagUnsaved_ = false; // the last write of Tood.ini failed: frontFlag_ holds the flag
};

} // namespace quorndel::store
