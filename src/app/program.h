#pragma once

#include "game/engine.h"
#include "windows/link_opener.h"
#include "windows/window_manager.h"

#include <memory>

namespace quorndel::windows {
class Form;
class Form2;
class Form3;
class Form4;
class Form7;
class Form8;
} // namespace quorndel::windows

namespace quorndel::app {

class Form1;

// What the game asks of the desktop; a test hands in stand-ins.
struct ProgramServices {
    windows::LinkOpener* links = nullptr; // null: the desktop's own
    game::RandomSource* random = nullptr; // null: the clock-seeded generator
};

// The whole game: the window manager, the services it asks of the desktop, and the single
// instance of each window, kept for the whole run.
class Program {
public:
    explicit Program(ProgramServices services = {});
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads and shows the main window, as the program does when it starts.
    void start();

    windows::WindowManager& windows() { return windows_; }
    windows::LinkOpener& links() { return *links_; }
    game::RandomSource& random() { return *random_; }

    // Window 1 to 9, for code that treats them alike.
    windows::Form& form(int number);

    Form1& form1() { return *form1_; }
    windows::Form2& form2() { return *form2_; } // help
    windows::Form3& form3() { return *form3_; } // rules
    windows::Form4& form4() { return *form4_; } // About
    windows::Form& form5() { return *form5_; }  // music settings
    windows::Form& form6() { return *form6_; }  // note on the music settings
    windows::Form7& form7() { return *form7_; } // green jungle
    windows::Form8& form8() { return *form8_; } // red-blue room
    windows::Form& form9() { return *form9_; }  // error after repairing the settings

private:
    windows::WindowManager windows_;
    std::unique_ptr<windows::LinkOpener> ownLinks_;
    windows::LinkOpener* links_;
    std::unique_ptr<game::RandomSource> ownRandom_;
    game::RandomSource* random_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<windows::Form2> form2_;
    std::unique_ptr<windows::Form3> form3_;
    std::unique_ptr<windows::Form4> form4_;
    std::unique_ptr<windows::Form> form5_;
    std::unique_ptr<windows::Form> form6_;
    std::unique_ptr<windows::Form7> form7_;
    std::unique_ptr<windows::Form8> form8_;
    std::unique_ptr<windows::Form> form9_;
};

} // namespace quorndel::app
