#pragma once
// The program's UTF-16 texts as QString.

#include <QString>

#include <string_view>

namespace kravi {

[[nodiscard]] inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A QString's text as the program's own; valid while text lives unchanged.
[[nodiscard]] inline std::u16string_view ToU16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace kravi
