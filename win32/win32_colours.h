#pragma once
// The window's colours as GDI's COLORREF: fixed values as they are, system colours asked of the system.

#include <windows.h>

#include "window_layout.h"

namespace kravi::win32 {

[[nodiscard]] inline COLORREF ToColorRef(layout::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

// The index GetSysColor and GetSysColorBrush take.
[[nodiscard]] inline int SystemIndex(layout::SystemColour colour) { return static_cast<int>(colour); }

}  // namespace kravi::win32
