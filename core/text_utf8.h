#pragma once
// Conversions between the program's UTF-16 texts and UTF-8, for output and for tools.

#include <string>
#include <string_view>

namespace kravi {

// Unpaired surrogates become U+FFFD.
[[nodiscard]] std::string ToUtf8(std::u16string_view text);

}  // namespace kravi
