#include "win32_dialogs.h"

#include <algorithm>
#include <string>

#include "dialog_width.h"
#include "resource_ids.h"
#include "win32_text.h"
#include "window_failure.h"

namespace kravi::win32 {
namespace {

struct ButtonLabels {
    const wchar_t* ok;
    const wchar_t* cancel;
};

ButtonLabels LabelsInUserLanguage() {
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_RUSSIAN: return {L"ОК", L"Отмена"};
    default: return {L"OK", L"Cancel"};
    }
}

struct Extent {
    int width = 0;
    int height = 0;
};

// text in the dialog's font, wrapped at maxWidth.
Extent MeasureWrapped(HWND dialog, const std::wstring& text, int maxWidth) {
    HDC dc = GetDC(dialog);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    RECT box{0, 0, maxWidth, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(dialog, dc);
    return {box.right, box.bottom};
}

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

RECT ClientToOuter(HWND window, int width, int height) {
    RECT outer{0, 0, width, height};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), GetDpiForWindow(window));
    return outer;
}

// The work area of the monitor the window is on.
RECT WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// The client width at which the title bar shows title whole (layout::DialogWidthForTitle), measured: the text
// in the caption font, the caption buttons' width, the frame, the work area.
int ClientWidthForTitle(HWND dialog, const std::wstring& title) {
    const UINT dpi = GetDpiForWindow(dialog);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = GetDC(dialog);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(dialog, dc);
    DeleteObject(font);
    return layout::DialogWidthForTitle({
        .titleWidth = static_cast<int>(extent.cx),
        .captionSquare = metrics.iCaptionWidth,
        .frame = Width(ClientToOuter(dialog, 0, 0)),
        .workAreaWidth = Width(WorkArea(dialog)),
    });
}

// Sizes the dialog and centres it on its monitor's work area, as the template's DS_CENTER would.
void PlaceCentred(HWND dialog, int outerWidth, int outerHeight) {
    const RECT work = WorkArea(dialog);
    SetWindowPos(dialog, nullptr, work.left + (Width(work) - outerWidth) / 2, work.top + (Height(work) - outerHeight) / 2,
                 outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT DialogUnits(HWND dialog, int left, int top, int right, int bottom) {
    RECT rect{left, top, right, bottom};
    MapDialogRect(dialog, &rect);
    return rect;
}

struct MessageRequest {
    std::wstring text;
    std::wstring title;
};

// The box fits its text, wrapped at half the work area's width, and its title.
void LayOutMessage(HWND dialog, const MessageRequest& request) {
    const RECT units = DialogUnits(dialog, 10, 10, 50, 14);  // the margins, the button's width and height
    const int margin = units.left;
    const int buttonWidth = units.right;
    const int buttonHeight = units.bottom;
    const Extent text = MeasureWrapped(dialog, request.text, Width(WorkArea(dialog)) / 2);

    const int clientWidth =
        std::max(std::max(text.width, buttonWidth) + 2 * margin, ClientWidthForTitle(dialog, request.title));
    const int clientHeight = text.height + buttonHeight + 3 * units.top;
    const RECT outer = ClientToOuter(dialog, clientWidth, clientHeight);
    SetWindowPos(GetDlgItem(dialog, IDC_MESSAGE_TEXT), nullptr, margin, units.top, clientWidth - 2 * margin,
                 text.height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, (clientWidth - buttonWidth) / 2, clientHeight - units.top - buttonHeight,
                 buttonWidth, buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceCentred(dialog, Width(outer), Height(outer));
}

INT_PTR CALLBACK MessageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto& request = *reinterpret_cast<const MessageRequest*>(lParam);
        SetWindowTextW(dialog, request.title.c_str());
        SetDlgItemTextW(dialog, IDC_MESSAGE_TEXT, request.text.c_str());
        SetDlgItemTextW(dialog, IDOK, LabelsInUserLanguage().ok);
        LayOutMessage(dialog, request);
        MessageBeep(MB_OK);
        return TRUE;  // the focus goes to OK
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDOK);
        return TRUE;
    default: return FALSE;
    }
}

