#pragma once
// The shared line breaker, measured and drawn with GDI: the panel lays out its captions through it, so
// DrawText's own word wrap is never used there.

#include <windows.h>

#include <string_view>

#include "line_breaker.h"

namespace kravi::win32 {

// Widths as dc would draw the text in its selected font.
[[nodiscard]] MeasureText MeasureWith(HDC dc);

// Draws text in dc's font and text colour, each line centred in box, clipped to it; the background is left.
void DrawLines(HDC dc, const RECT& box, std::u16string_view text, VerticalPlacement placement);

}  // namespace kravi::win32
