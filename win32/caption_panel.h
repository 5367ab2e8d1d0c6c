#pragma once
// The text panel Label1 as a window class of its own: its caption is its window text, so WM_GETTEXT and
// screen readers read it as static text, and each new caption is announced (EVENT_OBJECT_NAMECHANGE, and
// UI Automation's notification where Windows has it). It paints a sunken border, its colour and the caption
// laid out by the shared line breaker: each line centred, from the top, cut off at the lower edge. It never takes the focus and keeps its clicks to itself. WM_SETFONT sets its face.

#include <windows.h>

namespace kravi::win32 {

inline constexpr const wchar_t* CaptionPanelClass = L"KraviologyCaptionPanel";

// Throws WindowFailure when the system refuses the class.
void RegisterCaptionPanelClass(HINSTANCE instance);

}  // namespace kravi::win32
