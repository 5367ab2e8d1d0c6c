#pragma once
// What assistive technology reads and hears of the window in Win32: the panel as MSAA static text named by
// its caption, each new caption announced through UI Automation where Windows offers it (Windows 10 1709
// and later, looked up at run time, so the program starts without it), and the buttons described by their
// tooltips through MSAA's dynamic annotation.

#include <windows.h>

#include <string_view>

namespace kravi::win32 {

// The answer to the panel's WM_GETOBJECT: the client object as a static text control's, 0 for other objects.
[[nodiscard]] LRESULT PanelAccessibleObject(HWND panel, WPARAM wParam, LPARAM lParam);

// Asks screen readers (Narrator, NVDA) to speak text for window now; nothing where Windows cannot.
void Announce(HWND window, std::wstring_view text);

// Gives control's MSAA (and so UI Automation) description as text.
void Describe(HWND control, std::wstring_view text);

}  // namespace kravi::win32
