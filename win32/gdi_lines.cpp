/*
 * Breaks and draws text through one DC, so the widths that decide the breaks are those of the
 * drawing font; the caller selects it beforehand.
 */
#include "gdi_lines.h"

#include "win32_text.h"

namespace kravi::win32 {

MeasureText MeasureWith(HDC dc) {
    return [dc](std::u16string_view piece) {
        const std::wstring_view wide = AsWide(piece);
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &extent);
        return static_cast<int>(extent.cx);
    };
}

void DrawLines(HDC dc, const RECT& box, std::u16string_view text, VerticalPlacement placement) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const auto lines = LayOutCentred(text, {box.right - box.left, box.bottom - box.top}, metrics.tmHeight, placement,
                                     MeasureWith(dc));
    // RestoreDC below undoes the clip, background mode and alignment set after this point.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    for (const PlacedLine& line : lines) {
        const std::wstring_view wide = AsWide(line.text);
        // Line positions count from the box's corner: with box.left 2 and line.x 10, drawing
        // starts at 12.
        ExtTextOutW(dc, box.left + line.x, box.top + line.y, 0, nullptr, wide.data(), static_cast<UINT>(wide.size()),
                    nullptr);
    }
    RestoreDC(dc, saved);
}

}  // namespace kravi::win32
