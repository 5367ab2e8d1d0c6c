#include "caption_button.h"

#include <string>

#include "gdi_lines.h"
#include "win32_colours.h"
#include "win32_text.h"

namespace kravi::win32 {

void PaintCaptionButton(const DRAWITEMSTRUCT& item, HFONT font, std::optional<layout::SystemColour> face) {
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    // The standard edge and face, pressed or raised.
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0U));

    const int edge = GetSystemMetricsForDpi(SM_CXEDGE, GetDpiForWindow(item.hwndItem));
    RECT inside = box;
    InflateRect(&inside, -edge, -edge);
    if (face) {
        const COLORREF colour = GetSysColor(SystemIndex(*face));
        HBRUSH brush = CreateSolidBrush(pressed ? ToColorRef(layout::PressedFace(ToRgb(colour))) : colour);
        FillRect(dc, &inside, brush);
        DeleteObject(brush);
    }

    const std::wstring caption = WindowText(item.hwndItem);
    RECT text = inside;
    if (pressed) OffsetRect(&text, 1, 1);  // a held caption moves as a standard one does
    const HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, GetSysColor((item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawLines(dc, text, AsU16(caption), VerticalPlacement::Centre);
    SelectObject(dc, previous);

    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT mark = inside;
        InflateRect(&mark, -edge, -edge);
        DrawFocusRect(dc, &mark);
    }
}

}  // namespace kravi::win32
