#pragma once
// The window Form1 as core/window_layout.h and the navigation's texts describe it, as JSON for the end-to-end
// drivers, which check the running program against it instead of holding copies of its texts and places.

#include <nlohmann/json.hpp>

namespace kravi::tools {

// Texts in UTF-8; each rectangle as [left, top, width, height] both in twips and in pixels at dpi; each colour
// as its red, green, blue, with the system role it follows where it follows one.
[[nodiscard]] nlohmann::json WindowDescription(int dpi);

}  // namespace kravi::tools
