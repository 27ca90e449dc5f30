#include "colours.h"

#include <QWidget>
#include <array>
#include <cstdint>

namespace quorndel::framework {
namespace {

struct SystemColour {
    std::uint8_t red, green, blue;
};

// The system colours of the classic desktop the game was made for, by their index: the values
// GetSysColor answers under the default colour scheme of Windows 7, the desktop of the game's
// time (later versions keep most of them, the button face and the grey text among them). Every
// desktop shows the game's windows in these, whatever its own scheme. Of the older schemes,
// Windows 2000's "Windows Standard" has a beige-grey button face (212, 208, 200) and Windows 95's
// a darker one (192, 192, 192), both with grey text at 128; the face of Windows 7 (240) is the
// one this toolkit's own light face (239) nearly matches, so the frames, bevels and scroll bars
// around the pictures look as they did before the game fixed its colours.
constexpr std::array<SystemColour, 31> kClassicScheme{{
    {200, 200, 200}, //  0 scroll bar
    {0, 0, 0},       //  1 desktop
    {153, 180, 209}, //  2 active caption
    {191, 205, 219}, //  3 inactive caption
    {240, 240, 240}, //  4 menu
    {255, 255, 255}, //  5 window background
    {100, 100, 100}, //  6 window frame
    {0, 0, 0},       //  7 menu text
    {0, 0, 0},       //  8 window text
    {0, 0, 0},       //  9 caption text
    {180, 180, 180}, // 10 active border
    {244, 247, 252}, // 11 inactive border
    {171, 171, 171}, // 12 application workspace
    {51, 153, 255},  // 13 highlight
    {255, 255, 255}, // 14 highlighted text
    {240, 240, 240}, // 15 button face
    {160, 160, 160}, // 16 button shadow
    {109, 109, 109}, // 17 grey text
    {0, 0, 0},       // 18 button text
    {67, 78, 84},    // 19 inactive caption text
    {255, 255, 255}, // 20 button highlight
    {105, 105, 105}, // 21 3-D dark shadow
    {227, 227, 227}, // 22 3-D light
    {0, 0, 0},       // 23 tooltip text
    {255, 255, 225}, // 24 tooltip background
    {0, 0, 0},       // 25 (none)
    {0, 102, 204},   // 26 hot-tracked item (links)
    {185, 209, 234}, // 27 gradient of the active caption
    {215, 228, 242}, // 28 gradient of the inactive caption
    {51, 153, 255},  // 29 menu highlight
    {240, 240, 240}, // 30 menu bar
}};

constexpr int kWindowBackground = 5;
constexpr int kWindowText = 8;
constexpr int kHighlight = 13;
constexpr int kHighlightedText = 14;
constexpr int kButtonFace = 15;
constexpr int kButtonShadow = 16;
constexpr int kGreyText = 17;
constexpr int kButtonText = 18;
constexpr int kButtonHighlight = 20;
constexpr int kDarkShadow = 21;
constexpr int kLight = 22;
constexpr int kTooltipText = 23;
constexpr int kTooltipBackground = 24;
constexpr int kHotTracked = 26;

QColor classicColour(int index) {
    if (index < 0 || index >= int(kClassicScheme.size())) {
        index = kButtonFace; // what the desktop answers for a number it does not know
    }
    const SystemColour& colour = kClassicScheme[std::size_t(index)];
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

QColor toQColor(const layout::Colour& colour) {
    switch (colour.kind) {
    case layout::Colour::Kind::Rgb:
        return QColor(colour.red, colour.green, colour.blue);
    case layout::Colour::Kind::System:
        return classicColour(colour.systemIndex);
    case layout::Colour::Kind::Inherit:
        break;
    }
    return {};
}

QPalette classicPalette() {
    // Each role takes the system colour the classic desktop draws that part with.
    const struct {
        QPalette::ColorRole role;
        int index;
    } roles[] = {
        {QPalette::Window, kButtonFace},
        {QPalette::WindowText, kWindowText},
        {QPalette::Base, kWindowBackground},
        {QPalette::AlternateBase, kButtonFace},
        {QPalette::Text, kWindowText},
        {QPalette::PlaceholderText, kGreyText},
        {QPalette::Button, kButtonFace},
        {QPalette::ButtonText, kButtonText},
        {QPalette::BrightText, kButtonHighlight},
        {QPalette::Light, kButtonHighlight},
        {QPalette::Midlight, kLight},
        {QPalette::Mid, kButtonShadow},
        {QPalette::Dark, kButtonShadow},
        {QPalette::Shadow, kDarkShadow},
        {QPalette::Highlight, kHighlight},
        {QPalette::HighlightedText, kHighlightedText},
        {QPalette::Link, kHotTracked},
        {QPalette::LinkVisited, kHotTracked},
        {QPalette::ToolTipBase, kTooltipBackground},
        {QPalette::ToolTipText, kTooltipText},
    };
    QPalette palette;
    for (const auto& [role, index] : roles) {
        palette.setColor(QPalette::All, role, classicColour(index));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setColor(QPalette::All, QPalette::Accent, classicColour(kHighlight));
#endif
    // What is disabled reads in grey text, on the face colour where one types.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, classicColour(kGreyText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, classicColour(kButtonFace));
    return palette;
}

void setColour(QWidget& widget, QPalette::ColorRole role, const layout::Colour& colour) {
    if (colour.kind == layout::Colour::Kind::Inherit) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(colour));
    widget.setPalette(palette);
}

} // namespace quorndel::framework
