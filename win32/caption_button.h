#pragma once
// The buttons Command1..Command4 are the system's multi-line push buttons: the system draws their frame, hover,
// pressed and focus looks in the active visual style (the classic bevel where none is active), and sets and
// breaks their captions inside a standard button's margins. A painted face (Command1, Command2) is filled in
// through the parent's NM_CUSTOMDRAW, after the system has drawn the button's background and before its caption:
// the system colour inside the style's content area (inside the classic edge), darker while held
// (layout::PressedFace).

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "window_layout.h"

namespace kravi::win32 {

inline constexpr DWORD CaptionButtonStyle = BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER;

// The parent's answer to a button's NM_CUSTOMDRAW; face is the system colour of a painted face, none for a
// standard one.
LRESULT OnCaptionButtonDraw(const NMCUSTOMDRAW& draw, std::optional<layout::SystemColour> face);

}  // namespace kravi::win32
