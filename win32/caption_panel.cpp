/*
 * Keeps the panel's state in the window itself: the caption as the window text that DefWindowProcW
 * stores, the font as a handle in GWLP_USERDATA. WM_SETTEXT and WM_SETFONT change that state and
 * may invalidate the panel; the next WM_PAINT reads both back and redraws the whole client area.
 * The class must be registered before a panel is created.
 */
#include "caption_panel.h"

#include <string>

#include "accessibility.h"
#include "gdi_lines.h"
#include "win32_colours.h"
#include "win32_text.h"
#include "window_failure.h"
#include "window_layout.h"

namespace kravi::win32 {
namespace {

void Paint(HWND panel) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(panel, &paint);
    RECT box{};
    GetClientRect(panel, &box);
    // BF_ADJUST shrinks box to the area inside the edge, so the fill and the text below leave the
    // border untouched.
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    HBRUSH background = CreateSolidBrush(ToColorRef(layout::PanelBackground));
    FillRect(dc, &box, background);
    DeleteObject(background);

    // Null until a WM_SETFONT has arrived; the caption is then drawn in the font the DC came with.
    auto* const font = reinterpret_cast<HFONT>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
    SetTextColor(dc, ToColorRef(layout::PanelText));
    const std::wstring caption = WindowText(panel);
    DrawLines(dc, box, AsU16(caption), VerticalPlacement::Top);
    if (previous != nullptr) SelectObject(dc, previous);
    EndPaint(panel, &paint);
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: Paint(panel); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_SETTEXT: {
        // The text is stored first, because the repaint and the announcement both read it back
        // from the window.
        const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
        InvalidateRect(panel, nullptr, FALSE);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, panel, OBJID_WINDOW, CHILDID_SELF);
        Announce(panel, WindowText(panel));
        return result;
    }
    case WM_SETFONT:
        // Only the handle is kept: the sender still owns the font and must keep it alive until the
        // panel has another.
        SetWindowLongPtrW(panel, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam) != 0) InvalidateRect(panel, nullptr, FALSE);
        return 0;
    case WM_GETFONT: return GetWindowLongPtrW(panel, GWLP_USERDATA);
    case WM_GETOBJECT:
        if (const LRESULT object = PanelAccessibleObject(panel, wParam, lParam)) return object;
        return DefWindowProcW(panel, message, wParam, lParam);
    default: return DefWindowProcW(panel, message, wParam, lParam);
    }
}

}  // namespace

void RegisterCaptionPanelClass(HINSTANCE instance) {
    WNDCLASSEXW panelClass{};
    panelClass.cbSize = sizeof panelClass;
    panelClass.style = CS_HREDRAW | CS_VREDRAW;  // no CS_DBLCLKS: a double click is two clicks that do nothing
    panelClass.lpfnWndProc = PanelProc;
    panelClass.hInstance = instance;
    panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panelClass.lpszClassName = CaptionPanelClass;
    // A later window of the process finds the class made.
    if (RegisterClassExW(&panelClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw WindowFailure(L"the window class of Label1", GetLastError());
    }
}

}  // namespace kravi::win32
