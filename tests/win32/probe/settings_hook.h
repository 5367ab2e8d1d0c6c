#pragma once
// What the probe and its hook DLL (settings_hook.cpp) agree on: the message that asks for a change of a system
// setting in the hooked thread's process, and which setting (its wParam).

#include <windows.h>

namespace kravi::probe {

inline constexpr const wchar_t* SettingsHookMessage = L"KraviologyProbeSetting";
inline constexpr const char* SettingsHookProcedure = "ProbeGetMessage";
inline constexpr WPARAM MessageFontHeight = 1;  // lParam: the message font's LOGFONT height
inline constexpr WPARAM ScrollBarColour = 2;    // lParam: the COLORREF of COLOR_SCROLLBAR

}  // namespace kravi::probe