struct PromptRequest {
    std::wstring prompt;
    std::wstring title;
    std::wstring defaultText;
    std::wstring answer;
};

// A title wider than the template widens the box; the buttons keep to its right edge, the edit line and
// the prompt stretch.
void WidenForTitle(HWND dialog, const std::wstring& title) {
    RECT outer{};
    GetWindowRect(dialog, &outer);
    RECT client{};
    GetClientRect(dialog, &client);
    const int extra = ClientWidthForTitle(dialog, title) - Width(client);
    if (extra <= 0) return;
    auto adjust = [dialog, extra](int id, bool stretch) {
        HWND control = GetDlgItem(dialog, id);
        RECT rect{};
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        SetWindowPos(control, nullptr, rect.left + (stretch ? 0 : extra), rect.top, Width(rect) + (stretch ? extra : 0),
                     Height(rect), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    adjust(IDOK, false);
    adjust(IDCANCEL, false);
    adjust(IDC_PROMPT, true);
    adjust(IDC_ANSWER, true);
    PlaceCentred(dialog, Width(outer) + extra, Height(outer));
}

INT_PTR CALLBACK PromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto& request = *reinterpret_cast<PromptRequest*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, request.title.c_str());
        SetDlgItemTextW(dialog, IDC_PROMPT, request.prompt.c_str());
        const ButtonLabels labels = LabelsInUserLanguage();
        SetDlgItemTextW(dialog, IDOK, labels.ok);
        SetDlgItemTextW(dialog, IDCANCEL, labels.cancel);
        HWND answer = GetDlgItem(dialog, IDC_ANSWER);
        SetWindowTextW(answer, request.defaultText.c_str());
        WidenForTitle(dialog, request.title);
        // The default is selected, so typing replaces it.
        SetFocus(answer);
        SendMessageW(answer, EM_SETSEL, 0, -1);
        return FALSE;  // the focus is set
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            auto& request = *reinterpret_cast<PromptRequest*>(GetWindowLongPtrW(dialog, DWLP_USER));
            request.answer = WindowText(GetDlgItem(dialog, IDC_ANSWER));
            EndDialog(dialog, IDOK);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    default: return FALSE;
    }
}

// The box of template, run modal to owner, and what it ended with; where the system could not make it (-1,
// or 0 for an owner that is no window: the boxes end with IDOK or IDCANCEL), the program says so and ends.
INT_PTR RunDialog(HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure, LPARAM request,
                  const wchar_t* name) {
    const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(templateId), owner, procedure, request);
    if (result == -1 || result == 0) EndOnWindowFailure(owner, name, GetLastError());
    return result;
}

}  // namespace

Dialogs MakeWin32Dialogs(HINSTANCE instance, const HWND* owner) {
    Dialogs dialogs;
    dialogs.ShowMessage = [instance, owner](std::u16string_view text, std::u16string_view title) {
        MessageRequest request{ToWide(text), ToWide(title)};
        RunDialog(instance, IDD_MESSAGE, *owner, MessageProc, reinterpret_cast<LPARAM>(&request), L"a message box");
    };
    dialogs.AskText = [instance, owner](std::u16string_view prompt, std::u16string_view title,
                                        std::u16string_view defaultText) -> std::optional<std::u16string> {
        PromptRequest request{ToWide(prompt), ToWide(title), ToWide(defaultText), {}};
        if (RunDialog(instance, IDD_ASK_TEXT, *owner, PromptProc, reinterpret_cast<LPARAM>(&request), L"the prompt") !=
            IDOK) {
            return std::nullopt;
        }
        return std::u16string(AsU16(request.answer));
    };
    return dialogs;
}

}  // namespace kravi::win32
