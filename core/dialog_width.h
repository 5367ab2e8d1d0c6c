#pragma once
// DialogWidthForTitle: the client width at which a dialog's title bar shows its whole title, from what a front
// end measures of its window system. The one rule of both front ends; they only measure.

#include <algorithm>

namespace kravi::layout {

// The title bar's square buttons, each as wide as the caption square: the window icon, minimize, maximize and
// close, and one more for the margins around the text. Counted whether or not a window system draws each.
inline constexpr int TitleBarSquares = 5;

// What a front end measures, in one unit (pixels).
struct TitleBarMeasures {
    int titleWidth;     // the title in the title bar's font
    int captionSquare;  // the title bar's height, or its caption buttons' width where the system tells that
    int frame;          // the outer width less the client width: both sides' borders
    int workAreaWidth;  // the screen's room for windows; the outer width never exceeds it
};

// The client width for the whole title: the title and the squares make the outer width, up to the work area.
[[nodiscard]] constexpr int DialogWidthForTitle(const TitleBarMeasures& measures) noexcept {
    const int outer = measures.titleWidth + TitleBarSquares * measures.captionSquare;
    return std::min(outer, measures.workAreaWidth) - measures.frame;
}

}  // namespace kravi::layout
