#include "qt_lines.h"

#include <QFontMetrics>
#include <QPainter>

#include "qt_text.h"

namespace kravi {

std::u16string_view ToU16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

MeasureText MeasureWith(const QFontMetrics& metrics) {
    return [metrics](std::u16string_view piece) { return metrics.horizontalAdvance(ToQString(piece)); };
}

void DrawLines(QPainter& painter, const QRect& box, std::u16string_view text, VerticalPlacement placement) {
    const QFontMetrics metrics = painter.fontMetrics();
    const auto lines = LayOutCentred(text, {box.width(), box.height()}, metrics.height(), placement, MeasureWith(metrics));
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    for (const PlacedLine& line : lines) {
        painter.drawText(QPoint(box.left() + line.x, box.top() + line.y + metrics.ascent()), ToQString(line.text));
    }
    painter.restore();
}

}  // namespace kravi
