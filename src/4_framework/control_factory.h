#pragma once

// The controls of a window, each made from its row of the layout table: the widget of its kind
// with its text, colours, border and picture, and its place and size on the window.

#include "2_layouts/layout_types.h"

class QWidget;

namespace quorndel::framework {

// Makes the control of `row` as a child of `parent`; null for a row that is no widget (a timer).
QWidget* makeControl(const layout::ControlRow& row, QWidget* parent);

// Puts the control where its row says, in pixels: an image at its picture's size, a control that
// sizes itself to its text at its place.
void placeControl(QWidget* widget, const layout::ControlRow& row);

} // namespace quorndel::framework
