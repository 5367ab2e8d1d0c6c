#pragma once
// The program's UTF-16 texts as Windows' wide strings and back. On Windows both are 16-bit code units of
// the same encoding, so a view of one is a view of the other. And a window's own text.

#include <windows.h>

#include <string>
#include <string_view>

namespace kravi::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

[[nodiscard]] inline std::wstring_view AsWide(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

[[nodiscard]] inline std::u16string_view AsU16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// A NUL-terminated copy for the APIs that take one.
[[nodiscard]] inline std::wstring ToWide(std::u16string_view text) { return std::wstring(AsWide(text)); }

// The text of a window of this process (a control's caption, a dialog's edit line).
[[nodiscard]] inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace kravi::win32
