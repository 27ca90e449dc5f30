#pragma once

// The vocabulary of the window layout tables. A window is data: its own settings, one row per
// control and, for the main window, the menu tree. The window classes read these tables; nothing
// here knows about the widget toolkit, so the tables can be checked on their own.

#include <cstdint>
#include <span>
#include <string_view>

namespace quorndel::layout {

// Places and sizes are kept in twips, as the game was designed: 1/1440 inch, 15 to the pixel at
// 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Colour {
    enum class Kind : std::uint8_t { Inherit, Rgb, System };
    Kind kind = Kind::Inherit;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    int systemIndex = 0; // 5 window background, 8 window text, 17 grey text, 18 button text

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {Colour::Kind::Rgb, red, green, blue, 0};
}

constexpr Colour systemColour(int index) {
    return {Colour::Kind::System, 0, 0, 0, index};
}

// The game states its colours as window-system colour numbers: &HBBGGRR, or a system colour as
// &H80000000 plus its index.
constexpr Colour colourFromNumber(std::uint32_t number) {
    if ((number & 0x80000000u) != 0) {
        return systemColour(static_cast<int>(number & 0xFFu));
    }
    return rgb(static_cast<std::uint8_t>(number & 0xFFu),
               static_cast<std::uint8_t>((number >> 8) & 0xFFu),
               static_cast<std::uint8_t>((number >> 16) & 0xFFu));
}

// Font families are the names the windows ask for ("宋体", "楷体_GB2312"); the window code maps
// them to installed faces. An empty family means: the window's font.
struct FontChoice {
    std::string_view family;
    double points = 0;
    bool bold = false;
    bool underline = false;

    bool inherits() const { return family.empty(); }
};

enum class ControlKind : std::uint8_t {
    PictureButton, // a button whose picture carries its label
    TextBox,       // single-line or multi-line edit box
    Label,
    Image,    // a picture at its natural size, no window of its own
    Frame,    // a plain bordered panel that holds other controls
    ComboBox, // editable text with a drop-down list
    Timer,    // no place on the window
};

enum class Alignment : std::uint8_t { Left, Centre, Right };
enum class ScrollBars : std::uint8_t { None, Vertical };
enum class Border : std::uint8_t { None, Single, Sunken, Flat };

struct ControlRow {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    Place place{};                     // relative to the client area, or to `parent` when set
    std::string_view parent{};         // the frame that holds the control
    std::string_view text{};           // caption of a label or button, text of a box
    std::string_view accessibleName{}; // what a screen reader reads for it
    std::string_view picture{};        // resource path of the picture, relative to the assets
    int pointer = 0;                   // pointer picture 1..14; 0: that of what lies beneath
    int tabIndex = -1;                 // -1: never takes the focus
    bool tabStop = true;
    bool visible = true;
    bool enabled = true;
    bool locked = false; // read-only box: takes the focus but refuses typing
    Colour foreground{};
    Colour background{};
    bool transparent = false; // labels: the window shows through
    FontChoice font{};
    Alignment alignment = Alignment::Left;
    bool multiLine = false;
    ScrollBars scrollBars = ScrollBars::None;
    int maxLength = 0; // 0: no limit
    Border border = Border::None;
    bool wordWrap = false;
    bool autoSize = false; // labels that size themselves to their text
    int interval = 0;      // timers: milliseconds
};

struct MenuRow {
    std::string_view name;
    int index = -1;              // position in a menu control array, -1 for a lone item
    int level = 1;               // 1: on the menu bar, 2: in its menu, 3: in a submenu
    std::string_view caption{};  // "&" marks the access key; "-" is a separator line
    std::string_view shortcut{}; // e.g. "Ctrl+N"
    bool enabled = true;
    bool visible = true;
    bool checkable = false; // can carry a check mark
    bool checked = false;
};

enum class WindowBorder : std::uint8_t {
    FixedSingle, // main window: minimize and close boxes, no maximize, task-bar button
    FixedDialog, // secondary windows: close box only, no task-bar button
};

// What a window does when another window of the game takes the activation from it.
enum class Reshow : std::uint8_t {
    Never,       // the main window and the error window
    Always,      // the secondary windows that stay in front of the main window
    AsItDecides, // the music settings window: its deactivation handler decides each time
};

struct WindowSettings {
    std::string_view name;
    std::string_view caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    WindowBorder border = WindowBorder::FixedDialog;
    Colour background{};
    std::string_view picture{}; // background picture, drawn unscaled from the top-left corner
    int pointer = 0;
    FontChoice font{};
    Reshow reshow = Reshow::Never;
};

struct FormLayout {
    WindowSettings window;
    std::span<const ControlRow> controls; // in stacking order, topmost first
    std::span<const MenuRow> menu{};      // in menu order

    const ControlRow* find(std::string_view controlName) const {
        for (const ControlRow& control : controls) {
            if (control.name == controlName) {
                return &control;
            }
        }
        return nullptr;
    }
};

// The font of a secondary window that names none: the default font of the Simplified-Chinese
// desktop the game was made for.
inline constexpr FontChoice kDefaultWindowFont{"宋体", 9, false, false};

} // namespace quorndel::layout
