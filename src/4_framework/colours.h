#pragma once

#include "layout_types.h"

#include <QColor>

namespace quorndel::framework {

// A layout colour as the desktop shows it; system colours follow the application's palette.
QColor toQColor(const layout::Colour& colour);

} // namespace quorndel::framework
