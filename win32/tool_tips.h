#pragma once
// The tooltips of Form1's controls: one tooltip control (TOOLTIPS_CLASS) for the window, wrapping long tips,
// showing line breaks as such. The control is owned by the window and ends with it.

#include <windows.h>

#include <string_view>

namespace kravi::win32 {

class ToolTips {
public:
    // Throws WindowFailure when the control cannot be made.
    explicit ToolTips(HWND owner);
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    void Add(HWND control, std::u16string_view text);

    // Long tips wrap at a width for the window's density.
    void SetDensity(UINT dpi);

    [[nodiscard]] HWND hwnd() const noexcept { return tips_; }

private:
    HWND owner_;
    HWND tips_;
};

}  // namespace kravi::win32
