#pragma once
// The program's UTF-16 texts as QString.

#include <QString>

#include <string_view>

namespace kravi {

[[nodiscard]] inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kravi
