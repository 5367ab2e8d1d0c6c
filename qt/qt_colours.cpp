#include "qt_colours.h"

namespace kravi {

QColor ToQColor(layout::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

layout::Rgb ToRgb(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

// Qt's palette has no role for either system colour (a scroll bar's face, an inactive caption's text), and
// the X11 desktop defines neither: each is its fixed default.
QColor ToQColor(layout::SystemColour colour) { return ToQColor(layout::DefaultValue(colour)); }

QColor ToQColor(const layout::Colour& colour) {
    if (const auto* rgb = std::get_if<layout::Rgb>(&colour)) return ToQColor(*rgb);
    return ToQColor(std::get<layout::SystemColour>(colour));
}

}  // namespace kravi
