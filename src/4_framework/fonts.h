#pragma once

#include "2_layouts/layout_types.h"

#include <QFont>

namespace quorndel::framework {

// The windows ask for the fonts of a Simplified-Chinese desktop, "宋体" and "楷体_GB2312". Where
// those are not installed, the nearest Song-style and Kai-style faces stand in for them.
void installFontSubstitutes();

// Sizes are in points at the 96 dots per inch the layouts assume, so text keeps its place in the
// boxes whatever the screen reports.
int pointsToPixels(double points);

QFont toQFont(const layout::FontChoice& choice, const QFont& inherited);

} // namespace quorndel::framework
