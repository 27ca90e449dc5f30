// The game's settings files in the folder Store: where they lie, how one value is read from and
// written to a file, and the defaults the store reset writes. Every access opens, reads or writes
// and closes its file at once; there is no settings object held in memory.
#pragma once

#include "gbk_text.h"
#include "program_folder.h"

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorndel::store {

// A settings file or the Store folder is missing or cannot be read, or the chosen-music number
// is out of range: the handlers that read settings answer it with the store reset.
class StoreReadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A settings file cannot be written: something stands in its place, or the Store folder takes no
// file at all; in the second case not even the store reset can repair the settings.
class StoreWriteError : public std::runtime_error {
public:
    StoreWriteError(const QString& path, const std::string& what);

    // The file that could not be written, and its folder, for telling the player where the
    // trouble lies.
    const QString& path() const { return path_; }
    QString folder() const;

private:
    QString path_;
};

// The disk (or the player's quota) that holds the Store folder is full. Every settings file is
// still whole and says what it said: nothing is damaged, and nothing may be reset.
class StoreFullError : public StoreWriteError {
public:
    using StoreWriteError::StoreWriteError;
};

// Whether the system's error number `cause`, read right after a failed write, says the disk or
// the quota is full.
bool isNoRoomLeft(int cause);

class SettingsStore {
public:
    explicit SettingsStore(ProgramFolder folder);

    const ProgramFolder& folder() const { return folder_; }

    // Store/Data<n>.ini for n = 0..10 (slot 0 holds the header of the music list); any other n
    // is a programming error and throws std::out_of_range. Each file, and the Store folder, is
    // found as entryPath() finds it: DATA1.INI is Data1.ini when no Data1.ini is there, and is
    // read and written under its own name.
    QString slotPath(int n) const;
    QString boomPath() const; // Store/Boom.ini, the chosen music slot
    QString toodPath() const; // Store/Tood.ini, the music settings window's front flag

    // Reads the last field of the file and decodes it from GBK into target. A file of zero bytes
    // leaves target as it was. Throws StoreReadError when the file or its folder is missing or
    // cannot be read; target is then unchanged.
    static void readStoreValue(const QString& path, QString& target);

    // Replaces the file with one record holding text in GBK. The record is written to a
    // temporary file in the same folder that then takes the file's place in one step, so a crash
    // leaves the old file or the new one, never half of one. Throws StoreWriteError naming the
    // file when it cannot be written, StoreFullError when the disk is full; the old file then
    // stays whole, and no temporary file is left behind.
    static void writeStoreValue(const QString& path, const QString& text);

    // The number of the chosen music held in the text of Boom.ini (see chosenMusicNumberOf).
    // Throws StoreReadError when it lies outside the 16-bit range.
    static std::int16_t chosenMusicNumber(const QString& text);

    // The defaults of the store reset: the header text into Data0.ini, empty texts into
    // Data1.ini .. Data10.ini, then "0" into Boom.ini. Tood.ini is left alone. A settings file
    // made read-only, or an empty folder in a file's place, is replaced; otherwise it stops at the
    // first file that cannot be written, with StoreWriteError.
    void writeDefaults() const;

    // Whether the Store folder exists and a file can be written into it the way every settings
    // file is (a temporary file put in its place). Leaves no file behind.
    bool storeFolderUsable() const;

private:
    QString storeFile(const QString& name) const;
    static void repairValue(const QString& path, const QString& text);

    ProgramFolder folder_;
};

} // namespace quorndel::store
