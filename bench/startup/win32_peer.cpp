// The minimal Win32 peer of the start-up benchmark: Form1 as a developer would write it with the system's own
// controls and nothing more. A window of Form1's client size with its title and icon, a centred static panel
// in the panel's face, four push buttons with their captions in the GUI font, and one tooltip control that
// holds the panel's and the buttons' tips. No painting of its own, no density handling, no dialogs.
// Its manifest asks for the current common controls, as the program's does.

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "window_layout.h"

namespace {

namespace layout = kravi::layout;

constexpr DWORD PeerStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }

LRESULT CALLBACK PeerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND Control(HWND parent, const wchar_t* windowClass, DWORD style, const layout::TwipRect& rect,
             std::u16string_view text) {
    const auto pixels = layout::ToPixels(rect);
    return CreateWindowExW(0, windowClass, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, pixels.left, pixels.top,
                           pixels.width, pixels.height, parent, nullptr, nullptr, nullptr);
}

void AddTip(HWND tips, HWND owner, HWND control, std::u16string_view text) {
    std::wstring tip = Wide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip.data();
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): our names, not those of MinGW's header
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW peerClass{};
    peerClass.cbSize = sizeof peerClass;
    peerClass.lpfnWndProc = PeerProc;
    peerClass.hInstance = instance;
    peerClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    peerClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    peerClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    peerClass.lpszClassName = L"KraviologyPeer";
    RegisterClassExW(&peerClass);

    const auto client = layout::ToPixels(layout::ClientArea);
    RECT outer{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRect(&outer, PeerStyle, FALSE);
    HWND window = CreateWindowExW(0, peerClass.lpszClassName, Wide(layout::WindowTitle).c_str(), PeerStyle, outer.left,
                                  outer.top, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  instance, nullptr);

    const std::wstring face = Wide(layout::PanelFace.family);
    HFONT panelFont = CreateFontW(-MulDiv(layout::PanelFace.points, layout::StandardDpi, 72), 0, 0, 0,
                                  layout::PanelFace.weight, FALSE, FALSE, FALSE,
                                  static_cast<DWORD>(layout::PanelFace.charset), OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance,
                                nullptr);
    HWND panel = Control(window, L"STATIC", SS_CENTER | SS_NOTIFY, layout::PanelRect, layout::WelcomeText);
    SendMessageW(panel, WM_SETFONT, reinterpret_cast<WPARAM>(panelFont), FALSE);
    AddTip(tips, window, panel, layout::PanelToolTip);
    const auto guiFont = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (const auto& described : layout::Buttons) {
        HWND button = Control(window, L"BUTTON", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, described.rect,
                              described.caption);
        SendMessageW(button, WM_SETFONT, guiFont, FALSE);
        AddTip(tips, window, button, described.toolTip);
    }

    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(panelFont);
    return static_cast<int>(message.wParam);
}
