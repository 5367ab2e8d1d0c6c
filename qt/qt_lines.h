#pragma once
// The shared line breaker, measured and drawn with Qt: the panel and the buttons lay out their captions
// through it, so Qt's own word wrap (which also breaks after hyphens) is never used.

#include <QRect>
#include <QTextLayout>

#include <string_view>
#include <vector>

#include "line_breaker.h"

class QFont;
class QPaintDevice;
class QPainter;

namespace kravi {

// The breaker works here in Qt's fixed point for text, 1/64 pixel, so that the widths of a line's words and
// runs add up to the line's width as the painter draws it, fractions of a pixel included.
inline constexpr int SubPixelsPerPixel = 64;

// A text shaped once, whole, in one font: the breaker measures its pieces from it and its lines are drawn
// from the same glyphs. Shaped whole, every piece keeps the script of the text around it, so a caption's
// "+1" alone on its line is drawn in the caption's own face, and no piece is shaped again.
class ShapedText {
public:
    // text must outlive this.
    ShapedText(std::u16string_view text, const QFont& font, QPaintDevice* device);

    // Widths in 1/64 pixel of pieces of this text (views into it, as the breaker hands them), for as long as
    // this lives.
    [[nodiscard]] MeasureText Measure() const;
    // The height of one line and the ascent, in pixels.
    [[nodiscard]] int LineHeight() const;
    [[nodiscard]] int Ascent() const;
    // Draws piece (a view into this text) with its left end at left and its baseline at baseline.
    void Draw(QPainter& painter, std::u16string_view piece, int left, int baseline) const;

private:
    [[nodiscard]] int Offset(std::u16string_view piece) const;

    std::u16string_view text_;
    QTextLayout layout_;
    QTextLine line_;  // the whole text, unbroken
};

// The lines of shaped (whose text is text) as DrawLines places them in a box of box's size, in 1/64 pixel
// from its corner: what is drawn and what assistive technology is told of the lines are the same.
[[nodiscard]] std::vector<PlacedLine> PlaceLines(const ShapedText& shaped, std::u16string_view text, const QRect& box,
                                                 VerticalPlacement placement);

// Draws text in the painter's font and pen, each line centred in box, clipped to it.
void DrawLines(QPainter& painter, const QRect& box, std::u16string_view text, VerticalPlacement placement);

}  // namespace kravi
