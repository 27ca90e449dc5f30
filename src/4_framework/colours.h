#pragma once

#include "2_layouts/layout_types.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace quorndel::framework {

// A layout colour as the game shows it. A system colour is the classic desktop's own (see
// colours.cpp), whatever colour scheme this desktop has: the layouts pair fixed text colours with
// system backgrounds, and only those light system colours keep such a pair readable.
QColor toQColor(const layout::Colour& colour);

// The palette every surface of the game's windows is drawn with: the same classic system colours
// in every role and state, so a dark (or any other) desktop scheme changes nothing inside them.
QPalette classicPalette();

// Gives `widget` the layout colour `colour` in the palette role `role` (its text, say, or its
// background); a colour the layout leaves to the window (Inherit) changes nothing.
void setColour(QWidget& widget, QPalette::ColorRole role, const layout::Colour& colour);

} // namespace quorndel::framework
