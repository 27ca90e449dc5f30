#include "colours.h"

#include <QApplication>
#include <QPalette>

namespace quorndel::framework {

QColor toQColor(const layout::Colour& colour) {
    switch (colour.kind) {
    case layout::Colour::Kind::Rgb:
        return QColor(colour.red, colour.green, colour.blue);
    case layout::Colour::Kind::System: {
        const QPalette palette = QApplication::palette();
        switch (colour.systemIndex) {
        case 5: // window background
            return palette.color(QPalette::Active, QPalette::Base);
        case 8: // window text
            return palette.color(QPalette::Active, QPalette::Text);
        case 17: // grey text
            return palette.color(QPalette::Disabled, QPalette::WindowText);
        case 18: // button text
            return palette.color(QPalette::Active, QPalette::ButtonText);
        default:
            return palette.color(QPalette::Active, QPalette::Window);
        }
    }
    case layout::Colour::Kind::Inherit:
        break;
    }
    return {};
}

} // namespace quorndel::framework
