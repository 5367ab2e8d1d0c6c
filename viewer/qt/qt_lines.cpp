/*
 * Measures text with Qt's font metrics, has the shared line breaker place the lines, and paints
 * them. Layout runs in 1/64 pixel and is turned back into whole pixels for drawing.
 */
#include "qt_lines.h"

#include <QFontMetricsF>
#include <QPainter>

#include "qt_text.h"

namespace kravi {

MeasureText MeasureWith(const QFontMetricsF& metrics) {
    // The metrics are captured by value, so the returned function may outlive the caller's object.
    return [metrics](std::u16string_view piece) {
        // An advance of 10.5 pixels becomes 672.
        return qRound(metrics.horizontalAdvance(ToQString(piece)) * SubPixelsPerPixel);
    };
}

void DrawLines(QPainter& painter, const QRect& box, std::u16string_view text, VerticalPlacement placement) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const int lineHeight = qRound(metrics.height());
    const auto lines = LayOutCentred(text, {box.width() * SubPixelsPerPixel, box.height() * SubPixelsPerPixel},
                                     lineHeight * SubPixelsPerPixel, placement, MeasureWith(metrics));
    painter.save();
    // Intersecting keeps any clip the caller has set; restore below brings it back.
    painter.setClipRect(box, Qt::IntersectClip);
    for (const PlacedLine& line : lines) {
        // Each line starts on a whole pixel, so that the text's pixels do not blur between columns.
        const QPoint at(box.left() + line.x / SubPixelsPerPixel,
                        box.top() + line.y / SubPixelsPerPixel + qRound(metrics.ascent()));
        painter.drawText(at, ToQString(line.text));
    }
    painter.restore();
}

}  // namespace kravi
