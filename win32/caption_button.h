#pragma once
// The buttons Command1..Command4 are owner-drawn push buttons, so that their captions break like the panel's
// (at runs of spaces, through the shared line breaker) and stay centred. Each looks like a standard push
// button, raised edge, pressed look while held and focus mark included; a painted one fills its face with a
// system colour in place of the button face, darker while held (layout::PressedFace).

#include <windows.h>

#include <optional>

#include "window_layout.h"

namespace kravi::win32 {

// Paints the button of item in font; face is the system colour of a painted face, none for a standard one.
void PaintCaptionButton(const DRAWITEMSTRUCT& item, HFONT font, std::optional<layout::SystemColour> face);

}  // namespace kravi::win32
