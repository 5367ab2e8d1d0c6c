#pragma once
// The window's colours as QColor: fixed values as they are, system colours as the window system defines them.

#include <QColor>

#include "window_layout.h"

namespace kravi {

[[nodiscard]] QColor ToQColor(layout::Rgb rgb);

// On Windows the system's own value; elsewhere the Windows default (see DefaultValue).
[[nodiscard]] QColor ToQColor(layout::SystemColour colour);

[[nodiscard]] QColor ToQColor(const layout::Colour& colour);

}  // namespace kravi
