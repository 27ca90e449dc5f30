#pragma once

#include "1_rules/engine.h"
#include "3_services/desktop/link_opener.h"
#include "3_services/media/media_device.h"
#include "3_services/store/settings_store.h"
#include "4_framework/window_manager.h"
#include "5_windows/game_windows.h"

#include <QString>
#include <functional>
#include <memory>

namespace quorndel::framework {
class Form;
}

namespace quorndel::app {

// What the game asks of the desktop; a test hands in stand-ins.
struct ProgramServices {
    QString programFolder{};              // the folder that holds Store and Music
    desktop::LinkOpener* links = nullptr; // null: the desktop's own
    game::RandomSource* random = nullptr; // null: the clock-seeded generator
    media::MediaDevice* media = nullptr;  // null: the synthesizer behind the sound card
    // Tells the player, in `message`, that the settings cannot be written, before the game ends:
    // `path` is what is in the way, the Store folder or a settings file; null: a message window.
    std::function<void(const QString& path, const QString& message)> reportUnusableStore = nullptr;
    // Tells the player something over a window of the game; null: a message window.
    std::function<void(framework::Form& over, const QString& text)> tellPlayer = nullptr;
};

// The whole game: the window manager, the services it asks of the desktop, and the single
// instance of each window, kept for the whole run. The windows reach each other and the services
// through the GameWindows interface this program offers them.
//
// A handler that fails is answered here: a settings file that cannot be read or written runs the
// store reset (the error window then stands alone); a Store folder that cannot be written, or a
// settings file that even the reset cannot replace, ends the game with a message that names it,
// since nothing could repair the settings. The message stands alone until the player closes it,
// and the game ends with exit status 1. A full disk is no damage: every file is whole, so nothing
// is reset; the player is told that the change was not saved, and the game goes on.
class Program final : public windows::GameWindows {
public:
    explicit Program(ProgramServices services);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads and shows the main window, as the program does when it starts (its start may repair
    // the settings and show the error window instead). A Store folder that cannot be written ends
    // the game at once, with the message: false then, and the program must not wait for events.
    bool start();

    framework::WindowManager& manager() override { return windows_; }
    desktop::LinkOpener& links() override { return *links_; }
    game::RandomSource& random() override { return *random_; }
    store::SettingsStore& store() override { return store_; }
    media::MediaDevice& media() override { return *media_; }

    void tellPlayer(framework::Form& over, const QString& text) override;

    framework::Form& form(int number) override;
    windows::Form1& form1() override { return *form1_; }
    windows::Form2& form2() override { return *form2_; } // help
    windows::Form3& form3() override { return *form3_; } // rules
    windows::Form4& form4() override { return *form4_; } // About
    windows::Form5& form5() override { return *form5_; } // music settings
    windows::Form6& form6() override { return *form6_; } // note on the music settings
    windows::Form7& form7() override { return *form7_; } // green jungle
    windows::Form8& form8() override { return *form8_; } // red-blue room
    windows::Form9& form9() override { return *form9_; } // error after repairing the settings

private:
    void handlerFailed(std::exception_ptr failure);
    void repairStore();
    void endForUnusableStore(const QString& path, const QString& message);
    framework::Form& formToTellOver();

    framework::WindowManager windows_;
    store::SettingsStore store_;
    std::unique_ptr<desktop::LinkOpener> ownLinks_;
    desktop::LinkOpener* links_;
    std::unique_ptr<game::RandomSource> ownRandom_;
    game::RandomSource* random_;
    std::unique_ptr<media::MediaDevice> ownMedia_;
    media::MediaDevice* media_;
    std::function<void(const QString& path, const QString& message)> reportUnusableStore_;
    std::function<void(framework::Form& over, const QString& text)> tellPlayer_;
    bool repairing_ = false;
    std::unique_ptr<windows::Form1> form1_;
    std::unique_ptr<windows::Form2> form2_;
    std::unique_ptr<windows::Form3> form3_;
    std::unique_ptr<windows::Form4> form4_;
    std::unique_ptr<windows::Form5> form5_;
    std::unique_ptr<windows::Form6> form6_;
    std::unique_ptr<windows::Form7> form7_;
    std::unique_ptr<windows::Form8> form8_;
    std::unique_ptr<windows::Form9> form9_;
};

// The message that tells the player the Store folder cannot be used, and what to do.
QString unusableStoreMessage(const QString& folder);
// The message that tells the player that something stands in a settings file's place.
QString blockedSettingsFileMessage(const QString& file);
// The message that tells the player the disk holding the Store folder is full, and that the change
// was not saved.
QString fullDiskMessage(const QString& folder);

} // namespace quorndel::app
