#pragma once

class QString;

namespace quorndel::framework {
class Form;
class WindowManager;
} // namespace quorndel::framework

namespace quorndel::desktop {
class LinkOpener;
}

namespace quorndel::game {
class RandomSource;
}

namespace quorndel::media {
class MediaDevice;
}

namespace quorndel::store {
class SettingsStore;
}

namespace quorndel::windows {

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;

// What a window reaches beyond itself: the other windows of the game, the window manager that
// opens and closes them, and the services the game asks of the desktop. Each window is handed
// this when it is made; the program is what stands behind it.
class GameWindows {
public:
    virtual framework::WindowManager& manager() = 0;
    virtual desktop::LinkOpener& links() = 0;
    virtual game::RandomSource& random() = 0;
    virtual store::SettingsStore& store() = 0;
    virtual media::MediaDevice& media() = 0;

    // Tells the player something in a short message over the window `over`, and returns once the
    // player has read it.
    virtual void tellPlayer(framework::Form& over, const QString& text) = 0;

    // Window 1 to 9, for code that treats them alike.
    virtual framework::Form& form(int number) = 0;
    virtual Form1& form1() = 0; // the game board
    virtual Form2& form2() = 0; // help
    virtual Form3& form3() = 0; // rules
    virtual Form4& form4() = 0; // About
    virtual Form5& form5() = 0; // music settings
    virtual Form6& form6() = 0; // note on the music settings
    virtual Form7& form7() = 0; // green jungle
    virtual Form8& form8() = 0; // red-blue room
    virtual Form9& form9() = 0; // error, after the settings were repaired

protected:
    ~GameWindows() = default;
};

} // namespace quorndel::windows
