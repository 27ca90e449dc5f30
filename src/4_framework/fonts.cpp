/*
 * Sets up how the game's fonts are found and sized: substitute faces for two family names, and a
 * point-to-pixel conversion at a fixed 96 dots per inch that toQFont applies.
 */
#include "fonts.h"

#include "qt_text.h"

#include <QString>
#include <QStringList>
#include <cmath>

namespace quorndel::framework {

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"),
                               {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"),
                                QStringLiteral("KaiTi"), QStringLiteral("Noto Serif CJK SC")});
}

int pointsToPixels(double points) {
    // 12 points give 12 × 96 / 72 = 16 pixels, 9 give 12; a result halfway between two pixels
    // rounds away from zero.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont toQFont(const layout::FontChoice& choice, const QFont& inherited) {
    // A choice that inherits keeps the given font whole, its size included.
    if (choice.inherits()) {
        return inherited;
    }
    QFont font(toQString(choice.family));
    font.setPixelSize(pointsToPixels(choice.points));
    font.setBold(choice.bold);
    font.setUnderline(choice.underline);
    return font;
}

} // namespace quorndel::framework
