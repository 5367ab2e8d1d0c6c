/*
 * Shapes a caption once as a single unwrapped line, lets the breaker choose its lines from
 * distances along it, then draws the same glyphs moved into place. DrawLines runs that whole path.
 * Pieces pass between the steps as views, and their address in the caller's buffer tells where
 * they stand, so a copied piece cannot be used.
 */
#include "qt_lines.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextOption>

#include "qt_text.h"

namespace kravi {

ShapedText::ShapedText(std::u16string_view text, const QFont& font, QPaintDevice* device)
    : text_(text), layout_(ToQString(text), font, device) {
    QTextOption option;
    // Set before beginLayout, so that createLine takes the whole text into one line.
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
}

// Counts UTF-16 units, which QTextLayout's positions count too, so the result serves as a cursor
// position and a glyph range start.
int ShapedText::Offset(std::u16string_view piece) const {
    Q_ASSERT(piece.data() >= text_.data() && piece.data() + piece.size() <= text_.data() + text_.size());
    return static_cast<int>(piece.data() - text_.data());
}

MeasureText ShapedText::Measure() const {
    return [this](std::u16string_view piece) {
        const int begin = Offset(piece);
        const int end = begin + static_cast<int>(piece.size());
        // Rounded only after scaling: 10.5 pixels become 672.
        return qRound((line_.cursorToX(end) - line_.cursorToX(begin)) * SubPixelsPerPixel);
    };
}

int ShapedText::LineHeight() const { return qRound(line_.ascent() + line_.descent()); }

int ShapedText::Ascent() const { return qRound(line_.ascent()); }

void ShapedText::Draw(QPainter& painter, std::u16string_view piece, int left, int baseline) const {
    // Glyph positions count from the layout's top, with the baseline one ascent below. With the
    // piece's cursor at 50 and left at 20, the glyphs move by -30.
    const int begin = Offset(piece);
    // The glyphs stand where the whole text put them; moved so that the piece starts at left, on baseline.
    const QPointF shift(left - line_.cursorToX(begin), baseline - line_.ascent());
    for (const QGlyphRun& run : layout_.glyphRuns(begin, static_cast<int>(piece.size()))) {
        painter.drawGlyphRun(shift, run);
    }
}

std::vector<PlacedLine> PlaceLines(const ShapedText& shaped, std::u16string_view text, const QRect& box,
                                   VerticalPlacement placement) {
    return LayOutCentred(text, {box.width() * SubPixelsPerPixel, box.height() * SubPixelsPerPixel},
                         shaped.LineHeight() * SubPixelsPerPixel, placement, shaped.Measure());
}

void DrawLines(QPainter& painter, const QRect& box, std::u16string_view text, VerticalPlacement placement) {
    const ShapedText shaped(text, painter.font(), painter.device());
    const auto lines = PlaceLines(shaped, text, box, placement);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    // The division drops the fraction: an x of 100 becomes 1 pixel.
    for (const PlacedLine& line : lines) {
        // Each line starts on a whole pixel, so that the text's pixels do not blur between columns.
        shaped.Draw(painter, line.text, box.left() + line.x / SubPixelsPerPixel,
                    box.top() + line.y / SubPixelsPerPixel + shaped.Ascent());
    }
    painter.restore();
}

}  // namespace kravi
