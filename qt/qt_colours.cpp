#include "qt_colours.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kravi {

QColor ToQColor(layout::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QColor ToQColor(layout::SystemColour colour) {
#ifdef Q_OS_WIN
    const COLORREF value = GetSysColor(static_cast<int>(colour));
    return {GetRValue(value), GetGValue(value), GetBValue(value)};
#else
    return ToQColor(layout::DefaultValue(colour));
#endif
}

QColor ToQColor(const layout::Colour& colour) {
    if (const auto* rgb = std::get_if<layout::Rgb>(&colour)) return ToQColor(*rgb);
    return ToQColor(std::get<layout::SystemColour>(colour));
}

}  // namespace kravi
