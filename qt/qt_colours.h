#pragma once
// The window's colours as QColor and back: fixed values as they are, system colours at their fixed defaults.

#include <QColor>

#include "window_layout.h"

namespace kravi {

[[nodiscard]] QColor ToQColor(layout::Rgb rgb);

// The 8-bit channels of colour.
[[nodiscard]] layout::Rgb ToRgb(const QColor& colour);

// DefaultValue(colour): Qt has no palette role for the system colours the window uses.
[[nodiscard]] QColor ToQColor(layout::SystemColour colour);

[[nodiscard]] QColor ToQColor(const layout::Colour& colour);

}  // namespace kravi
