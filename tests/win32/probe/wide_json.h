#pragma once
// The probe's answers are nlohmann::json; these put Windows' wide strings and rectangles into it, the strings
// as UTF-8 and a rectangle as [left, top, width, height].

#include <windows.h>

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kravi::probe {

[[nodiscard]] inline nlohmann::json Json(std::wstring_view text) {
    if (text.empty()) return "";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

[[nodiscard]] inline nlohmann::json Json(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace kravi::probe
