#pragma once
// The shared line breaker, measured and drawn with Qt: the panel and the buttons lay out their captions
// through it, so Qt's own word wrap (which also breaks after hyphens) is never used.

#include <QRect>
#include <QString>

#include <string_view>

#include "line_breaker.h"

class QFontMetrics;
class QPainter;

namespace kravi {

// A QString's text as the breaker reads it; valid while text lives unchanged.
[[nodiscard]] std::u16string_view ToU16View(const QString& text);

// Widths as the painter would draw the text in metrics' font.
[[nodiscard]] MeasureText MeasureWith(const QFontMetrics& metrics);

// Draws text in the painter's font and pen, each line centred in box, clipped to it.
void DrawLines(QPainter& painter, const QRect& box, std::u16string_view text, VerticalPlacement placement);

}  // namespace kravi
