#include "caption_button.h"

#include <uxtheme.h>
#include <vssym32.h>

#include "win32_colours.h"

namespace kravi::win32 {
namespace {

// The visual style's state of the push-button part that the system draws for draw's button.
int PushButtonState(const NMCUSTOMDRAW& draw) {
    if ((draw.uItemState & CDIS_DISABLED) != 0) return PBS_DISABLED;
    if ((draw.uItemState & CDIS_SELECTED) != 0) return PBS_PRESSED;
    if ((draw.uItemState & CDIS_HOT) != 0) return PBS_HOT;
    if ((draw.uItemState & CDIS_DEFAULT) != 0) return PBS_DEFAULTED;
    return PBS_NORMAL;
}

// The face inside the button's frame: the style's content area, or inside the classic raised edge.
RECT FaceArea(const NMCUSTOMDRAW& draw) {
    RECT face = draw.rc;
    if (HTHEME theme = GetWindowTheme(draw.hdr.hwndFrom); theme != nullptr) {
        GetThemeBackgroundContentRect(theme, draw.hdc, BP_PUSHBUTTON, PushButtonState(draw), &draw.rc, &face);
    } else {
        const int edge = GetSystemMetricsForDpi(SM_CXEDGE, GetDpiForWindow(draw.hdr.hwndFrom));
        InflateRect(&face, -edge, -edge);
    }
    return face;
}

}  // namespace

LRESULT OnCaptionButtonDraw(const NMCUSTOMDRAW& draw, std::optional<layout::SystemColour> face) {
    if (!face || draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
    const COLORREF colour = GetSysColor(SystemIndex(*face));
    const bool pressed = (draw.uItemState & CDIS_SELECTED) != 0;
    HBRUSH brush = CreateSolidBrush(pressed ? ToColorRef(layout::PressedFace(ToRgb(colour))) : colour);
    const RECT area = FaceArea(draw);
    FillRect(draw.hdc, &area, brush);
    DeleteObject(brush);
    return CDRF_DODEFAULT;  // the caption and the focus mark, as the system draws them
}

}  // namespace kravi::win32
