#pragma once
// The window's colours as GDI's COLORREF and back: fixed values as they are, system colours asked of the
// system by their COLOR_* index.

#include <windows.h>

#include "window_layout.h"

namespace kravi::win32 {

[[nodiscard]] inline COLORREF ToColorRef(layout::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

[[nodiscard]] inline layout::Rgb ToRgb(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

// The index GetSysColor and GetSysColorBrush take.
[[nodiscard]] inline int SystemIndex(layout::SystemColour colour) {
    switch (colour) {
    case layout::SystemColour::ScrollBar: return COLOR_SCROLLBAR;
    case layout::SystemColour::InactiveCaptionText: return COLOR_INACTIVECAPTIONTEXT;
    }
    return COLOR_WINDOW;  // not reached: the cases above are every colour
}

}  // namespace kravi::win32
