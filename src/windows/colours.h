#pragma once

#include "layouts/layout_types.h"

#include <QColor>

namespace quorndel::windows {

// A layout colour as the desktop shows it; system colours follow the application's palette.
QColor toQColor(const layout::Colour& colour);

} // namespace quorndel::windows
