#pragma once
// The window's twips as Qt's logical pixels, which Qt scales to the screen's density.

#include <QRect>

#include "window_layout.h"

namespace kravi {

[[nodiscard]] inline QRect ToQRect(const layout::TwipRect& rect) {
    const layout::PixelRect pixels = layout::ToPixels(rect);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

}  // namespace kravi
