#pragma once
// The shared line breaker, measured and drawn with Qt: the panel and the buttons lay out their captions
// through it, so Qt's own word wrap (which also breaks after hyphens) is never used.

#include <QRect>
#include <QString>

#include <string_view>

#include "line_breaker.h"

class QFontMetricsF;
class QPainter;

namespace kravi {

// The breaker works here in Qt's fixed point for text, 1/64 pixel, so that the widths of a line's words and
// runs add up to the line's width as the painter draws it, fractions of a pixel included.
inline constexpr int SubPixelsPerPixel = 64;

// Widths in 1/64 pixel, as the painter would draw the text in metrics' font.
[[nodiscard]] MeasureText MeasureWith(const QFontMetricsF& metrics);

// Draws text in the painter's font and pen, each line centred in box, clipped to it.
void DrawLines(QPainter& painter, const QRect& box, std::u16string_view text, VerticalPlacement placement);

}  // namespace kravi
